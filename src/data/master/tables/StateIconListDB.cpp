/*
 * Lists the reflected fields of the icon table and finds a row by icon type, with the first row as
 * fallback.
 */
#include "data/master/tables/StateIconListDB.h"

FIELDS(StateIconListDB_Param, m_StateIconType, m_IconName, m_Descript, m_IconBaseSpriteName, m_IconSpriteName, m_Sort,
       m_Category);
FIELDS(StateIconListDB, m_Params);

namespace StateIconListDB_Ext {

const StateIconListDB_Param& GetParam(const StateIconListDB& db, eStateIconType iconType) {
    return db.GetOrFirst(iconType);
}

} // namespace StateIconListDB_Ext
