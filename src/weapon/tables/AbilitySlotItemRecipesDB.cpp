/*
 * Registers the fields of the slot release costs and finds one by recipe id through the table's
 * index.
 */
#include "weapon/tables/AbilitySlotItemRecipesDB.h"

FIELDS(AbilitySlotItemRecipesDB_Param, m_ID, m_ItemID, m_ItemAmount, m_Amount);
FIELDS(AbilitySlotItemRecipesDB, m_Params);

namespace AbilitySlotItemRecipesDB_Ext {

const AbilitySlotItemRecipesDB_Param* GetParam(const AbilitySlotItemRecipesDB& db, int id) {
    return db.Find(id);
}

} // namespace AbilitySlotItemRecipesDB_Ext
