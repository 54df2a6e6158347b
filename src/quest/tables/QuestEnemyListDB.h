/*
 * Declares the enemies that quest waves refer to, one row for each enemy ID, with helpers that
 * count the filled part of the skill lists.
 */
#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct QuestEnemyListDB_Param {
    RECORD(QuestEnemyListDB_Param);

    int m_ID = 0;
    std::string m_CharaName;
    int m_ResourceID = 0;
    eElementType m_Element{};
    int m_InitLv = 0;
    int m_MaxLv = 0;
    // Seven stats follow, each with an Init value here and a Max value further down, in the same
    // order. They go with m_InitLv and m_MaxLv.
    int m_InitHp = 0;
    int m_InitAtk = 0;
    int m_InitMgc = 0;
    int m_InitDef = 0;
    int m_InitMDef = 0;
    int m_InitSpd = 0;
    int m_InitLuck = 0;
    int m_MaxHp = 0;
    int m_MaxAtk = 0;
    int m_MaxMgc = 0;
    int m_MaxDef = 0;
    int m_MaxMDef = 0;
    int m_MaxSpd = 0;
    int m_MaxLuck = 0;
    int m_AIID = 0;
    /// Ended by the first negative entry, like the charge skills.
    std::vector<int> m_SkillIDs;
    std::vector<int> m_IsConfusionSkillIDs;
    std::vector<int> m_CharageSkillIDs;
    int m_CharageMax = 0;
    float m_StunCoef = 0;
    float m_StunerMag = 0;
    float m_StunerAvoid = 0;
    std::vector<int> m_IsRegistAbnormals;
};

class QuestEnemyListDB : public IndexedTable<QuestEnemyListDB_Param, &QuestEnemyListDB_Param::m_ID> {
    RECORD(QuestEnemyListDB, Asset);
};

namespace QuestEnemyListDB_Ext {

const QuestEnemyListDB_Param& GetParam(const QuestEnemyListDB& db, int questEnemyID);
// Loop up to these counts and not to the size of the vectors, which may also hold the negative end
// mark and entries after it.
int GetSkillIDNum(const QuestEnemyListDB_Param& enemy);
int GetChargeSkillIDNum(const QuestEnemyListDB_Param& enemy);

} // namespace QuestEnemyListDB_Ext
