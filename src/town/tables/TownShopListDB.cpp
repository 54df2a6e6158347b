/*
 * Declares the stored fields of the build list's table.
 */
#include "town/tables/TownShopListDB.h"

FIELDS(TownShopListDB_Param, m_ID);
FIELDS(TownShopListDB, m_Params);
