#pragma once

#include "data/master/Table.h"

struct QuestWaveDropsDB_Param {
    RECORD(QuestWaveDropsDB_Param);

    int64_t m_ID = 0;
    /// The group that the row belongs to.
    int m_DropID = 0;
    int m_DropItemID = 0;
    int m_DropItemNum = 0;
    float m_DropProbability = 0;
};

class QuestWaveDropsDB : public Table<QuestWaveDropsDB_Param> {
    RECORD(QuestWaveDropsDB, Asset);
};
