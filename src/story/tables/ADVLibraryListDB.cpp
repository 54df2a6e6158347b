/*
 * Names the fields of the library lists and finds one list's row by its id.
 */
#include "story/tables/ADVLibraryListDB.h"

FIELDS(ADVLibraryListDB_Param, m_LibraryListID, m_Category, m_Part, m_ListName);
FIELDS(ADVLibraryListDB, m_Params);

namespace ADVLibraryListDB_Ext {

const ADVLibraryListDB_Param& GetParam(const ADVLibraryListDB& db, int advLibID) {
    return db.Get(advLibID);
}

} // namespace ADVLibraryListDB_Ext
