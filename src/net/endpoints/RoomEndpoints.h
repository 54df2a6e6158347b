/*
 * Describes the calls for a player's rooms and for the pieces placed in them: parameters, answers,
 * paths and readers. Rooms and room objects each have their own four namespaces, so names such as
 * GetAll and Remove can be reused, and a call is put together by taking the same name from all
 * four. The RoomComAPI requests use answer types declared here, so changing an answer struct
 * changes what they read as well.
 */
#pragma once

// The rooms and their furniture.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Profile.h"
#include "net/wire/Rooms.h"

namespace RoomRequestTypes {

using Getactiveroom = NoParameters;

// Has a managedRoomId, 0 until set; RoomComAPINewSet posts to the same path without that field,
// for a room that has no number yet.
struct Set {
    RECORD(Set);
    int64_t managedRoomId = 0;
    int floorId = 0;
    int groupId = 0;
    WWWTypes::Records<WWWTypes::PlayerRoomArrangement> arrangeData;
};

// Can name player, floor and group. RoomComAPIGetAll asks the same path with the player alone, and
// RoomComAPIFriendGetAll with player and floor, whose default there is 1 rather than 0.
struct GetAll {
    RECORD(GetAll);
    int64_t playerId = 0;
    int floorId = 0;
    int groupId = 0;
};

struct Remove {
    RECORD(Remove);
    int64_t managedRoomId = 0;
};

struct Setactiveroom {
    RECORD(Setactiveroom);
    int64_t managedRoomId = 0;
};

} // namespace RoomRequestTypes

namespace RoomResponseTypes {

using Remove = CommonResponse;
using Setactiveroom = CommonResponse;

// Carries the room's id back, which is how a room stored through RoomComAPINewSet gets its number.
// RoomComAPIRemove names this type for its answer too.
struct Set : CommonResponse {
    RECORD(Set, CommonResponse);
    int64_t managedRoomId = 0;
};

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerRoom> managedRooms;
};

// Gives just the id, so the room itself has to be found among the managedRooms of GetAll.
struct Getactiveroom : CommonResponse {
    RECORD(Getactiveroom, CommonResponse);
    int64_t managedRoomId = 0;
};

} // namespace RoomResponseTypes

namespace RoomRequest {
inline constexpr PostEndpoint<RoomRequestTypes::Set> Set{"player/room/set"};
inline constexpr GetEndpoint<RoomRequestTypes::GetAll> GetAll{"player/room/get_all"};
inline constexpr PostEndpoint<RoomRequestTypes::Remove> Remove{"player/room/remove"};
inline constexpr PostEndpoint<RoomRequestTypes::Setactiveroom> Setactiveroom{"player/room/active/set"};
inline constexpr GetEndpoint<RoomRequestTypes::Getactiveroom> Getactiveroom{"player/room/active/get"};
} // namespace RoomRequest

namespace RoomResponse {
inline constexpr ResponseReader<RoomResponseTypes::Set> Set;
inline constexpr ResponseReader<RoomResponseTypes::GetAll> GetAll;
inline constexpr ResponseReader<RoomResponseTypes::Remove> Remove;
inline constexpr ResponseReader<RoomResponseTypes::Setactiveroom> Setactiveroom;
inline constexpr ResponseReader<RoomResponseTypes::Getactiveroom> Getactiveroom;
} // namespace RoomResponse

