/*
 * Registers the fields of the original character library for reflection.
 */
#include "data/master/tables/OriginalCharaLibraryListDB.h"

FIELDS(OriginalCharaLibraryListDB_Param, m_ID, m_Title, m_Illustrator, m_CV, m_Descript, m_CondQuestID, m_CondAdvID);
FIELDS(OriginalCharaLibraryListDB, m_Params);
