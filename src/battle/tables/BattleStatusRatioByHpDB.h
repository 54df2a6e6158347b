/*
 * Lays out a table that gives, under each id, a list of HP thresholds and the ratio that belongs
 * to each.
 */
#pragma once

#include "data/master/Table.h"

struct BattleStatusRatioByHpDB_Data {
    RECORD(BattleStatusRatioByHpDB_Data);

    /// In percent, like the ratio.
    float m_HPThreshold = 0;
    float m_Ratio = 0;
};

struct BattleStatusRatioByHpDB_Param {
    RECORD(BattleStatusRatioByHpDB_Param);

    int m_ID = 0;
    std::vector<BattleStatusRatioByHpDB_Data> m_Datas;
};

// Rows are found by m_ID, not by position.
class BattleStatusRatioByHpDB
    : public IndexedTable<BattleStatusRatioByHpDB_Param, &BattleStatusRatioByHpDB_Param::m_ID> {
    RECORD(BattleStatusRatioByHpDB, Asset);
};
