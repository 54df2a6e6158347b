/*
 * Registers the pop-up table and finds rows by pop-up type; an unlisted type gets the first row,
 * or the zero row when the table is empty.
 */
#include "data/master/tables/PopUpStateIconListDB.h"

FIELDS(PopUpStateIconListDB_Param, m_PopUpType, m_StateIconType, m_Text);
FIELDS(PopUpStateIconListDB, m_Params);

namespace PopUpStateIconListDB_Ext {

const PopUpStateIconListDB_Param& GetParam(const PopUpStateIconListDB& db, ePopUpStateIconType popupType) {
    return db.GetOrFirst(popupType);
}

} // namespace PopUpStateIconListDB_Ext
