/*
 * Declares a table that gives two resource paths for each item row, with m_ItemID as the key of
 * its index.
 */
#pragma once

#include "data/master/Table.h"

struct GachaItemLabelListDB_Param {
    RECORD(GachaItemLabelListDB_Param);

    int m_ItemID = 0;
    std::string m_ResourcePath0;
    std::string m_ResourcePath1;
};

/// The label pictures of an item result.
class GachaItemLabelListDB : public IndexedTable<GachaItemLabelListDB_Param, &GachaItemLabelListDB_Param::m_ItemID> {
    RECORD(GachaItemLabelListDB, Asset);
};
