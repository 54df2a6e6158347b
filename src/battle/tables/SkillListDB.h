#pragma once

#include "battle/BattleEnums.h"
#include "data/master/Table.h"

struct SkillListDB_Param {
    RECORD(SkillListDB_Param);

    int m_ID = 0;
    std::string m_SkillName;
    std::string m_SkillDetail;
    eSkillType m_SkillType{};
    /// Empty for an ordinary skill.
    std::string m_UniqueSkillScene;
    std::string m_UniqueSkillVoiceCueSheet;
    std::string m_UniqueSkillSeCueSheet;
    std::string m_UniqueSkillBgmCueName;
    std::string m_SAP;
    std::string m_SAG;
    /// By level band, like the load factors.
    std::vector<int> m_Recasts;
    std::vector<float> m_LoadFactors;
    uint8_t m_IsCharaCutIn = 0;
};

class SkillListDB : public IndexedTable<SkillListDB_Param, &SkillListDB_Param::m_ID> {
    RECORD(SkillListDB, Asset);
};

namespace SkillListDB_Ext {

/// The zero row for -1 or an unknown skill.
const SkillListDB_Param& GetParam(const SkillListDB& db, int skillID);
const std::string& GetSkillActionPlanID(const SkillListDB& db, int skillID);
const std::string& GetSkillActionGraphicsID(const SkillListDB& db, int skillID);

} // namespace SkillListDB_Ext
