/*
 * Declares the calls that store a town's grid and that buy, build, level up and sell its
 * facilities. A call starts as a struct in a RequestTypes namespace and goes out through the
 * endpoint constant of the same name, which ties that struct to a path and to POST or GET. The
 * answer is read by the constant of the same name in the matching Response namespace. Types,
 * endpoints and readers share their names, so they have to stay in separate namespaces. Responses
 * that add nothing to CommonResponse are aliases of it.
 */
#pragma once

// The town and its facilities.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Rooms.h"
#include "net/wire/Town.h"

namespace TownRequestTypes {

struct Set {
    RECORD(Set);
    int64_t managedTownId = 0;
    // Starts unset, which is a different state from an empty string.
    std::optional<std::string> gridData;
};

struct GetAll {
    RECORD(GetAll);
    // The player is named explicitly here, while the facility GetAll takes no parameters.
    int64_t playerId = 0;
};

struct Remove {
    RECORD(Remove);
    int64_t managedTownId = 0;
};

} // namespace TownRequestTypes

namespace TownResponseTypes {

using Remove = CommonResponse;

struct Set : CommonResponse {
    RECORD(Set, CommonResponse);
    int64_t managedTownId = 0;
};

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    // An absent array means unchanged and an empty one means no towns, yet both walk as empty.
    // Test the array itself before replacing a stored list. Entries may be null; Present() leaves
    // those out.
    WWWTypes::Records<WWWTypes::PlayerTown> managedTowns;
};

} // namespace TownResponseTypes

namespace TownRequest {
// The endpoints in this header name just their request type. Nothing in these declarations ties an
// endpoint to its response, so the caller has to pick the reader of the same name.
inline constexpr PostEndpoint<TownRequestTypes::Set> Set{"player/town/set"};
inline constexpr GetEndpoint<TownRequestTypes::GetAll> GetAll{"player/town/get_all"};
inline constexpr PostEndpoint<TownRequestTypes::Remove> Remove{"player/town/remove"};
} // namespace TownRequest

namespace TownResponse {
// Declared without an initialiser, which a constexpr object allows only if ResponseReader can be
// default-constructed as a constant.
inline constexpr ResponseReader<TownResponseTypes::Set> Set;
inline constexpr ResponseReader<TownResponseTypes::GetAll> GetAll;
inline constexpr ResponseReader<TownResponseTypes::Remove> Remove;
} // namespace TownResponse

namespace TownFacilityRequestTypes {

using GetAll = NoParameters;

// Both values are text, so the caller has to format numbers before setting them.
struct Add {
    RECORD(Add);
    std::optional<std::string> facilityId;
    std::optional<std::string> amount;
};

// Carries an array of records, so one call can cover several purchases.
struct Buyall {
    RECORD(Buyall);
    WWWTypes::Records<WWWTypes::TownFacilityBuyState> townFacilityBuyStates;
};

// The members start at 0 and nothing tells an unset one from a real 0, so fill in all five before
// sending.
struct Buildpointset {
    RECORD(Buildpointset);
    int64_t managedTownFacilityId = 0;
    int buildPointIndex = 0;
    int openState = 0;
    int64_t buildTime = 0;
    int actionNo = 0;
};

// The batch counterpart of Buildpointset: the values travel as one record per entry instead of as
// members of the request.
struct Buildpointsetall {
    RECORD(Buildpointsetall);
    WWWTypes::Records<WWWTypes::TownFacilitySetState> townFacilitySetStates;
};

// Sends an openState along with the id, unlike Remove, which sends the id alone.
struct Buildpointremove {
    RECORD(Buildpointremove);
    int64_t managedTownFacilityId = 0;
    int openState = 0;
};

// Has the same members as Openup. The two differ in their path and in the answer: this one brings
// back a player, Openup room data as well.
struct Preparelevelup {
    RECORD(Preparelevelup);
    int64_t managedTownFacilityId = 0;
    int nextLevel = 0;
    int openState = 0;
    int64_t buildTime = 0;
};

struct Openup {
    RECORD(Openup);
    int64_t managedTownFacilityId = 0;
    int nextLevel = 0;
    int openState = 0;
    int64_t buildTime = 0;
};

// Its answer is an alias of CommonResponse, so no player record comes back as it does for
// Gemlevelup.
struct Levelup {
    RECORD(Levelup);
    int64_t managedTownFacilityId = 0;
    int nextLevel = 0;
    int openState = 0;
    int64_t actionTime = 0;
};

// Levelup's members plus remainingTime, sent to a path of its own.
struct Gemlevelup {
    RECORD(Gemlevelup);
    int64_t managedTownFacilityId = 0;
    int nextLevel = 0;
    int openState = 0;
    int64_t actionTime = 0;
    int64_t remainingTime = 0;
};

// Names one item and a count as integers, where Add takes text. The answer brings the item summary
// as well as the player.
struct Itemup {
    RECORD(Itemup);
    int64_t managedTownFacilityId = 0;
    int itemNo = 0;
    int amount = 0;
    int64_t actionTime = 0;
};

// Has the same two members as Buildpointremove, so only the type and the endpoint keep the two
// requests apart.
struct SetState {
    RECORD(SetState);
    int64_t managedTownFacilityId = 0;
    int openState = 0;
};

/// `managedTownFacilityId` is a comma-joined list.
struct Sale {
    RECORD(Sale);
    // Text in spite of the singular name: facilities 12 and 15 are sold together as 12,15. The
    // other requests that use this name hold a single integer.
    std::optional<std::string> managedTownFacilityId;
};

struct Limitadd {
    RECORD(Limitadd);
    int num = 0;
};

struct Remove {
    RECORD(Remove);
    int64_t managedTownFacilityId = 0;
};

} // namespace TownFacilityRequestTypes

