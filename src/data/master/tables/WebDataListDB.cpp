/*
 * Lists the reflected fields of a web address and its table.
 */
#include "data/master/tables/WebDataListDB.h"

FIELDS(WebDataListDB_Param, m_ID, m_WebAdress);
FIELDS(WebDataListDB, m_Params);
