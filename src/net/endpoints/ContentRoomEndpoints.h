/*
 * Reads and sets the characters in the room of a title, and sets which titles are shown. The
 * member requests name one title by titleType, while Setshown takes an array of them and answers
 * with OfferTitleType records, not ints. All three go by POST, the one that reads included.
 */
#pragma once

// The room of each title.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Goals.h"

namespace ContentroomRequestTypes {

struct Membergetall {
    RECORD(Membergetall);
    int titleType = 0;
};

struct Membersetall {
    RECORD(Membersetall);
    int titleType = 0;
    // To send a room without members, give an empty array; one left unset goes out as null.
    WWWTypes::Array<int64_t> managedCharacterIds;
};

struct Setshown {
    RECORD(Setshown);
    WWWTypes::Array<int> titleTypes;
};

} // namespace ContentroomRequestTypes

namespace ContentroomResponseTypes {

struct Membergetall : CommonResponse {
    RECORD(Membergetall, CommonResponse);
    WWWTypes::Array<int64_t> managedCharacterIds;
};

// Same shape as the answer to Membergetall, so the caller can take over either list in the same
// way.
struct Membersetall : CommonResponse {
    RECORD(Membersetall, CommonResponse);
    WWWTypes::Array<int64_t> managedCharacterIds;
};

struct Setshown : CommonResponse {
    RECORD(Setshown, CommonResponse);
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
};

} // namespace ContentroomResponseTypes

namespace ContentroomRequest {
inline constexpr PostEndpoint<ContentroomRequestTypes::Membergetall> Membergetall{"player/content_room/member/get_all"};
inline constexpr PostEndpoint<ContentroomRequestTypes::Membersetall> Membersetall{"player/content_room/member/set_all"};
inline constexpr PostEndpoint<ContentroomRequestTypes::Setshown> Setshown{"player/content_room/set_shown"};
} // namespace ContentroomRequest

namespace ContentroomResponse {
inline constexpr ResponseReader<ContentroomResponseTypes::Membergetall> Membergetall;
inline constexpr ResponseReader<ContentroomResponseTypes::Membersetall> Membersetall;
inline constexpr ResponseReader<ContentroomResponseTypes::Setshown> Setshown;
} // namespace ContentroomResponse
