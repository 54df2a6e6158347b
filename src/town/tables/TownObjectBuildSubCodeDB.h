/*
 * Lays out a plain table of building sub-codes, without an index by id, so rows are reached by
 * searching or in order.
 */
#pragma once

#include "data/master/Table.h"

struct TownObjectBuildSubCodeDB_Param {
    RECORD(TownObjectBuildSubCodeDB_Param);

    int m_ID = 0;
    uint16_t m_Category = 0;
    int m_ActionNo = 0;
    uint16_t m_ExtentionScriptID = 0;
    int m_ExtentionFunKey = 0;
};

/// The extra costs of area buildings.
class TownObjectBuildSubCodeDB : public Table<TownObjectBuildSubCodeDB_Param> {
    RECORD(TownObjectBuildSubCodeDB, Asset);
};
