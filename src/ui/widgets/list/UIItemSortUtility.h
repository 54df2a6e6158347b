#pragma once

#include "data/master/tables/ItemListDB.h"

/// Orders anything that stands for an item by the item's row. Ties keep their order.
namespace UIItemSortUtility {

/// Negative when the first goes first.
using Comparison = int (*)(const ItemListDB_Param&, const ItemListDB_Param&);

/// By sort id: the common order of items.
int ItemSortComparision(const ItemListDB_Param& a, const ItemListDB_Param& b);
/// These two put the highest first, and equals in the common order.
int ItemSortComparision_Appeal(const ItemListDB_Param& a, const ItemListDB_Param& b);
int ItemSortComparision_Rarity(const ItemListDB_Param& a, const ItemListDB_Param& b);

template <class T>
struct ItemSortData {
    T m_Holder;
    ItemListDB_Param m_Param;
};

/// Sorts the records, and gives their holders.
template <class T>
std::vector<T> Sort(std::vector<ItemSortData<T>>& records, Comparison comparison = ItemSortComparision) {
    std::ranges::stable_sort(records,
                             [&](const auto& a, const auto& b) { return comparison(a.m_Param, b.m_Param) < 0; });
    std::vector<T> holders;
    for (const ItemSortData<T>& record : records) {
        holders.push_back(record.m_Holder);
    }
    return holders;
}

/// Null for an unknown item.
const ItemListDB_Param* FindItem(int itemID);

/// For any records: `SortBy(materials, &Material::m_ItemID)`. Unknown items are left out.
template <class T, class GetItemID>
std::vector<T> SortBy(const std::vector<T>& holders, GetItemID itemID, Comparison comparison = ItemSortComparision) {
    std::vector<ItemSortData<T>> records;
    for (const T& holder : holders) {
        if (const ItemListDB_Param* item = FindItem(std::invoke(itemID, holder))) {
            records.push_back({holder, *item});
        }
    }
    return Sort(records, comparison);
}

std::vector<int> Sort(const std::vector<int>& itemIDs, Comparison comparison = ItemSortComparision);

} // namespace UIItemSortUtility
