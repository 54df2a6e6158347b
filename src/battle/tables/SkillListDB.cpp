/*
 * Finds skills by id and hands out their action plan and graphics ids, with a zero row in place of
 * null.
 */
#include "battle/tables/SkillListDB.h"

FIELDS(SkillListDB_Param, m_ID, m_SkillName, m_SkillDetail, m_SkillType, m_UniqueSkillScene, m_UniqueSkillVoiceCueSheet,
       m_UniqueSkillSeCueSheet, m_UniqueSkillBgmCueName, m_SAP, m_SAG, m_Recasts, m_LoadFactors, m_IsCharaCutIn);
FIELDS(SkillListDB, m_Params);

namespace SkillListDB_Ext {

const SkillListDB_Param& GetParam(const SkillListDB& db, int skillID) {
    // -1 stands for no skill. The getters below can read the result unchecked, since there is
    // always a row to refer to.
    return skillID == -1 ? db.Zero() : db.Get(skillID);
}

const std::string& GetSkillActionPlanID(const SkillListDB& db, int skillID) {
    return GetParam(db, skillID).m_SAP;
}

const std::string& GetSkillActionGraphicsID(const SkillListDB& db, int skillID) {
    return GetParam(db, skillID).m_SAG;
}

} // namespace SkillListDB_Ext
