#pragma once

#include "data/master/Table.h"

struct QuestMapResourceListDB_Data {
    RECORD(QuestMapResourceListDB_Data);

    /// The event group.
    int m_RefID = 0;
    int m_LocatorID = 0;
    int m_MapObjectID = 0;
    /// 0 or less: cannot be tapped.
    float m_ColRadius = 0;
    float m_ColOffsetX = 0;
    float m_ColOffsetY = 0;
    float m_MapObjectScale = 0;
    float m_MapObjectOffsetX = 0;
    float m_MapObjectOffsetY = 0;
    float m_UINameOffsetX = 0;
    float m_UINameOffsetY = 0;
};

struct QuestMapResourceListDB_Param {
    RECORD(QuestMapResourceListDB_Param);

    /// The event type.
    int m_MapID = 0;
    std::vector<QuestMapResourceListDB_Data> m_Datas;
};

/// The points of each event map. Offsets are in pixels of the reference screen.
class QuestMapResourceListDB
    : public IndexedTable<QuestMapResourceListDB_Param, &QuestMapResourceListDB_Param::m_MapID> {
    RECORD(QuestMapResourceListDB, Asset);
};

namespace QuestMapResourceListDB_Ext {

const QuestMapResourceListDB_Param& GetParam(const QuestMapResourceListDB& db, int mapID);
/// -1 when the map has no such point.
int FindIndexByRefID(const QuestMapResourceListDB_Param& param, int refID);

} // namespace QuestMapResourceListDB_Ext
