/*
 * Registers the fields of the item label rows and their table.
 */
#include "gacha/tables/GachaItemLabelListDB.h"

FIELDS(GachaItemLabelListDB_Param, m_ItemID, m_ResourcePath0, m_ResourcePath1);
FIELDS(GachaItemLabelListDB, m_Params);
