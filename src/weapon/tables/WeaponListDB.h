/*
 * Holds the master row of each weapon and the queries on it. Rows are reached by weapon id through
 * the index, while the character that may equip a weapon is a plain field, with -1 as the mark
 * that the ownership queries test for.
 */
#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"
#include "weapon/WeaponEnums.h"

struct WeaponListDB_Param {
    RECORD(WeaponListDB_Param);

    int m_ID = 0;
    std::string m_WeaponName;
    eRare m_Rare{};
    eClassType m_ClassType{};
    int m_Cost = 0;
    eWeaponControllType m_ControllType{};
    int m_ResourceID_L = 0;
    int m_ResourceID_R = 0;
    int m_ClassAnimType = 0;
    // Picks the curve in WeaponExpDB, whose lookups take an id of the same narrow type.
    int8_t m_ExpTableID = 0;
    int m_InitLv = 0;
    int m_LimitLv = 0;
    int m_EvolvedCount = 0;
    int m_InitAtk = 0;
    int m_InitMgc = 0;
    int m_InitDef = 0;
    int m_InitMDef = 0;
    int m_MaxAtk = 0;
    int m_MaxMgc = 0;
    int m_MaxDef = 0;
    int m_MaxMDef = 0;
    int m_SkillID = 0;
    int m_SkillLimitLv = 0;
    int8_t m_SkillExpTableID = 0;
    int m_SaleAmount = 0;
    uint8_t m_CanSell = 0;
    // IsBonusItem searches this list; an empty one means that no item gives the bonus.
    std::vector<int> m_UpgradeBonusMaterialItemIDs;
    /// -1 for none.
    int m_PassiveSkillID = 0;
    /// -1: anyone of its class.
    int m_EquipableCharaID = 0;
};

class WeaponListDB : public IndexedTable<WeaponListDB_Param, &WeaponListDB_Param::m_ID> {
    RECORD(WeaponListDB, Asset);
};

namespace WeaponListDB_Ext {

const WeaponListDB_Param& GetParam(const WeaponListDB& db, int weaponID);
const WeaponListDB_Param* GetParamNullable(const WeaponListDB& db, int weaponID);
// The rows are returned as copies, so changing them leaves the table as it was.
std::vector<WeaponListDB_Param> GetParamsByEquipableCharaID(const WeaponListDB& db, int characterID);
bool IsExistParam(const WeaponListDB& db, int weaponID);
bool IsCharacterWeapon(const WeaponListDB_Param& weapon);
bool IsCharacterWeapon(const WeaponListDB_Param& weapon, int characterID);
// Takes a table and an id, so unlike the overloads on a row it also has to deal with a weapon that
// does not exist.
bool IsCharacterWeapon(const WeaponListDB& db, int weaponID);
bool IsBonusItem(const WeaponListDB& db, int weaponID, int itemID);

} // namespace WeaponListDB_Ext
