#pragma once

#include "character/CharacterEnums.h"
#include "data/master/ItemType.h"
#include "data/master/Table.h"

struct ItemListDB_Param {
    RECORD(ItemListDB_Param);

    int m_ID = 0;
    int m_sortID = 0;
    std::string m_Name;
    eRare m_Rare{};
    int m_SaleAmount = 0;
    eItemType m_Type{};
    /// By kind: element and experience of an upgrade item, percentage of a stamina item ...
    std::vector<int> m_TypeArgs;
    std::string m_DetailText;
    int m_Appeal = 0;
};

class ItemListDB : public IndexedTable<ItemListDB_Param, &ItemListDB_Param::m_ID> {
    RECORD(ItemListDB, Asset);
};

namespace ItemListDB_Ext {

const ItemListDB_Param& GetParam(const ItemListDB& db, int itemID);

} // namespace ItemListDB_Ext
