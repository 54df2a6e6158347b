/*
 * Lists the reflected fields of the table, its rows and their entries, and finds a row by id.
 */
#include "data/master/tables/RetireTipsListDB.h"

FIELDS(RetireTipsListDB_Data, m_ImageID, m_Title, m_Text);
FIELDS(RetireTipsListDB_Param, m_ID, m_Datas);
FIELDS(RetireTipsListDB, m_Params);

namespace RetireTipsListDB_Ext {

const RetireTipsListDB_Param& GetParam(const RetireTipsListDB& db, eRetireTipsListDB id) {
    return db.Get(id);
}

} // namespace RetireTipsListDB_Ext
