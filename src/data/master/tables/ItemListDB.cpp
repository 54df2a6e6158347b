/*
 * Registers the item table and finds its rows by m_ID; an unknown id gives the zero row.
 */
#include "data/master/tables/ItemListDB.h"

FIELDS(ItemListDB_Param, m_ID, m_sortID, m_Name, m_Rare, m_SaleAmount, m_Type, m_TypeArgs, m_DetailText, m_Appeal);
FIELDS(ItemListDB, m_Params);

namespace ItemListDB_Ext {

const ItemListDB_Param& GetParam(const ItemListDB& db, int itemID) {
    return db.Get(itemID);
}

} // namespace ItemListDB_Ext
