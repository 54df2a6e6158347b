#include "battle/tables/SkillContentListDB.h"

#include "battle/tables/SkillListDB.h"

FIELDS(SkillContentListDB_Data, m_SkillLvCoef, m_Target, m_Type, m_Args);
FIELDS(SkillContentListDB_Param, m_ID, m_Datas);
FIELDS(SkillContentListDB, m_Params);

namespace SkillContentListDB_Ext {
namespace {

int LevelBand(int skillLv, const std::vector<int>& borderLvs) {
    for (int band = Count(borderLvs) - 1; band > 0; --band) {
        if (skillLv >= borderLvs[band]) {
            return band;
        }
    }
    return 0;
}

} // namespace

const SkillContentListDB_Param& GetParam(const SkillContentListDB& db, int skillID) {
    return db.Get(skillID);
}

// Reads past the end of a row answer zero, here and below: the tables are built so that none is made, and a faulty
// row then costs a skill its content, its card's skill or its recast and load factor, and not the battle.
SkillContentListDB_Data GetData(const SkillContentListDB& db, int skillID, int dataIndex) {
    return ElementOrZero(db.Get(skillID).m_Datas, dataIndex);
}

std::vector<int> GetRefIdsOnCardType(const SkillContentListDB& db, int skillID) {
    constexpr int CARD_SKILL_ARG = 1;
    std::vector<int> ids;
    for (const SkillContentListDB_Param& row : db.SelectBy(&SkillContentListDB_Param::m_ID, skillID)) {
        for (const auto& content : row.m_Datas) {
            if (content.m_Type == eSkillContentType::Card) {
                ids.push_back(TruncToInt(ElementOrZero(content.m_Args, CARD_SKILL_ARG)));
            }
        }
    }
    return ids;
}

int GetRecastFromSkillLv(const SkillListDB_Param& skill, int skillLv, const std::vector<int>& borderLvs) {
    return ElementOrZero(skill.m_Recasts, LevelBand(skillLv, borderLvs));
}

float GetLoadFactorFromSkillLv(const SkillListDB_Param& skill, int skillLv, const std::vector<int>& borderLvs) {
    return ElementOrZero(skill.m_LoadFactors, LevelBand(skillLv, borderLvs));
}

} // namespace SkillContentListDB_Ext
