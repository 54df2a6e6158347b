#pragma once

#include "data/master/Table.h"

struct CharacterOverrideDB_Data {
    RECORD(CharacterOverrideDB_Data);

    std::string m_SapSrcSkillActionID;
    std::string m_SapDstSkillActionID;
    std::string m_SagSrcSkillActionID;
    std::string m_SagDstSkillActionID;
};

struct CharacterOverrideDB_Param {
    RECORD(CharacterOverrideDB_Param);

    std::vector<int> m_CharaIDs;
    int m_NormalAttackSkillID = 0;
    /// -1 for none.
    int m_DefaultWeaponID = 0;
    /// Its model stands in for any general weapon.
    int m_GeneralWeaponID = 0;
    float m_ShadowOffsetXInIdle = 0;
    std::vector<CharacterOverrideDB_Data> m_Datas;
};

/// What differs for cards with their own animations.
class CharacterOverrideDB : public Table<CharacterOverrideDB_Param> {
    RECORD(CharacterOverrideDB, Asset);
};

namespace CharacterOverrideDB_Ext {

const CharacterOverrideDB_Param* GetParam(const CharacterOverrideDB& db, int charaID);
/// The card's own plan or graphics id; the given one when it has none.
std::string SAPConvert(const CharacterOverrideDB& db, int charaID, const std::string& srcSkillActionID);
std::string SAGConvert(const CharacterOverrideDB& db, int charaID, const std::string& srcSkillActionID);

} // namespace CharacterOverrideDB_Ext
