#pragma once

#include "data/master/Table.h"

struct QuestMapSDPositionDB_Data {
    RECORD(QuestMapSDPositionDB_Data);

    /// The cleared quest from which the layout holds; -1 for the default.
    int m_QuestID = 0;
    std::vector<int> m_LocatorIDs;
    std::vector<int> m_CharaIDs;
    std::vector<int> m_OffsetXs;
    std::vector<int> m_OffsetYs;
};

struct QuestMapSDPositionDB_Param {
    RECORD(QuestMapSDPositionDB_Param);

    int m_MapID = 0;
    std::vector<QuestMapSDPositionDB_Data> m_Datas;
};

/// Where the small characters stand on each event map.
class QuestMapSDPositionDB : public IndexedTable<QuestMapSDPositionDB_Param, &QuestMapSDPositionDB_Param::m_MapID> {
    RECORD(QuestMapSDPositionDB, Asset);
};

namespace QuestMapSDPositionDB_Ext {

const QuestMapSDPositionDB_Param& GetParam(const QuestMapSDPositionDB& db, int mapID);
/// -1 when the quest has no layout.
int FindIndexByQuestID(const QuestMapSDPositionDB_Param& param, int questID);

} // namespace QuestMapSDPositionDB_Ext
