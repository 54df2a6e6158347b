/*
 * Rows for the items that raise a weapon's skill, indexed by item id. Character weapons and common
 * weapons have separate flags, so one item can be marked for both kinds.
 */
#pragma once

#include "data/master/Table.h"

struct WeaponSkillUpItemsDB_Param {
    RECORD(WeaponSkillUpItemsDB_Param);

    int m_ID = 0;
    int m_ItemID = 0;
    int m_AddExp = 0;
    /// 1 marks the item for character weapons.
    int8_t m_flgForUniqueWpn = 0;
    int8_t m_flgForCommonWpn = 0;
};

class WeaponSkillUpItemsDB : public IndexedTable<WeaponSkillUpItemsDB_Param, &WeaponSkillUpItemsDB_Param::m_ItemID> {
    RECORD(WeaponSkillUpItemsDB, Asset);
};

namespace WeaponSkillUpItemsDB_Ext {

const WeaponSkillUpItemsDB_Param& GetParamFromItemID(const WeaponSkillUpItemsDB& db, int itemID);

} // namespace WeaponSkillUpItemsDB_Ext