namespace RoomObjectRequestTypes {

using GetAll = NoParameters;
using GetList = NoParameters;

// Both fields are texts, as in RoomComAPIObjAdd, while BuySet below holds its roomObjectId as an
// int.
struct Add {
    RECORD(Add);
    std::optional<std::string> roomObjectId;
    std::optional<std::string> amount;
};

// Joins a purchase with storing a room: the last four fields are those of RoomRequestTypes::Set,
// so the arrangement goes along in the same call.
struct BuySet {
    RECORD(BuySet);
    int roomObjectId = 0;
    int buyAmount = 0;
    int64_t managedRoomId = 0;
    int floorId = 0;
    int groupId = 0;
    WWWTypes::Records<WWWTypes::PlayerRoomArrangement> arrangeData;
};

// Names one piece, as the id is a number; Sale can name several because its field of the same name
// is a text.
struct Remove {
    RECORD(Remove);
    int64_t managedRoomObjectId = 0;
};

/// `managedRoomObjectId` is a comma-joined list.
struct Sale {
    RECORD(Sale);
    // Ids 12 and 15 go out as "12,15"; a single id is just its digits, with no comma.
    std::optional<std::string> managedRoomObjectId;
};

struct Limitadd {
    RECORD(Limitadd);
    int num = 0;
};

} // namespace RoomObjectRequestTypes

namespace RoomObjectResponseTypes {

using Remove = CommonResponse;

struct Add : CommonResponse {
    RECORD(Add, CommonResponse);
    // A single text rather than an array of numbers, so a caller has to take it apart to use
    // separate ids.
    std::string managedRoomObjectIds;
};

// Brings pieces, rooms and player together, so a caller can refresh all three from one answer
// without a further GetAll.
struct BuySet : CommonResponse {
    RECORD(BuySet, CommonResponse);
    std::string managedRoomObjectIds;
    WWWTypes::Records<WWWTypes::PlayerRoomObject> managedRoomObjects;
    WWWTypes::Records<WWWTypes::PlayerRoom> managedRooms;
    Ref<WWWTypes::Player> player;
};

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerRoomObject> managedRoomObjects;
};

struct Sale : CommonResponse {
    RECORD(Sale, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerRoomObject> managedRoomObjects;
    Ref<WWWTypes::Player> player;
};

struct GetList : CommonResponse {
    RECORD(GetList, CommonResponse);
    WWWTypes::Records<WWWTypes::RoomObject> roomObjects;
};

struct Limitadd : CommonResponse {
    RECORD(Limitadd, CommonResponse);
    Ref<WWWTypes::Player> player;
};

} // namespace RoomObjectResponseTypes

namespace RoomObjectRequest {
inline constexpr PostEndpoint<RoomObjectRequestTypes::Add> Add{"player/room_object/add"};
inline constexpr PostEndpoint<RoomObjectRequestTypes::BuySet> BuySet{"player/room_object/buy_set"};
inline constexpr GetEndpoint<RoomObjectRequestTypes::GetAll> GetAll{"player/room_object/get_all"};
inline constexpr PostEndpoint<RoomObjectRequestTypes::Remove> Remove{"player/room_object/remove"};
inline constexpr PostEndpoint<RoomObjectRequestTypes::Sale> Sale{"player/room_object/sale"};
// The one path here without the player/ prefix: it yields RoomObject records, not the
// PlayerRoomObject records that GetAll brings, so the two can't stand in for each other.
inline constexpr GetEndpoint<RoomObjectRequestTypes::GetList> GetList{"room_object/get_all"};
inline constexpr PostEndpoint<RoomObjectRequestTypes::Limitadd> Limitadd{"player/room_object/limit/add"};
} // namespace RoomObjectRequest

namespace RoomObjectResponse {
inline constexpr ResponseReader<RoomObjectResponseTypes::Add> Add;
inline constexpr ResponseReader<RoomObjectResponseTypes::BuySet> BuySet;
inline constexpr ResponseReader<RoomObjectResponseTypes::GetAll> GetAll;
// Remove is an alias of CommonResponse, so this reader has the same type as RoomResponse::Remove
// and RoomResponse::Setactiveroom.
inline constexpr ResponseReader<RoomObjectResponseTypes::Remove> Remove;
inline constexpr ResponseReader<RoomObjectResponseTypes::Sale> Sale;
inline constexpr ResponseReader<RoomObjectResponseTypes::GetList> GetList;
inline constexpr ResponseReader<RoomObjectResponseTypes::Limitadd> Limitadd;
} // namespace RoomObjectResponse
