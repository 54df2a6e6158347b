/*
 * Lists the reflected fields of a tip and its table.
 */
#include "data/master/tables/TipsDB.h"

FIELDS(TipsDB_Param, m_ID, m_Category, m_Title, m_Text);
FIELDS(TipsDB, m_Params);
