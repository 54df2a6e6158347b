/*
 * Registers the fields of the default object table for reflection.
 */
#include "data/master/tables/DefaultObjectListDB.h"

FIELDS(DefaultObjectListDB_Param, m_Category, m_Type, m_ObjectNo, m_Num, m_ObjEventArgs, m_WakeUp);
FIELDS(DefaultObjectListDB, m_Params);
