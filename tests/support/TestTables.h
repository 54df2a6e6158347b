#pragma once

#include "data/master/DatabaseManager.h"

/// A table of the given rows: `MakeTable<ItemListDB>("ItemList", {{.m_ID = 1}})`.
template <class T>
Ref<T> MakeTable(std::string name, decltype(T::m_Params) rows) {
    const Ref<T> table = MakeRef<T>();
    table->SetName(std::move(name));
    table->m_Params = std::move(rows);
    return table;
}

/// A prepared hub that holds only these tables, and is DatabaseManager::Current() while it lives.
class TestTables : public DatabaseManager {
public:
    explicit TestTables(const std::vector<Ref<Asset>>& tables) {
        CreateOfflineDBDictionary(tables);
        Prepare();
        Update();
    }
};
