/*
 * Declares the row of a story library list and its table, which is indexed by m_LibraryListID, so
 * GetParam can find a row from that id alone.
 */
#pragma once

#include "data/master/Table.h"
#include "story/StoryEnums.h"

struct ADVLibraryListDB_Param {
    RECORD(ADVLibraryListDB_Param);

    int m_LibraryListID = 0;
    eADVLibraryCategory m_Category{};
    int m_Part = 0;
    std::string m_ListName;
};

/// The lists of the story library.
class ADVLibraryListDB : public IndexedTable<ADVLibraryListDB_Param, &ADVLibraryListDB_Param::m_LibraryListID> {
    RECORD(ADVLibraryListDB, Asset);
};

namespace ADVLibraryListDB_Ext {

const ADVLibraryListDB_Param& GetParam(const ADVLibraryListDB& db, int advLibID);

} // namespace ADVLibraryListDB_Ext
