#pragma once

#include "data/master/Table.h"

struct QuestWaveListDB_Param {
    RECORD(QuestWaveListDB_Param);

    int m_ID = 0;
    std::vector<int> m_QuestEnemyIDs;
    /// Drawn in place of a fixed enemy.
    std::vector<int> m_QuestRandomIDs;
    std::vector<int> m_QuestEnemyLvs;
    std::vector<int> m_DropIDs;
    std::vector<float> m_DispScales;
};

/// The arrays run in parallel, one entry for each enemy slot; -1 is none.
class QuestWaveListDB : public IndexedTable<QuestWaveListDB_Param, &QuestWaveListDB_Param::m_ID> {
    RECORD(QuestWaveListDB, Asset);
};

namespace QuestWaveListDB_Ext {

const QuestWaveListDB_Param& GetParam(const QuestWaveListDB& db, int waveID);

} // namespace QuestWaveListDB_Ext