namespace TownFacilityResponseTypes {

using Buildpointremove = CommonResponse;
using Levelup = CommonResponse;
using SetState = CommonResponse;
using Remove = CommonResponse;

struct Add : CommonResponse {
    RECORD(Add, CommonResponse);
    // One string rather than an array, so the caller has to split it to get at separate ids.
    std::string managedTownFacilityIds;
};

struct Buyall : CommonResponse {
    RECORD(Buyall, CommonResponse);
    std::string managedTownFacilityIds;
    // A Ref can be null, so check it before reading the player.
    Ref<WWWTypes::Player> player;
};

struct Buildpointset : CommonResponse {
    RECORD(Buildpointset, CommonResponse);
    Ref<WWWTypes::Player> player;
};

struct Buildpointsetall : CommonResponse {
    RECORD(Buildpointsetall, CommonResponse);
    Ref<WWWTypes::Player> player;
};

struct Preparelevelup : CommonResponse {
    RECORD(Preparelevelup, CommonResponse);
    Ref<WWWTypes::Player> player;
};

// The one facility answer here with room data: an array of room objects beside a single room, each
// of which has to be checked for presence on its own.
struct Openup : CommonResponse {
    RECORD(Openup, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerRoomObject> managedRoomObjects;
    Ref<WWWTypes::PlayerRoom> managedRoom;
};

struct Gemlevelup : CommonResponse {
    RECORD(Gemlevelup, CommonResponse);
    Ref<WWWTypes::Player> player;
};

struct Itemup : CommonResponse {
    RECORD(Itemup, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
};

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    // Absent means the facilities are unchanged, empty that there are none. Clearing a stored list
    // because this walks as empty would confuse the two.
    WWWTypes::Records<WWWTypes::PlayerTownFacility> managedTownFacilities;
};

struct Sale : CommonResponse {
    RECORD(Sale, CommonResponse);
    // The same type as in GetAll, so the same care applies: an absent array is no reason to drop
    // the facilities already held.
    WWWTypes::Records<WWWTypes::PlayerTownFacility> managedTownFacilities;
    Ref<WWWTypes::Player> player;
};

struct Limitadd : CommonResponse {
    RECORD(Limitadd, CommonResponse);
    Ref<WWWTypes::Player> player;
};

} // namespace TownFacilityResponseTypes

namespace TownFacilityRequest {
// The constants are inline so that the files including this header share one object for each
// endpoint instead of defining their own.
inline constexpr PostEndpoint<TownFacilityRequestTypes::Add> Add{"player/town_facility/add"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Buyall> Buyall{"player/town_facility/buy_all"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Buildpointset> Buildpointset{
    "player/town_facility/build_point/set"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Buildpointsetall> Buildpointsetall{
    "player/town_facility/build_point/set_all"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Buildpointremove> Buildpointremove{
    "player/town_facility/build_point/remove"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Preparelevelup> Preparelevelup{
    "player/town_facility/prepare_level_up"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Openup> Openup{"player/town_facility/open_up"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Levelup> Levelup{"player/town_facility/level_up"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Gemlevelup> Gemlevelup{"player/town_facility/gem_level_up"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Itemup> Itemup{"player/town_facility/item_up"};
// The only GET among the facility endpoints; the others post.
inline constexpr GetEndpoint<TownFacilityRequestTypes::GetAll> GetAll{"player/town_facility/get_all"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::SetState> SetState{"player/town_facility/state/set"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Sale> Sale{"player/town_facility/sale"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Limitadd> Limitadd{"player/town_facility/limit/add"};
inline constexpr PostEndpoint<TownFacilityRequestTypes::Remove> Remove{"player/town_facility/remove"};
} // namespace TownFacilityRequest

namespace TownFacilityResponse {
// The readers for Buildpointremove, Levelup, SetState and Remove have the same type, as their
// responses are all CommonResponse. The compiler cannot notice if one of them is used in place of
// another.
inline constexpr ResponseReader<TownFacilityResponseTypes::Add> Add;
inline constexpr ResponseReader<TownFacilityResponseTypes::Buyall> Buyall;
inline constexpr ResponseReader<TownFacilityResponseTypes::Buildpointset> Buildpointset;
inline constexpr ResponseReader<TownFacilityResponseTypes::Buildpointsetall> Buildpointsetall;
inline constexpr ResponseReader<TownFacilityResponseTypes::Buildpointremove> Buildpointremove;
inline constexpr ResponseReader<TownFacilityResponseTypes::Preparelevelup> Preparelevelup;
inline constexpr ResponseReader<TownFacilityResponseTypes::Openup> Openup;
inline constexpr ResponseReader<TownFacilityResponseTypes::Levelup> Levelup;
inline constexpr ResponseReader<TownFacilityResponseTypes::Gemlevelup> Gemlevelup;
inline constexpr ResponseReader<TownFacilityResponseTypes::Itemup> Itemup;
inline constexpr ResponseReader<TownFacilityResponseTypes::GetAll> GetAll;
inline constexpr ResponseReader<TownFacilityResponseTypes::SetState> SetState;
inline constexpr ResponseReader<TownFacilityResponseTypes::Sale> Sale;
inline constexpr ResponseReader<TownFacilityResponseTypes::Limitadd> Limitadd;
inline constexpr ResponseReader<TownFacilityResponseTypes::Remove> Remove;
} // namespace TownFacilityResponse
