/*
 * Looks up weapon overrides by card id. Two of the lookups also test a flag and return null when
 * it is 0.
 */
#include "character/tables/CharacterWeaponOverrideDB.h"

FIELDS(CharacterWeaponOverrideDB_Param, m_CharaID, m_IsExistBeforeEvolAnim, m_IsExistBeforeEvolEffect);
FIELDS(CharacterWeaponOverrideDB, m_Params);

namespace CharacterWeaponOverrideDB_Ext {

const CharacterWeaponOverrideDB_Param* GetParam(const CharacterWeaponOverrideDB& db, int charaID) {
    return db.Find(charaID);
}

const CharacterWeaponOverrideDB_Param* GetParamIfExistBeforeEvolAnim(const CharacterWeaponOverrideDB& db, int charaID) {
    // Get allows the flag to be read without a null check, and Find supplies the pointer. For a
    // card without a row the result is null, whatever the flag reads.
    return db.Get(charaID).m_IsExistBeforeEvolAnim != 0 ? db.Find(charaID) : nullptr;
}

const CharacterWeaponOverrideDB_Param* GetParamIfExistBeforeEvolEffect(const CharacterWeaponOverrideDB& db,
                                                                       int afterEvolCharaID) {
    return db.Get(afterEvolCharaID).m_IsExistBeforeEvolEffect != 0 ? db.Find(afterEvolCharaID) : nullptr;
}

} // namespace CharacterWeaponOverrideDB_Ext
