/*
 * Declares the calls that fetch, store, complete and refresh the player's missions. GetAll and Set
 * use the same log record, so fetched logs can be sent back without conversion. Complete instead
 * takes one mission id and answers with the player and presents.
 */
#pragma once

// The missions.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Goals.h"
#include "net/wire/Profile.h"

namespace MISSIONRequestTypes {

using GetAll = NoParameters;
using Refresh = NoParameters;

struct Set {
    RECORD(Set);
    // A list, so several logs can go in one call; the answer is a plain CommonResponse and returns
    // none of them.
    WWWTypes::Records<WWWTypes::PlayerMissionLog> missionLogs;
};

struct Complete {
    RECORD(Complete);
    int64_t managedMissionId = 0;
};

} // namespace MISSIONRequestTypes

namespace MISSIONResponseTypes {

using Set = CommonResponse;
using Refresh = CommonResponse;

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerMissionLog> missionLogs;
};

struct Complete : CommonResponse {
    RECORD(Complete, CommonResponse);
    Ref<WWWTypes::Player> player;
    // Present records, not the items themselves, and the answer holds no mission logs.
    WWWTypes::Records<WWWTypes::PlayerPresent> presents;
};

} // namespace MISSIONResponseTypes

namespace MISSIONRequest {
inline constexpr GetEndpoint<MISSIONRequestTypes::GetAll, MISSIONResponseTypes::GetAll> GetAll{
    "player/mission/get_all"};
inline constexpr PostEndpoint<MISSIONRequestTypes::Set, MISSIONResponseTypes::Set> Set{"player/mission/set"};
inline constexpr PostEndpoint<MISSIONRequestTypes::Complete, MISSIONResponseTypes::Complete> Complete{
    "player/mission/complete"};
// Takes no parameters and answers with a plain CommonResponse, so the logs themselves still have
// to be fetched through GetAll.
inline constexpr PostEndpoint<MISSIONRequestTypes::Refresh, MISSIONResponseTypes::Refresh> Refresh{
    "player/mission/refresh"};
} // namespace MISSIONRequest

namespace MISSIONResponse {
inline constexpr ResponseReader<MISSIONResponseTypes::GetAll> GetAll;
inline constexpr ResponseReader<MISSIONResponseTypes::Set> Set;
inline constexpr ResponseReader<MISSIONResponseTypes::Complete> Complete;
inline constexpr ResponseReader<MISSIONResponseTypes::Refresh> Refresh;
} // namespace MISSIONResponse
