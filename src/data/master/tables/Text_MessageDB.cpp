/*
 * Lists the reflected fields of a message text and its table.
 */
#include "data/master/tables/Text_MessageDB.h"

FIELDS(Text_MessageDB_Param, m_ID, m_Text);
FIELDS(Text_MessageDB, m_Params);
