/*
 * Looks up the map of an event type, then the point on it that stands for an event group.
 */
#include "quest/tables/QuestMapResourceListDB.h"

FIELDS(QuestMapResourceListDB_Data, m_RefID, m_LocatorID, m_MapObjectID, m_ColRadius, m_ColOffsetX, m_ColOffsetY,
       m_MapObjectScale, m_MapObjectOffsetX, m_MapObjectOffsetY, m_UINameOffsetX, m_UINameOffsetY);
FIELDS(QuestMapResourceListDB_Param, m_MapID, m_Datas);
FIELDS(QuestMapResourceListDB, m_Params);

namespace QuestMapResourceListDB_Ext {

const QuestMapResourceListDB_Param& GetParam(const QuestMapResourceListDB& db, int mapID) {
    return db.Get(mapID);
}

// The result is a position in m_Datas, not an ID, so it holds only while that vector keeps its
// order.
int FindIndexByRefID(const QuestMapResourceListDB_Param& param, int refID) {
    return FindIndex(param.m_Datas, [&](const auto& data) { return data.m_RefID == refID; });
}

} // namespace QuestMapResourceListDB_Ext
