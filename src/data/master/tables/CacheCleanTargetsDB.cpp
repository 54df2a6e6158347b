/*
 * Registers the fields of the cache cleaning table for reflection.
 */
#include "data/master/tables/CacheCleanTargetsDB.h"

FIELDS(CacheCleanTargetsDB_Param, m_ID, m_Type, m_IsDir, m_TargetName, m_Version, m_Platform_android, m_Platform_ios);
FIELDS(CacheCleanTargetsDB, m_Params);
