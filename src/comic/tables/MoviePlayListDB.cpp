/*
 * Looks up a movie by its condition id, which is the table's index key.
 */
#include "comic/tables/MoviePlayListDB.h"

FIELDS(MoviePlayListDB_Param, m_FileName, m_ConditionID, m_BannerID);
FIELDS(MoviePlayListDB, m_Params);

namespace MoviePlayListDB_Ext {

const MoviePlayListDB_Param* GetParam(const MoviePlayListDB& db, int condiitonId) {
    return db.Find(condiitonId);
}

} // namespace MoviePlayListDB_Ext
