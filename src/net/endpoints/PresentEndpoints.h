#pragma once

// The present box.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Abilities.h"
#include "net/wire/Characters.h"
#include "net/wire/Goals.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Rooms.h"
#include "net/wire/Town.h"
#include "net/wire/Weapons.h"

namespace PlayerRequestTypes {

using Presentgetall = NoParameters;
using Presentreceived = NoParameters;

/// `managedPresentId` is a comma-joined list.
struct Presentget {
    RECORD(Presentget);
    std::optional<std::string> managedPresentId;
    int stepCode = 0;
};

} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {

struct Presentgetall : CommonResponse {
    RECORD(Presentgetall, CommonResponse);
    wire::Records<wire::PlayerPresent> presents;
};

struct Presentreceived : CommonResponse {
    RECORD(Presentreceived, CommonResponse);
    wire::Records<wire::PlayerPresent> received;
};

struct Presentget : CommonResponse {
    RECORD(Presentget, CommonResponse);
    wire::Records<wire::PlayerPresent> received;
    Ref<wire::Player> player;
    wire::Records<wire::PlayerCharacter> managedCharacters;
    wire::Records<wire::PlayerNamedType> managedNamedTypes;
    wire::Records<wire::PlayerItemSummary> itemSummary;
    wire::Records<wire::PlayerWeapon> managedWeapons;
    wire::Records<wire::PlayerMasterOrb> managedMasterOrbs;
    wire::Records<wire::PlayerTownFacility> managedTownFacilities;
    wire::Records<wire::PlayerRoomObject> managedRoomObjects;
    wire::Records<wire::ArousalResult> arousalResults;
    wire::Records<wire::OfferTitleType> offerTitleTypes;
    wire::Records<wire::PlayerOffer> offers;
};

} // namespace PlayerResponseTypes

namespace PlayerRequest {
inline constexpr GetEndpoint<PlayerRequestTypes::Presentgetall> Presentgetall{"player/present/get_all"};
inline constexpr GetEndpoint<PlayerRequestTypes::Presentreceived> Presentreceived{"player/present/get_received"};
inline constexpr GetEndpoint<PlayerRequestTypes::Presentget> Presentget{"player/present/get"};
} // namespace PlayerRequest

namespace PlayerResponse {
inline constexpr ResponseReader<PlayerResponseTypes::Presentgetall> Presentgetall;
inline constexpr ResponseReader<PlayerResponseTypes::Presentreceived> Presentreceived;
inline constexpr ResponseReader<PlayerResponseTypes::Presentget> Presentget;
} // namespace PlayerResponse
