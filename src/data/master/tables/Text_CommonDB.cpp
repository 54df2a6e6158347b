/*
 * Lists the reflected fields of a common text and its table.
 */
#include "data/master/tables/Text_CommonDB.h"

FIELDS(Text_CommonDB_Param, m_ID, m_Text);
FIELDS(Text_CommonDB, m_Params);
