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

/// What releasing a slot costs. Found by `m_ID` through an index, like the other master tables, rather than by
/// walking the rows; when ids repeat, the first row in table order still answers, as a walk would.
class AbilitySlotItemRecipesDB
    : public IndexedTable<AbilitySlotItemRecipesDB_Param, &AbilitySlotItemRecipesDB_Param::m_ID> {
    RECORD(AbilitySlotItemRecipesDB, Asset);
};

namespace AbilitySlotItemRecipesDB_Ext {

const AbilitySlotItemRecipesDB_Param* GetParam(const AbilitySlotItemRecipesDB& db, int id);

} // namespace AbilitySlotItemRecipesDB_Ext
