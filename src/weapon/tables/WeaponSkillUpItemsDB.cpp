/*
 * Registers the fields of the skill exp items and finds a row by item id, not by m_ID.
 */
#include "weapon/tables/WeaponSkillUpItemsDB.h"

FIELDS(WeaponSkillUpItemsDB_Param, m_ID, m_ItemID, m_AddExp, m_flgForUniqueWpn, m_flgForCommonWpn);
FIELDS(WeaponSkillUpItemsDB, m_Params);

namespace WeaponSkillUpItemsDB_Ext {

const WeaponSkillUpItemsDB_Param& GetParamFromItemID(const WeaponSkillUpItemsDB& db, int itemID) {
    return db.Get(itemID);
}

} // namespace WeaponSkillUpItemsDB_Ext
