/*
 * Declares the groups of candidates from which a wave's random enemy is drawn.
 */
#pragma once

#include "data/master/Table.h"

struct QuestWaveRandomListDB_Param {
    RECORD(QuestWaveRandomListDB_Param);

    int m_ID = 0;
    int m_Num = 0;
    // Entry 2 here belongs to entry 2 of the arrays below, so a candidate has to be added to or
    // removed from all of them together.
    std::vector<float> m_Prob;
    std::vector<int> m_QuestEnemyIDs;
    std::vector<int> m_QuestRandomIDs;
    std::vector<int> m_QuestEnemyLvs;
    std::vector<int> m_DropIDs;
    std::vector<float> m_DispScales;
};

/// The arrays run in parallel, one entry for each candidate.
class QuestWaveRandomListDB : public IndexedTable<QuestWaveRandomListDB_Param, &QuestWaveRandomListDB_Param::m_ID> {
    RECORD(QuestWaveRandomListDB, Asset);
};

namespace QuestWaveRandomListDB_Ext {

const QuestWaveRandomListDB_Param& GetParam(const QuestWaveRandomListDB& db, int randomID);

} // namespace QuestWaveRandomListDB_Ext
