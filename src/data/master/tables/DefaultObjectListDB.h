#pragma once

#include "data/master/Table.h"

struct DefaultObjectListDB_Param {
    RECORD(DefaultObjectListDB_Param);

    int m_Category = 0;
    int m_Type = 0;
    int m_ObjectNo = 0;
    int m_Num = 0;
    std::vector<int> m_ObjEventArgs;
    int m_WakeUp = 0;
};

/// What a new player's field starts with. The field map loads it, not the hub.
class DefaultObjectListDB : public Table<DefaultObjectListDB_Param> {
    RECORD(DefaultObjectListDB, Asset);
};
