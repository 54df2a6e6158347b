/*
 * Registers the fields of the quest waves and gives access to a wave by its ID, as a reference.
 */
#include "quest/tables/QuestWaveListDB.h"

FIELDS(QuestWaveListDB_Param, m_ID, m_QuestEnemyIDs, m_QuestRandomIDs, m_QuestEnemyLvs, m_DropIDs, m_DispScales);
FIELDS(QuestWaveListDB, m_Params);

namespace QuestWaveListDB_Ext {

const QuestWaveListDB_Param& GetParam(const QuestWaveListDB& db, int waveID) {
    return db.Get(waveID);
}

} // namespace QuestWaveListDB_Ext
