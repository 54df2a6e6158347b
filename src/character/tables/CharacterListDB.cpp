/*
 * Answers questions about cards by id: their row, their person and their kind of dedicated
 * animation. The lookups differ in how they treat an unknown id: GetParam falls back to the first
 * card, GetParamNullable gives null and GetNamedType gives `None`. Choose the one whose fallback
 * the caller can handle.
 */
#include "character/tables/CharacterListDB.h"

FIELDS(CharacterListDB_Param, m_CharaID, m_ResourceID, m_DedicatedAnimType, m_HeadID, m_BodyID, m_DispScale,
       m_MediaLabel, m_Name, m_NamedType, m_Rare, m_Class, m_Element, m_Cost, m_GrowthTableID, m_InitLv, m_InitLimitLv,
       m_InitHp, m_InitAtk, m_InitMgc, m_InitDef, m_InitMDef, m_InitSpd, m_InitLuck, m_SkillLimitLv, m_CharaSkillID,
       m_CharaSkillExpTableID, m_ClassSkillIDs, m_ClassSkillExpTableIDs, m_StunCoef, m_AltItemID, m_AltItemAmount,
       m_FULLOPEN, m_LimitBreakRecipeID);
FIELDS(CharacterListDB, m_Params);

namespace CharacterListDB_Ext {
namespace {

// These values must match CharacterDefine::eDedicatedAnimType, which the row stores as a plain
// int.
constexpr int DEDICATED_CHARA_SKILL = 1;
constexpr int DEDICATED_FOR_CHARA = 2;

} // namespace

const CharacterListDB_Param& GetParam(const CharacterListDB& db, int charaID) {
    return db.GetOrFirst(charaID);
}

// Null lets a caller tell an unknown card from the first one, which GetParam can't show.
const CharacterListDB_Param* GetParamNullable(const CharacterListDB& db, int charaID) {
    return db.Find(charaID);
}

bool IsExistParam(const CharacterListDB& db, int charaID) {
    return db.Find(charaID) != nullptr;
}

// The rows are copied, strings and lists included, so keep the result instead of asking
// repeatedly.
std::vector<CharacterListDB_Param> GetParamsByNamedType(const CharacterListDB& db, eCharaNamedType namedType) {
    return db.SelectBy(&CharacterListDB_Param::m_NamedType, namedType);
}

bool IsSameNamedType(const CharacterListDB& db, int charaID, const std::vector<int>& charaIDs) {
    const eCharaNamedType person = GetParam(db, charaID).m_NamedType;
    // An empty list gives false, and `charaID` matches itself if it is in the list.
    return std::ranges::any_of(charaIDs, [&](int other) { return GetParam(db, other).m_NamedType == person; });
}

eCharaNamedType GetNamedType(const CharacterListDB& db, int charaID) {
    // GetParam would credit an unknown id to the first card's person, so this uses Find.
    const CharacterListDB_Param* card = db.Find(charaID);
    return card ? card->m_NamedType : eCharaNamedType::None;
}

int GetNamedTypeInt(const CharacterListDB& db, int charaID) {
    return ToInt(GetNamedType(db, charaID));
}

bool IsDedicatedAnimType_CharaSkill(const CharacterListDB_Param& row) {
    return row.m_DedicatedAnimType == DEDICATED_CHARA_SKILL;
}

bool IsDedicatedAnimType_ForChara(const CharacterListDB_Param& row) {
    return row.m_DedicatedAnimType == DEDICATED_FOR_CHARA;
}

} // namespace CharacterListDB_Ext
