/*
 * Declares the calls that fetch the titles, set one and report some as shown. Each name joins a
 * request type, a path and a reader for the answer.
 */
#pragma once

// The profile titles.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Goals.h"
#include "net/wire/Profile.h"

namespace AchievementRequestTypes {

using Getall = NoParameters;

struct Set {
    RECORD(Set);
    int achievementId = 0;
};

// Takes a list of title types, whereas Set takes a single achievement id.
struct Shown {
    RECORD(Shown);
    WWWTypes::Array<int> titleTypes;
};

} // namespace AchievementRequestTypes

namespace AchievementResponseTypes {

using Shown = CommonResponse;

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerAchievement> achievements;
};

// Brings back the player and not the achievements, so a list fetched earlier through Getall is not
// renewed by it.
struct Set : CommonResponse {
    RECORD(Set, CommonResponse);
    Ref<WWWTypes::Player> player;
};

} // namespace AchievementResponseTypes

namespace AchievementRequest {
inline constexpr GetEndpoint<AchievementRequestTypes::Getall> Getall{"player/achievement/get_all"};
inline constexpr PostEndpoint<AchievementRequestTypes::Set> Set{"player/achievement/set"};
inline constexpr PostEndpoint<AchievementRequestTypes::Shown> Shown{"player/achievement/shown"};
} // namespace AchievementRequest

namespace AchievementResponse {
inline constexpr ResponseReader<AchievementResponseTypes::Getall> Getall;
inline constexpr ResponseReader<AchievementResponseTypes::Set> Set;
inline constexpr ResponseReader<AchievementResponseTypes::Shown> Shown;
} // namespace AchievementResponse
