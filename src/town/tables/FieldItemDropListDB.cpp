#include "town/tables/FieldItemDropListDB.h"

FIELDS(FieldItemDropListDB_Param, m_ID, m_Num, m_Category, m_ObjectID);
FIELDS(FieldItemDropListDB, m_Params);
