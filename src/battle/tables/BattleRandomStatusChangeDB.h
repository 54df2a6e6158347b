/*
 * Lays out a table in which each id leads to a list of weighted choices, and each choice carries
 * one value per status.
 */
#pragma once

#include "data/master/Table.h"

struct BattleRandomStatusChangeDB_Data {
    RECORD(BattleRandomStatusChangeDB_Data);

    /// The weight of this choice.
    uint32_t m_Prob = 0;
    /// In the order of BattleDefine::eStatus.
    std::vector<float> m_Args;
};

struct BattleRandomStatusChangeDB_Param {
    RECORD(BattleRandomStatusChangeDB_Param);

    int m_ID = 0;
    // The choices that share this id; their weights stand beside their values.
    std::vector<BattleRandomStatusChangeDB_Data> m_Datas;
};

// The member pointer makes m_ID the key that Find searches by.
class BattleRandomStatusChangeDB
    : public IndexedTable<BattleRandomStatusChangeDB_Param, &BattleRandomStatusChangeDB_Param::m_ID> {
    RECORD(BattleRandomStatusChangeDB, Asset);
};

namespace BattleRandomStatusChangeDB_Ext {

const BattleRandomStatusChangeDB_Param* GetParam(const BattleRandomStatusChangeDB& db, int id);

} // namespace BattleRandomStatusChangeDB_Ext
