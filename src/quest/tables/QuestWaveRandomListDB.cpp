/*
 * Registers the fields of the random enemy groups and gives access to a group by the ID that waves
 * hold in m_QuestRandomIDs.
 */
#include "quest/tables/QuestWaveRandomListDB.h"

FIELDS(QuestWaveRandomListDB_Param, m_ID, m_Num, m_Prob, m_QuestEnemyIDs, m_QuestRandomIDs, m_QuestEnemyLvs, m_DropIDs,
       m_DispScales);
FIELDS(QuestWaveRandomListDB, m_Params);

namespace QuestWaveRandomListDB_Ext {

const QuestWaveRandomListDB_Param& GetParam(const QuestWaveRandomListDB& db, int randomID) {
    return db.Get(randomID);
}

} // namespace QuestWaveRandomListDB_Ext
