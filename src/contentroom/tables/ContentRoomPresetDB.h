#pragma once

#include "data/master/Table.h"
#include "room/RoomEnums.h"

struct ContentRoomPresetDB_Param {
    RECORD(ContentRoomPresetDB_Param);

    int m_RoomLv = 0;
    /// 0 the main floor, 1 the sleeping floor.
    int m_FloorID = 0;
    eRoomObjectCategory m_Category{};
    int m_ObjID = 0;
    int m_PosX = 0;
    int m_PosY = 0;
    /// Faces left when it contains `Left`.
    std::string m_Dir;
};

/// The interior of one work's room: what stands where, from which room level on.
class ContentRoomPresetDB : public Table<ContentRoomPresetDB_Param> {
    RECORD(ContentRoomPresetDB, Asset);
};
