/*
 * Declares the calls that list waiting presents, list received ones and receive presents. The two
 * list answers hold the wire records and also a ready vector of PresentData, which is filled after
 * the fields are read. The answer to Presentget has no such vector, but carries the other player
 * records that a present can touch. The namespaces are named after the player, not the present
 * box, so the Present prefix keeps these names apart from other player calls.
 */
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

// A declaration is enough here, since the answers only hold Ref to it. Code that looks into a
// PresentData needs the full definition.
struct PresentData;

namespace PlayerRequestTypes {

using Presentgetall = NoParameters;
using Presentreceived = NoParameters;

/// `managedPresentId` is a comma-joined list.
struct Presentget {
    RECORD(Presentget);
    // Presents 12 and 15 go in as "12,15", so one call can receive several. The name is singular,
    // but the value is not a number.
    std::optional<std::string> managedPresentId;
    int stepCode = 0;
};

} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {

struct Presentgetall : CommonResponse {
    RECORD(Presentgetall, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerPresent> presents;
    /// Not of the answer: `presents` as the box's own records, made where the answer is read (PresentManager).
    std::vector<Ref<PresentData>> ready;
};

struct Presentreceived : CommonResponse {
    RECORD(Presentreceived, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerPresent> received;
    /// The same of `received`, in the history's form.
    std::vector<Ref<PresentData>> ready;
};

// Carries the received presents along with separate lists for characters, items, weapons, orbs,
// town facilities and room objects. A caller that keeps copies of these has to look at every list,
// since one call may cover presents of different kinds.
struct Presentget : CommonResponse {
    RECORD(Presentget, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerPresent> received;
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
    WWWTypes::Records<WWWTypes::PlayerMasterOrb> managedMasterOrbs;
    WWWTypes::Records<WWWTypes::PlayerTownFacility> managedTownFacilities;
    WWWTypes::Records<WWWTypes::PlayerRoomObject> managedRoomObjects;
    WWWTypes::Records<WWWTypes::ArousalResult> arousalResults;
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
    WWWTypes::Records<WWWTypes::PlayerOffer> offers;
};

} // namespace PlayerResponseTypes

namespace PlayerRequest {
inline constexpr GetEndpoint<PlayerRequestTypes::Presentgetall, PlayerResponseTypes::Presentgetall> Presentgetall{
    "player/present/get_all"};
inline constexpr GetEndpoint<PlayerRequestTypes::Presentreceived, PlayerResponseTypes::Presentreceived> Presentreceived{
    "player/present/get_received"};
// A GetEndpoint like the two list calls, although it receives presents rather than only reading
// them.
inline constexpr GetEndpoint<PlayerRequestTypes::Presentget, PlayerResponseTypes::Presentget> Presentget{
    "player/present/get"};
} // namespace PlayerRequest

namespace PlayerResponse {
inline constexpr ResponseReader<PlayerResponseTypes::Presentgetall> Presentgetall;
inline constexpr ResponseReader<PlayerResponseTypes::Presentreceived> Presentreceived;
inline constexpr ResponseReader<PlayerResponseTypes::Presentget> Presentget;
} // namespace PlayerResponse
