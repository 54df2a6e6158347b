/*
 * Lists the room table's fields and finds a row by its room id.
 */
#include "room/tables/RoomListDB.h"

FIELDS(RoomListDB_Param, m_ID, m_BgID, m_WallID, m_FloorID);
FIELDS(RoomListDB, m_Params);

namespace RoomListDB_Ext {

const RoomListDB_Param& GetParam(const RoomListDB& db, int roomID) {
    return db.Get(roomID);
}

} // namespace RoomListDB_Ext
