#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

struct PlayerTown {
    RECORD(PlayerTown);
    int64_t managedTownId = 0;
    std::string gridData; ///< Base64 of a JSON data chunk: the build list or a debug record.
};

struct PlayerTownFacility {
    RECORD(PlayerTownFacility);
    int64_t managedTownFacilityId = 0;
    int facilityId = 0;
    int buildPointIndex = 0;
    int level = 0;
    int openState = 0;
    int64_t actionTime = 0;
    int64_t buildTime = 0;
};

struct TownFacilityBuyState {
    RECORD(TownFacilityBuyState);
    int facilityId = 0;
    int actionNo = 0;
    int openState = 0;
    int nextLevel = 0;
    int buildPointIndex = 0;
    int64_t actionTime = 0;
    int64_t buildTime = 0;
};

struct TownFacilitySetState {
    RECORD(TownFacilitySetState);
    int64_t managedTownFacilityId = 0;
    int buildPointIndex = 0;
    int openState = 0;
    int64_t buildTime = 0;
    int actionNo = 0;
};

/// A character that lives in the town and its rooms.
struct PlayerFieldPartyMember {
    RECORD(PlayerFieldPartyMember);
    int64_t managedPartyMemberId = 0;
    int64_t managedCharacterId = 0;
    int characterId = 0;
    int scheduleId = 0;
    int scheduleTag = 0;
    int64_t managedFacilityId = 0;
    int roomId = 0;
    int liveIdx = 0;
    int touchItemResultNo = 0;
    int flag = 0;
    std::optional<std::string> scheduleTable; ///< Base64 of the schedule's JSON.
    int arousalLevel = 0;
};

struct ScheduleMember {
    RECORD(ScheduleMember);
    int64_t managedPartyMemberId = 0;
    int64_t managedCharacterId = 0;
    int scheduleId = 0;
    int scheduleTag = 0;
    int64_t managedFacilityId = 0;
    int flag = 0;
    std::optional<std::string> scheduleTable; ///< Base64 of the schedule's JSON.
};

/// A member to add; its id is -1 until the server has numbered it.
struct ScheduleMemberParam {
    RECORD(ScheduleMemberParam);
    int64_t managedPartyMemberId = 0;
    int64_t managedCharacterId = 0;
    int roomId = 0;
    int liveIdx = 0;
};

struct DropPresent {
    RECORD(DropPresent);
    int itemNo = 0;
    int64_t presentAt = 0;
    float magnification = 0;
};

struct ChangeScheduleMember {
    RECORD(ChangeScheduleMember);
    int64_t managedPartyMemberId = 0;
    int scheduleId = 0;
    int scheduleTag = 0;
    int64_t managedFacilityId = 0;
    int touchItemResultNo = 0;
    int flag = 0;
    std::optional<std::string> scheduleTable; ///< Base64 of the schedule's JSON.
    Records<DropPresent> dropPresent;
};

} // namespace WWWTypes
