/*
 * Swaps shared skill action ids for a card's own. A row lists the cards it applies to, so one row
 * can serve several of them. SAPConvert and SAGConvert search that row's pairs with the same
 * helper, each with its own source and destination columns.
 */
#include "character/tables/CharacterOverrideDB.h"

FIELDS(CharacterOverrideDB_Data, m_SapSrcSkillActionID, m_SapDstSkillActionID, m_SagSrcSkillActionID,
       m_SagDstSkillActionID);
FIELDS(CharacterOverrideDB_Param, m_CharaIDs, m_NormalAttackSkillID, m_DefaultWeaponID, m_GeneralWeaponID,
       m_ShadowOffsetXInIdle, m_Datas);
FIELDS(CharacterOverrideDB, m_Params);

namespace CharacterOverrideDB_Ext {
namespace {

using Data = CharacterOverrideDB_Data;

// The member pointers choose which column is searched and which one is returned.
std::string Convert(const CharacterOverrideDB_Param* row, std::string Data::*from, std::string Data::*to,
                    const std::string& id) {
    // An empty id has to leave early, or it would match the first entry whose source column is
    // blank.
    if (!row || id.empty()) {
        return id;
    }
    const auto found = std::ranges::find(row->m_Datas, id, from);
    return found == row->m_Datas.end() ? id : (*found).*to;
}

} // namespace

const CharacterOverrideDB_Param* GetParam(const CharacterOverrideDB& db, int charaID) {
    return db.FindIf([&](const CharacterOverrideDB_Param& row) { return Contains(row.m_CharaIDs, charaID); });
}

std::string SAPConvert(const CharacterOverrideDB& db, int charaID, const std::string& srcSkillActionID) {
    return Convert(GetParam(db, charaID), &Data::m_SapSrcSkillActionID, &Data::m_SapDstSkillActionID, srcSkillActionID);
}

std::string SAGConvert(const CharacterOverrideDB& db, int charaID, const std::string& srcSkillActionID) {
    return Convert(GetParam(db, charaID), &Data::m_SagSrcSkillActionID, &Data::m_SagDstSkillActionID, srcSkillActionID);
}

} // namespace CharacterOverrideDB_Ext
