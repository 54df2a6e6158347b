/*
 * Looks up an event map, then the character layout that belongs to a quest on it.
 */
#include "quest/tables/QuestMapSDPositionDB.h"

FIELDS(QuestMapSDPositionDB_Data, m_QuestID, m_LocatorIDs, m_CharaIDs, m_OffsetXs, m_OffsetYs);
FIELDS(QuestMapSDPositionDB_Param, m_MapID, m_Datas);
FIELDS(QuestMapSDPositionDB, m_Params);

namespace QuestMapSDPositionDB_Ext {

const QuestMapSDPositionDB_Param& GetParam(const QuestMapSDPositionDB& db, int mapID) {
    return db.Get(mapID);
}

// Passing -1 looks for the default layout; a result of -1 means that there is no such entry.
int FindIndexByQuestID(const QuestMapSDPositionDB_Param& param, int questID) {
    return FindIndex(param.m_Datas, [&](const auto& data) { return data.m_QuestID == questID; });
}

} // namespace QuestMapSDPositionDB_Ext
