/*
 * Lists the prize chests, fetches the prizes of one step, draws from a chest and resets it. Each
 * request except GetAll names its chest by chestId. GetAll answers with a list, while Draw and
 * Reset return one chest, so a caller can replace that entry without fetching the list again.
 */
#pragma once

// The prize chests of the shop.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Chests.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Rooms.h"
#include "net/wire/Weapons.h"

namespace ChestRequestTypes {

using GetAll = NoParameters;

struct GetStep {
    RECORD(GetStep);
    int chestId = 0;
    int step = 0;
};

// Both fields are ints, so the compiler cannot catch a swap in a loose call: `Draw(10, 3,
// callback)` asks for chest 10 with a count of 3.
struct Draw {
    RECORD(Draw);
    int chestId = 0;
    int count = 0;
};

struct Reset {
    RECORD(Reset);
    int chestId = 0;
};

} // namespace ChestRequestTypes

namespace ChestResponseTypes {

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::ChestInfo> chests;
};

struct GetStep : CommonResponse {
    RECORD(GetStep, CommonResponse);
    WWWTypes::Records<WWWTypes::ChestPrize> prizes;
};

struct Draw : CommonResponse {
    RECORD(Draw, CommonResponse);
    Ref<WWWTypes::ChestInfo> chest;
    WWWTypes::Records<WWWTypes::ChestPrizeResult> prizeResults;
    // Just a number; no present records come with it.
    int addPresentAmount = 0;
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
    WWWTypes::Records<WWWTypes::PlayerRoomObject> managedRoomObjects;
};

struct Reset : CommonResponse {
    RECORD(Reset, CommonResponse);
    Ref<WWWTypes::ChestInfo> chest;
};

} // namespace ChestResponseTypes

namespace ChestRequest {
inline constexpr GetEndpoint<ChestRequestTypes::GetAll> GetAll{"player/chest/get_all"};
// A POST although it fetches, so the method cannot be told from the name.
inline constexpr PostEndpoint<ChestRequestTypes::GetStep> GetStep{"player/chest/get_step"};
inline constexpr PostEndpoint<ChestRequestTypes::Draw> Draw{"player/chest/draw"};
inline constexpr PostEndpoint<ChestRequestTypes::Reset> Reset{"player/chest/reset"};
} // namespace ChestRequest

namespace ChestResponse {
inline constexpr ResponseReader<ChestResponseTypes::GetAll> GetAll;
inline constexpr ResponseReader<ChestResponseTypes::GetStep> GetStep;
inline constexpr ResponseReader<ChestResponseTypes::Draw> Draw;
inline constexpr ResponseReader<ChestResponseTypes::Reset> Reset;
} // namespace ChestResponse
