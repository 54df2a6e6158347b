#pragma once

#include "battle/BattleEnums.h"
#include "data/master/Table.h"

struct SkillListDB_Param;

struct SkillContentListDB_Data {
    RECORD(SkillContentListDB_Data);

    /// The column of SkillLvCoef that scales it; -1 for none.
    int8_t m_SkillLvCoef = 0;
    eSkillTargetType m_Target{};
    eSkillContentType m_Type{};
    std::vector<float> m_Args;
};

struct SkillContentListDB_Param {
    RECORD(SkillContentListDB_Param);

    int m_ID = 0;
    /// In execution order.
    std::vector<SkillContentListDB_Data> m_Datas;
};

/// What each skill does.
class SkillContentListDB : public IndexedTable<SkillContentListDB_Param, &SkillContentListDB_Param::m_ID> {
    RECORD(SkillContentListDB, Asset);
};

namespace SkillContentListDB_Ext {

const SkillContentListDB_Param& GetParam(const SkillContentListDB& db, int skillID);
/// The empty content for a skill without a row or an index past its contents.
SkillContentListDB_Data GetData(const SkillContentListDB& db, int skillID, int dataIndex);
/// The skills of the cards that this skill lays; 0 for a card content without its skill argument.
std::vector<int> GetRefIdsOnCardType(const SkillContentListDB& db, int skillID);
/// The entry of the level's band; 0 when the row has no entry for that band.
int GetRecastFromSkillLv(const SkillListDB_Param& skill, int skillLv, const std::vector<int>& borderLvs);
/// The entry of the level's band; 0 when the row has no entry for that band.
float GetLoadFactorFromSkillLv(const SkillListDB_Param& skill, int skillLv, const std::vector<int>& borderLvs);

} // namespace SkillContentListDB_Ext
