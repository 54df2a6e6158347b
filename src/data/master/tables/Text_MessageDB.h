/*
 * Declares a table of texts indexed by eText_MessageDB, so that code picks a message by enum name.
 */
#pragma once

#include "data/master/Table.h"
#include "data/master/TextIds.h"

struct Text_MessageDB_Param {
    RECORD(Text_MessageDB_Param);

    eText_MessageDB m_ID{};
    std::string m_Text;
};

/// Read through DatabaseManager::GetTextMessage.
class Text_MessageDB : public IndexedTable<Text_MessageDB_Param, &Text_MessageDB_Param::m_ID> {
    RECORD(Text_MessageDB, Asset);
};
