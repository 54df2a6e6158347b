/*
 * Rows of text and credits with the ids of a quest and an adv; without a key index, searches go
 * through the rows in order.
 */
#pragma once

#include "data/master/Table.h"

struct OriginalCharaLibraryListDB_Param {
    RECORD(OriginalCharaLibraryListDB_Param);

    int m_ID = 0;
    std::string m_Title;
    std::string m_Illustrator;
    std::string m_CV;
    std::string m_Descript;
    int m_CondQuestID = 0;
    int m_CondAdvID = 0;
};

/// The library's pages on the game's own characters.
class OriginalCharaLibraryListDB : public Table<OriginalCharaLibraryListDB_Param> {
    RECORD(OriginalCharaLibraryListDB, Asset);
};
