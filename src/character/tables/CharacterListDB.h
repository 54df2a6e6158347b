#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct CharacterListDB_Param {
    RECORD(CharacterListDB_Param);

    int m_CharaID = 0;
    /// Names the card's model and its own battle animations.
    int m_ResourceID = 0;
    /// A CharacterDefine::eDedicatedAnimType.
    int m_DedicatedAnimType = 0;
    int m_HeadID = 0;
    int m_BodyID = 0;
    float m_DispScale = 0;
    /// The card's own voice version; empty for none.
    std::string m_MediaLabel;
    std::string m_Name;
    eCharaNamedType m_NamedType{};
    eRare m_Rare{};
    eClassType m_Class{};
    eElementType m_Element{};
    int m_Cost = 0;
    int8_t m_GrowthTableID = 0;
    int m_InitLv = 0;
    int m_InitLimitLv = 0;
    int m_InitHp = 0;
    int m_InitAtk = 0;
    int m_InitMgc = 0;
    int m_InitDef = 0;
    int m_InitMDef = 0;
    int m_InitSpd = 0;
    int m_InitLuck = 0;
    int m_SkillLimitLv = 0;
    int m_CharaSkillID = 0;
    int8_t m_CharaSkillExpTableID = 0;
    std::vector<int> m_ClassSkillIDs;
    std::vector<int8_t> m_ClassSkillExpTableIDs;
    float m_StunCoef = 0;
    int m_AltItemID = 0;
    int m_AltItemAmount = 0;
    uint8_t m_FULLOPEN = 0;
    int m_LimitBreakRecipeID = 0;
};

/// The cards.
class CharacterListDB : public IndexedTable<CharacterListDB_Param, &CharacterListDB_Param::m_CharaID> {
    RECORD(CharacterListDB, Asset);
};

namespace CharacterListDB_Ext {

/// The first card stands in for an unknown id.
const CharacterListDB_Param& GetParam(const CharacterListDB& db, int charaID);
const CharacterListDB_Param* GetParamNullable(const CharacterListDB& db, int charaID);
bool IsExistParam(const CharacterListDB& db, int charaID);
std::vector<CharacterListDB_Param> GetParamsByNamedType(const CharacterListDB& db, eCharaNamedType namedType);
/// Whether any of `charaIDs` is the same person as `charaID`; unknown ids count as the first card.
bool IsSameNamedType(const CharacterListDB& db, int charaID, const std::vector<int>& charaIDs);
/// `None` for an unknown id.
eCharaNamedType GetNamedType(const CharacterListDB& db, int charaID);
int GetNamedTypeInt(const CharacterListDB& db, int charaID);
bool IsDedicatedAnimType_CharaSkill(const CharacterListDB_Param& row);
bool IsDedicatedAnimType_ForChara(const CharacterListDB_Param& row);

} // namespace CharacterListDB_Ext
