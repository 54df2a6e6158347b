#pragma once

#include "data/master/Table.h"

struct RoomListDB_Param {
    RECORD(RoomListDB_Param);

    int m_ID = 0;
    int m_BgID = 0;
    int m_WallID = 0;
    int m_FloorID = 0;
};

/// The default background, wall and floor of each room.
class RoomListDB : public IndexedTable<RoomListDB_Param, &RoomListDB_Param::m_ID> {
    RECORD(RoomListDB, Asset);
};

namespace RoomListDB_Ext {

const RoomListDB_Param& GetParam(const RoomListDB& db, int roomID);

} // namespace RoomListDB_Ext
