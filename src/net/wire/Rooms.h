#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

/// One piece of furniture placed in a room.
struct PlayerRoomArrangement {
    RECORD(PlayerRoomArrangement);
    int64_t managedRoomObjectId = 0;
    int roomObjectId = 0; ///< The access key: category * 100000 + id.
    int roomNo = 0;
    int x = 0;
    int y = 0;
    int dir = 0;
};

struct PlayerRoom {
    RECORD(PlayerRoom);
    int64_t managedRoomId = 0;
    int floorId = 0; ///< Below 2 means floor 1.
    int groupId = 0;
    Records<PlayerRoomArrangement> arrangeData;
    int active = 0;
};

/// One piece of furniture that the player owns.
struct PlayerRoomObject {
    RECORD(PlayerRoomObject);
    int64_t managedRoomObjectId = 0; ///< -1 for none.
    int roomObjectId = 0;            ///< The access key: category * 100000 + id.
};

/// An entry of the furniture shop.
struct RoomObject {
    RECORD(RoomObject);
    int id = 0;
    std::string name;
    int type = 0;
    int buyAmount = 0;
    int saleAmount = 0;
    int objectLimit = 0;
    DateTime dispStartAt;
    DateTime dispEndAt;
    int bargainFlag = 0;
    DateTime bargainStartAt;
    DateTime bargainEndAt;
    int bargainBuyAmount = 0;
};

} // namespace WWWTypes
