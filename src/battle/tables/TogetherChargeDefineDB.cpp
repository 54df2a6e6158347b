/*
 * Lists the field of the together gauge's table of values.
 */
#include "battle/tables/TogetherChargeDefineDB.h"

FIELDS(TogetherChargeDefineDB_Param, m_Value);
FIELDS(TogetherChargeDefineDB, m_Params);
