#pragma once

#include "data/master/Table.h"

struct CacheCleanTargetsDB_Param {
    RECORD(CacheCleanTargetsDB_Param);

    int m_ID = 0;
    int m_Type = 0;
    int m_IsDir = 0;
    std::string m_TargetName;
    int m_Version = 0;
    int m_Platform_android = 0;
    int m_Platform_ios = 0;
};

/// Cached files that a newer version of the game deletes.
class CacheCleanTargetsDB : public Table<CacheCleanTargetsDB_Param> {
    RECORD(CacheCleanTargetsDB, Asset);
};
