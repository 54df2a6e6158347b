/*
 * Finds the row that ties a character to a weapon from either side: the character id goes through
 * the table's index, the weapon id through a lookup by field.
 */
#include "weapon/tables/CharacterWeaponListDB.h"

FIELDS(CharacterWeaponListDB_Param, m_ID, m_CharaID, m_WeaponID, m_CondLv);
FIELDS(CharacterWeaponListDB, m_Params);

namespace CharacterWeaponListDB_Ext {

const CharacterWeaponListDB_Param* GetParamByCharaID(const CharacterWeaponListDB& db, int charaID) {
    return db.Find(charaID);
}

const CharacterWeaponListDB_Param* GetParamByWeaponID(const CharacterWeaponListDB& db, int weaponID) {
    return db.FindBy(&CharacterWeaponListDB_Param::m_WeaponID, weaponID);
}

} // namespace CharacterWeaponListDB_Ext
