#pragma once

#include "data/master/Table.h"

struct AbilitySlotItemRecipesDB_Param {
    RECORD(AbilitySlotItemRecipesDB_Param);

    int m_ID = 0;
    int m_ItemID = 0;
    int m_ItemAmount = 0;
    /// Gold.
    int m_Amount = 0;
};

/// What releasing a slot costs.
class AbilitySlotItemRecipesDB
    : public IndexedTable<AbilitySlotItemRecipesDB_Param, &AbilitySlotItemRecipesDB_Param::m_ID> {
    RECORD(AbilitySlotItemRecipesDB, Asset);
};

namespace AbilitySlotItemRecipesDB_Ext {

const AbilitySlotItemRecipesDB_Param* GetParam(const AbilitySlotItemRecipesDB& db, int id);

} // namespace AbilitySlotItemRecipesDB_Ext
