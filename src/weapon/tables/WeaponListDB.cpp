/*
 * Fetches weapon rows by id and answers questions about them, such as whether a weapon is tied to
 * one character or an item is among its bonus materials.
 */
#include "weapon/tables/WeaponListDB.h"

FIELDS(WeaponListDB_Param, m_ID, m_WeaponName, m_Rare, m_ClassType, m_Cost, m_ControllType, m_ResourceID_L,
       m_ResourceID_R, m_ClassAnimType, m_ExpTableID, m_InitLv, m_LimitLv, m_EvolvedCount, m_InitAtk, m_InitMgc,
       m_InitDef, m_InitMDef, m_MaxAtk, m_MaxMgc, m_MaxDef, m_MaxMDef, m_SkillID, m_SkillLimitLv, m_SkillExpTableID,
       m_SaleAmount, m_CanSell, m_UpgradeBonusMaterialItemIDs, m_PassiveSkillID, m_EquipableCharaID);
FIELDS(WeaponListDB, m_Params);

namespace WeaponListDB_Ext {

// Returns a reference, so there is no null to test; GetParamNullable lets the caller detect an
// unknown id.
const WeaponListDB_Param& GetParam(const WeaponListDB& db, int weaponID) {
    return db.Get(weaponID);
}

const WeaponListDB_Param* GetParamNullable(const WeaponListDB& db, int weaponID) {
    return db.Find(weaponID);
}

// An id of -1 selects the weapons that are not tied to a character.
std::vector<WeaponListDB_Param> GetParamsByEquipableCharaID(const WeaponListDB& db, int characterID) {
    return db.SelectBy(&WeaponListDB_Param::m_EquipableCharaID, characterID);
}

bool IsExistParam(const WeaponListDB& db, int weaponID) {
    return db.Find(weaponID) != nullptr;
}

bool IsCharacterWeapon(const WeaponListDB_Param& weapon) {
    return weapon.m_EquipableCharaID != -1;
}

// Passing -1 gives true for a weapon without an owner, the opposite of the overload that takes the
// row alone.
bool IsCharacterWeapon(const WeaponListDB_Param& weapon, int characterID) {
    return weapon.m_EquipableCharaID == characterID;
}

// An unknown weapon counts as not belonging to a character.
bool IsCharacterWeapon(const WeaponListDB& db, int weaponID) {
    const WeaponListDB_Param* weapon = db.Find(weaponID);
    return weapon && IsCharacterWeapon(*weapon);
}

bool IsBonusItem(const WeaponListDB& db, int weaponID, int itemID) {
    return Contains(db.Get(weaponID).m_UpgradeBonusMaterialItemIDs, itemID);
}

} // namespace WeaponListDB_Ext
