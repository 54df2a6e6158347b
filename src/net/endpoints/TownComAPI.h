/*
 * Turns each town, facility and server clock call into an object that knows its own path, verb and
 * answer type. The constructors take no arguments: they hand these three to INetComHandle, and the
 * caller fills in the fields before the request is run. The answer types come from the endpoint
 * headers, so the structs here hold only what is sent. Towns go by managedTownId and facilities by
 * managedTownFacilityId, two separate ids of the same integer type.
 */
#pragma once

// The town's and its facilities' requests as the town code sends them, one queued at a time.
// Made with MakeRef and run by INetComHandle::CreateComParam; each field is a parameter, sent in the order listed.

#include "net/INetComHandle.h"
#include "net/endpoints/AppEndpoints.h"
#include "net/endpoints/TownEndpoints.h"

/// Stores the town's grid.
struct TownComAPISet : INetComHandle {
    RECORD(TownComAPISet, INetComHandle);
    TownComAPISet() : INetComHandle("player/town/set", POST, TownResponseTypes::Set::StaticType()) {}
    // Needs the number the server gave the town; for a town without one, TownComAPINewSet posts to
    // the same path and leaves the id out.
    int64_t managedTownId = 0;
    std::optional<std::string> gridData;
};

/// Stores the grid of a town that the server has not numbered yet.
struct TownComAPINewSet : INetComHandle {
    RECORD(TownComAPINewSet, INetComHandle);
    // Path and answer type equal those of TownComAPISet, so the missing managedTownId is all that
    // marks the town as new.
    TownComAPINewSet() : INetComHandle("player/town/set", POST, TownResponseTypes::Set::StaticType()) {}
    std::optional<std::string> gridData;
};

// Names a player by id, whereas TownComAPIObjGetAll has no parameter to name one.
struct TownComAPIGetAll : INetComHandle {
    RECORD(TownComAPIGetAll, INetComHandle);
    TownComAPIGetAll() : INetComHandle("player/town/get_all", GET, TownResponseTypes::GetAll::StaticType()) {}
    int64_t playerId = 0;
};

/// Its answer is read as that of a set.
struct TownComAPIRemove : INetComHandle {
    RECORD(TownComAPIRemove, INetComHandle);
    TownComAPIRemove() : INetComHandle("player/town/remove", POST, TownResponseTypes::Set::StaticType()) {}
    int64_t managedTownId = 0;
};

/// Both are decimal texts.
struct TownComAPIObjAdd : INetComHandle {
    RECORD(TownComAPIObjAdd, INetComHandle);
    TownComAPIObjAdd()
        : INetComHandle("player/town_facility/add", POST, TownFacilityResponseTypes::Add::StaticType()) {}
    // Five of facility 120 are sent as "120" and "5", not as numbers.
    std::optional<std::string> facilityId;
    std::optional<std::string> amount;
};

// Takes a list, so several purchases fit in one request, where TownComAPIObjAdd carries a single
// pair of texts.
struct TownComAPIObjBuyAll : INetComHandle {
    RECORD(TownComAPIObjBuyAll, INetComHandle);
    TownComAPIObjBuyAll()
        : INetComHandle("player/town_facility/buy_all", POST, TownFacilityResponseTypes::Buyall::StaticType()) {}
    WWWTypes::Records<WWWTypes::TownFacilityBuyState> townFacilityBuyStates;
};

// Sets one facility at one build point; TownComAPIObjbuildPointSetAll sends a list of records
// instead and has its own path and answer type.
struct TownComAPIObjbuildPointSet : INetComHandle {
    RECORD(TownComAPIObjbuildPointSet, INetComHandle);
    TownComAPIObjbuildPointSet()
        : INetComHandle("player/town_facility/build_point/set", POST,
                        TownFacilityResponseTypes::Buildpointset::StaticType()) {}
    int64_t managedTownFacilityId = 0;
    int buildPointIndex = 0;
    int openState = 0;
    // 64 bits wide, like every time field in these requests; an int would cut off a large value.
    int64_t buildTime = 0;
    int actionNo = 0;
};

