#pragma once

#include "data/master/Table.h"

struct CharacterWeaponListDB_Param {
    RECORD(CharacterWeaponListDB_Param);

    int m_ID = 0;
    int m_CharaID = 0;
    /// The first of its evolution line.
    int m_WeaponID = 0;
    /// The level from which it can be received.
    int m_CondLv = 0;
};

/// Weapons that belong to one character.
class CharacterWeaponListDB
    : public IndexedTable<CharacterWeaponListDB_Param, &CharacterWeaponListDB_Param::m_CharaID> {
    RECORD(CharacterWeaponListDB, Asset);
};

namespace CharacterWeaponListDB_Ext {

const CharacterWeaponListDB_Param* GetParamByCharaID(const CharacterWeaponListDB& db, int charaID);
const CharacterWeaponListDB_Param* GetParamByWeaponID(const CharacterWeaponListDB& db, int weaponID);

} // namespace CharacterWeaponListDB_Ext
