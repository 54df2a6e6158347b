/*
 * Lists the reflected fields of a glossary entry and its table.
 */
#include "data/master/tables/WordLibraryListDB.h"

FIELDS(WordLibraryListDB_Param, m_TitleName, m_Descript);
FIELDS(WordLibraryListDB, m_Params);