struct TownComAPIObjbuildPointSetAll : INetComHandle {
    RECORD(TownComAPIObjbuildPointSetAll, INetComHandle);
    TownComAPIObjbuildPointSetAll()
        : INetComHandle("player/town_facility/build_point/set_all", POST,
                        TownFacilityResponseTypes::Buildpointsetall::StaticType()) {}
    WWWTypes::Records<WWWTypes::TownFacilitySetState> townFacilitySetStates;
};

// Has the same four fields as TownComAPIObjOpenUp; only path and answer type set the two apart, so
// picking the wrong struct still compiles.
struct TownComAPIObjPreLeveUp : INetComHandle {
    RECORD(TownComAPIObjPreLeveUp, INetComHandle);
    TownComAPIObjPreLeveUp()
        : INetComHandle("player/town_facility/prepare_level_up", POST,
                        TownFacilityResponseTypes::Preparelevelup::StaticType()) {}
    int64_t managedTownFacilityId = 0;
    int nextLevel = 0;
    int openState = 0;
    int64_t buildTime = 0;
};

struct TownComAPIObjOpenUp : INetComHandle {
    RECORD(TownComAPIObjOpenUp, INetComHandle);
    TownComAPIObjOpenUp()
        : INetComHandle("player/town_facility/open_up", POST, TownFacilityResponseTypes::Openup::StaticType()) {}
    // An id left unset stays 0 and still counts as a parameter, so fill it in before the request
    // is run.
    int64_t managedTownFacilityId = 0;
    int nextLevel = 0;
    int openState = 0;
    int64_t buildTime = 0;
};

struct TownComAPIObjLeveUp : INetComHandle {
    RECORD(TownComAPIObjLeveUp, INetComHandle);
    TownComAPIObjLeveUp()
        : INetComHandle("player/town_facility/level_up", POST, TownFacilityResponseTypes::Levelup::StaticType()) {}
    int64_t managedTownFacilityId = 0;
    int nextLevel = 0;
    int openState = 0;
    int64_t actionTime = 0;
};

// Repeats the four fields of TownComAPIObjLeveUp and adds remainingTime. The two structs are
// unrelated apart from their base, so a change to the shared fields has to be made in both.
struct TownComAPIObjGemLeveUp : INetComHandle {
    RECORD(TownComAPIObjGemLeveUp, INetComHandle);
    TownComAPIObjGemLeveUp()
        : INetComHandle("player/town_facility/gem_level_up", POST,
                        TownFacilityResponseTypes::Gemlevelup::StaticType()) {}
    int64_t managedTownFacilityId = 0;
    int nextLevel = 0;
    int openState = 0;
    int64_t actionTime = 0;
    int64_t remainingTime = 0;
};

// Carries no nextLevel or openState, unlike the level-up requests: an item number and an amount
// are sent in their place.
struct TownComAPIObjItemUp : INetComHandle {
    RECORD(TownComAPIObjItemUp, INetComHandle);
    TownComAPIObjItemUp()
        : INetComHandle("player/town_facility/item_up", POST, TownFacilityResponseTypes::Itemup::StaticType()) {}
    int64_t managedTownFacilityId = 0;
    int itemNo = 0;
    // A number here, whereas TownComAPIObjAdd sends its amount as text.
    int amount = 0;
    int64_t actionTime = 0;
};

// Has no fields, so path, verb and answer type are all that this struct adds to its base.
struct TownComAPIObjGetAll : INetComHandle {
    RECORD(TownComAPIObjGetAll, INetComHandle);
    TownComAPIObjGetAll()
        : INetComHandle("player/town_facility/get_all", GET, TownFacilityResponseTypes::GetAll::StaticType()) {}
};

// Reads the facility's own Remove answer, while removing a town reads a Set answer.
struct TownComAPIObjRemove : INetComHandle {
    RECORD(TownComAPIObjRemove, INetComHandle);
    TownComAPIObjRemove()
        : INetComHandle("player/town_facility/remove", POST, TownFacilityResponseTypes::Remove::StaticType()) {}
    int64_t managedTownFacilityId = 0;
};

/// The server database's clock. Nothing sends it yet.
struct FieldComAPITimeGet : INetComHandle {
    // The path has no player/ prefix and the answer type comes from AppResponseTypes, unlike the
    // town and facility requests above.
    RECORD(FieldComAPITimeGet, INetComHandle);
    FieldComAPITimeGet() : INetComHandle("api/app/health", GET, AppResponseTypes::Health::StaticType()) {}
};
