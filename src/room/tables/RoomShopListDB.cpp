/*
 * Lists the fields of the room shop's rows and table.
 */
#include "room/tables/RoomShopListDB.h"

FIELDS(RoomShopListDB_Param, m_Category, m_ID, m_BuyPrice, m_SellPrice, m_BaseDescription, m_BufDescription,
       m_ListUpID);
FIELDS(RoomShopListDB, m_Params);
