/*
 * Declares glossary entries, a title with its description, in a table without an index.
 */
#pragma once

#include "data/master/Table.h"

struct WordLibraryListDB_Param {
    RECORD(WordLibraryListDB_Param);

    std::string m_TitleName;
    std::string m_Descript;
};

/// The library's glossary.
class WordLibraryListDB : public Table<WordLibraryListDB_Param> {
    RECORD(WordLibraryListDB, Asset);
};
