/*
 * Lays out the passive skills: a row holds the texts and a list of contents, each with its
 * trigger, its type and the arguments for that type.
 */
#pragma once

#include "battle/BattleEnums.h"
#include "data/master/Table.h"

struct PassiveSkillListDB_Data {
    RECORD(PassiveSkillListDB_Data);

    ePassiveSkillTrigger m_Trigger{};
    ePassiveSkillContentType m_Type{};
    // For a SkillChange content, these are what GetSkillChangeArgs hands out.
    std::vector<double> m_Args;
};

struct PassiveSkillListDB_Param {
    RECORD(PassiveSkillListDB_Param);

    int m_ID = 0;
    std::string m_SkillName;
    std::string m_SkillDetail;
    std::vector<PassiveSkillListDB_Data> m_Datas;
};

class PassiveSkillListDB : public IndexedTable<PassiveSkillListDB_Param, &PassiveSkillListDB_Param::m_ID> {
    RECORD(PassiveSkillListDB, Asset);
};

namespace PassiveSkillListDB_Ext {

// Null for -1 and for an id without a row.
const PassiveSkillListDB_Param* GetParam(const PassiveSkillListDB& db, int passiveSkillID);
/// Null when the passive changes no skill.
const std::vector<double>* GetSkillChangeArgs(const PassiveSkillListDB& db, int passiveSkillID);

} // namespace PassiveSkillListDB_Ext
