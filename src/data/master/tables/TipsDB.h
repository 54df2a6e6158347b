/*
 * Declares a table of categorised tips without an index, so m_ID is plain data and no lookup key.
 */
#pragma once

#include "data/master/Table.h"
#include "data/master/TipsCategory.h"

struct TipsDB_Param {
    RECORD(TipsDB_Param);

    int m_ID = 0;
    eTipsCategory m_Category{};
    std::string m_Title;
    std::string m_Text;
};

/// The tips of the loading screen.
class TipsDB : public Table<TipsDB_Param> {
    RECORD(TipsDB, Asset);
};
