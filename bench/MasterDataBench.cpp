#include "data/master/tables/ItemListDB.h"
#include "platform/assets/AssetSet.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<ItemListDB_Param> MakeItems(int count) {
    std::vector<ItemListDB_Param> items;
    for (int id = 0; id < count; ++id) {
        items.push_back({.m_ID = id,
                         .m_Name = Format("しおり{0}", id),
                         .m_TypeArgs = {id % 6, 200},
                         .m_DetailText = "なかまの経験値になります。"});
    }
    return items;
}

/// As the packer stores a table: each row a list in field order.
Bytes PackItems(int count) {
    Value rows = Value::List();
    for (const ItemListDB_Param& item : MakeItems(count)) {
        rows.Add(Value::List(ToValue(item).Items()));
    }
    Value fields;
    fields.Set("m_Params", std::move(rows));
    return BundleFormat::Write({{"ItemList", "ItemListDB", std::move(fields)}});
}

/// From a file's bytes to an indexed table. The goal is 0.3 s for 200,000 rows.
void MasterTableLoad(benchmark::State& state) {
    const Bytes file = PackItems(state.range(0));
    for (auto _ : state) {
        // Moved in, as the game's loaders do: a copy of the tree would be measured too.
        auto assets = BundleFormat::Read(file);
        const auto set = MakeRef<AssetSet>("items", std::move(*assets));
        if (Count(set->Get(0).As<ItemListDB>()->m_Params) != state.range(0)) {
            state.SkipWithError("rows are missing");
        }
    }
}
BENCHMARK(MasterTableLoad)->Arg(200'000)->Unit(benchmark::kMillisecond);

/// A screenful of ids from all over the table. The time must not grow with the table.
void MasterTableLookup(benchmark::State& state) {
    constexpr int IDS_IN_USE = 100;
    ItemListDB items;
    items.m_Params = MakeItems(state.range(0));
    const int stride = Count(items.m_Params) / IDS_IN_USE;
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&ItemListDB_Ext::GetParam(items, next * stride));
        next = (next + 1) % IDS_IN_USE;
    }
}
BENCHMARK(MasterTableLookup)->Arg(200)->Arg(20'000)->Arg(200'000);

} // namespace
