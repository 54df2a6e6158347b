/*
 * Gives access to the enemies of quests by ID and counts the skills that an enemy really has.
 */
#include "quest/tables/QuestEnemyListDB.h"

FIELDS(QuestEnemyListDB_Param, m_ID, m_CharaName, m_ResourceID, m_Element, m_InitLv, m_MaxLv, m_InitHp, m_InitAtk,
       m_InitMgc, m_InitDef, m_InitMDef, m_InitSpd, m_InitLuck, m_MaxHp, m_MaxAtk, m_MaxMgc, m_MaxDef, m_MaxMDef,
       m_MaxSpd, m_MaxLuck, m_AIID, m_SkillIDs, m_IsConfusionSkillIDs, m_CharageSkillIDs, m_CharageMax, m_StunCoef,
       m_StunerMag, m_StunerAvoid, m_IsRegistAbnormals);
FIELDS(QuestEnemyListDB, m_Params);

namespace QuestEnemyListDB_Ext {

// The result is a reference, so an unknown ID cannot be reported as null; use EventsDB-style
// lookups where absence is normal.
const QuestEnemyListDB_Param& GetParam(const QuestEnemyListDB& db, int questEnemyID) {
    return db.Get(questEnemyID);
}

// For example, {101, 205, -1, 300} counts as 2, since the -1 ends the list.
int GetSkillIDNum(const QuestEnemyListDB_Param& enemy) {
    return CountLeadingIds(enemy.m_SkillIDs);
}

int GetChargeSkillIDNum(const QuestEnemyListDB_Param& enemy) {
    return CountLeadingIds(enemy.m_CharageSkillIDs);
}

} // namespace QuestEnemyListDB_Ext
