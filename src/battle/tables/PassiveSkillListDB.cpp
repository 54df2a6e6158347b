/*
 * Finds passive skills by id and picks out the arguments of the content that changes a skill.
 */
#include "battle/tables/PassiveSkillListDB.h"

FIELDS(PassiveSkillListDB_Data, m_Trigger, m_Type, m_Args);
FIELDS(PassiveSkillListDB_Param, m_ID, m_SkillName, m_SkillDetail, m_Datas);
FIELDS(PassiveSkillListDB, m_Params);

namespace PassiveSkillListDB_Ext {

const PassiveSkillListDB_Param* GetParam(const PassiveSkillListDB& db, int passiveSkillID) {
    // -1 stands for no passive and is answered without a search.
    return passiveSkillID == -1 ? nullptr : db.Find(passiveSkillID);
}

const std::vector<double>* GetSkillChangeArgs(const PassiveSkillListDB& db, int passiveSkillID) {
    // A null row becomes the empty one here, so the loop simply does not run.
    for (const auto& content : db.OrZero(GetParam(db, passiveSkillID)).m_Datas) {
        if (content.m_Type == ePassiveSkillContentType::SkillChange) {
            // The first match wins, and the pointer leads into the table itself.
            return &content.m_Args;
        }
    }
    return nullptr;
}

} // namespace PassiveSkillListDB_Ext
