/*
 * Keeps two independent flags for each listed card, with one lookup for the plain row and one for
 * each flag. A row may have both flags at 0, so finding a row with GetParam doesn't yet mean that
 * an override exists.
 */
#pragma once

#include "data/master/Table.h"

struct CharacterWeaponOverrideDB_Param {
    RECORD(CharacterWeaponOverrideDB_Param);

    int m_CharaID = 0;
    // Used as a flag: a value other than 0 counts as set.
    int m_IsExistBeforeEvolAnim = 0;
    int m_IsExistBeforeEvolEffect = 0;
};

/// Cards whose weapon has other animations or effects before evolution.
class CharacterWeaponOverrideDB
    : public IndexedTable<CharacterWeaponOverrideDB_Param, &CharacterWeaponOverrideDB_Param::m_CharaID> {
    RECORD(CharacterWeaponOverrideDB, Asset);
};

namespace CharacterWeaponOverrideDB_Ext {

const CharacterWeaponOverrideDB_Param* GetParam(const CharacterWeaponOverrideDB& db, int charaID);
const CharacterWeaponOverrideDB_Param* GetParamIfExistBeforeEvolAnim(const CharacterWeaponOverrideDB& db, int charaID);
const CharacterWeaponOverrideDB_Param* GetParamIfExistBeforeEvolEffect(const CharacterWeaponOverrideDB& db,
                                                                       int afterEvolCharaID);

} // namespace CharacterWeaponOverrideDB_Ext
