#pragma once

// The room's and its pieces' requests as the room scene sends them.
// Made with MakeRef and run by INetComHandle::CreateComParam; each field is a parameter, sent in the order listed.

#include "net/INetComHandle.h"
#include "net/endpoints/RoomEndpoints.h"

struct RoomComAPISet : INetComHandle {
    RECORD(RoomComAPISet, INetComHandle);
    RoomComAPISet() : INetComHandle("player/room/set", POST, RoomResponseTypes::Set::StaticType()) {}
    int64_t managedRoomId = 0;
    int floorId = 0;
    int groupId = 0;
    WWWTypes::Records<WWWTypes::PlayerRoomArrangement> arrangeData;
};

/// Stores a room that the server has not numbered yet.
struct RoomComAPINewSet : INetComHandle {
    RECORD(RoomComAPINewSet, INetComHandle);
    RoomComAPINewSet() : INetComHandle("player/room/set", POST, RoomResponseTypes::Set::StaticType()) {}
    int floorId = 0;
    int groupId = 0;
    WWWTypes::Records<WWWTypes::PlayerRoomArrangement> arrangeData;
};

struct RoomComAPIGetAll : INetComHandle {
    RECORD(RoomComAPIGetAll, INetComHandle);
    RoomComAPIGetAll() : INetComHandle("player/room/get_all", GET, RoomResponseTypes::GetAll::StaticType()) {}
    int64_t playerId = 0;
};

/// Another player's rooms of one floor, the first unless told otherwise.
struct RoomComAPIFriendGetAll : INetComHandle {
    RECORD(RoomComAPIFriendGetAll, INetComHandle);
    RoomComAPIFriendGetAll() : INetComHandle("player/room/get_all", GET, RoomResponseTypes::GetAll::StaticType()) {}
    int64_t playerId = 0;
    int floorId = 1;
};

/// Its answer is read as that of a set.
struct RoomComAPIRemove : INetComHandle {
    RECORD(RoomComAPIRemove, INetComHandle);
    RoomComAPIRemove() : INetComHandle("player/room/remove", POST, RoomResponseTypes::Set::StaticType()) {}
    int64_t managedRoomId = 0;
};

struct RoomComAPISetActiveRoom : INetComHandle {
    RECORD(RoomComAPISetActiveRoom, INetComHandle);
    RoomComAPISetActiveRoom()
        : INetComHandle("player/room/active/set", POST, RoomResponseTypes::Remove::StaticType()) {}
    int64_t managedRoomId = 0;
};

struct RoomComAPIGetActiveRoom : INetComHandle {
    RECORD(RoomComAPIGetActiveRoom, INetComHandle);
    RoomComAPIGetActiveRoom()
        : INetComHandle("player/room/active/get", GET, RoomResponseTypes::Getactiveroom::StaticType()) {}
};

/// Both are decimal texts.
struct RoomComAPIObjAdd : INetComHandle {
    RECORD(RoomComAPIObjAdd, INetComHandle);
    RoomComAPIObjAdd() : INetComHandle("player/room_object/add", POST, RoomObjectResponseTypes::Add::StaticType()) {}
    std::optional<std::string> roomObjectId;
    std::optional<std::string> amount;
};

/// Buys pieces and stores the room they go into. The access key and the count are decimal texts.
struct RoomComAPIObjBuySet : INetComHandle {
    RECORD(RoomComAPIObjBuySet, INetComHandle);
    RoomComAPIObjBuySet()
        : INetComHandle("player/room_object/buy_set", POST, RoomObjectResponseTypes::BuySet::StaticType()) {}
    std::optional<std::string> roomObjectId;
    std::optional<std::string> amount;
    int64_t managedRoomId = 0;
    int floorId = 0;
    int groupId = 0;
    WWWTypes::Records<WWWTypes::PlayerRoomArrangement> arrangeData;
};

struct RoomComAPIObjGetAll : INetComHandle {
    RECORD(RoomComAPIObjGetAll, INetComHandle);
    RoomComAPIObjGetAll()
        : INetComHandle("player/room_object/get_all", GET, RoomObjectResponseTypes::GetAll::StaticType()) {}
};

struct RoomComAPIObjRemove : INetComHandle {
    RECORD(RoomComAPIObjRemove, INetComHandle);
    RoomComAPIObjRemove()
        : INetComHandle("player/room_object/remove", POST, RoomObjectResponseTypes::Remove::StaticType()) {}
    int64_t managedRoomObjectId = 0;
};

/// The management ids, comma-joined.
struct RoomComAPIObjSale : INetComHandle {
    RECORD(RoomComAPIObjSale, INetComHandle);
    RoomComAPIObjSale() : INetComHandle("player/room_object/sale", POST, RoomObjectResponseTypes::Sale::StaticType()) {}
    std::optional<std::string> managedRoomObjectId;
};
