/*
 * Finds furniture placements in a room by linear search, either by management id or by cell.
 */
#include "room/UserRoomData.h"

using PlacementData = UserRoomData::PlacementData;

FIELDS(PlacementData, m_X, m_Y, m_Dir, m_ManageID, m_RoomNo, m_ObjectID);

Ref<UserRoomData::PlacementData> UserRoomData::GetPlacementManageID(int64_t manageID) const {
    return FindFirst(m_Placements, [=](const auto& placed) { return placed->m_ManageID == manageID; });
}

// The room number is part of the key; pieces with ROOM_WIDE match only when -1 is passed.
Ref<UserRoomData::PlacementData> UserRoomData::GetPlacement(int x, int y, int roomNo) const {
    return FindFirst(m_Placements, [=](const auto& placed) {
        return placed->m_X == x && placed->m_Y == y && placed->m_RoomNo == roomNo;
    });
}
