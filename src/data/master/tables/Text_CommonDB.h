/*
 * Declares a table of texts indexed by eText_CommonDB, so that code picks a text by enum name.
 */
#pragma once

#include "data/master/Table.h"
#include "data/master/TextIds.h"

struct Text_CommonDB_Param {
    RECORD(Text_CommonDB_Param);

    eText_CommonDB m_ID{};
    std::string m_Text;
};

/// Read through DatabaseManager::GetTextCommon.
class Text_CommonDB : public IndexedTable<Text_CommonDB_Param, &Text_CommonDB_Param::m_ID> {
    RECORD(Text_CommonDB, Asset);
};
