/*
 * Lists, for each town and town facility message that has a struct of its own, the members that
 * make up its record, in the order the header declares them. A response list names just what the
 * struct adds to CommonResponse; the base itself is given in the struct's RECORD line. Messages
 * that are aliases of NoParameters or CommonResponse have no list here. When a struct gains or
 * loses a member, its list has to change with it.
 */
#include "net/endpoints/TownEndpoints.h"

namespace TownRequestTypes {
FIELDS(Set, managedTownId, gridData);
FIELDS(GetAll, playerId);
FIELDS(Remove, managedTownId);
} // namespace TownRequestTypes

namespace TownResponseTypes {
FIELDS(Set, managedTownId);
FIELDS(GetAll, managedTowns);
} // namespace TownResponseTypes

namespace TownFacilityRequestTypes {
FIELDS(Add, facilityId, amount);
FIELDS(Buyall, townFacilityBuyStates);
FIELDS(Buildpointset, managedTownFacilityId, buildPointIndex, openState, buildTime, actionNo);
FIELDS(Buildpointsetall, townFacilitySetStates);
FIELDS(Buildpointremove, managedTownFacilityId, openState);
FIELDS(Preparelevelup, managedTownFacilityId, nextLevel, openState, buildTime);
FIELDS(Openup, managedTownFacilityId, nextLevel, openState, buildTime);
// The time member is actionTime from here to Itemup, where Preparelevelup and Openup have
// buildTime.
FIELDS(Levelup, managedTownFacilityId, nextLevel, openState, actionTime);
FIELDS(Gemlevelup, managedTownFacilityId, nextLevel, openState, actionTime, remainingTime);
FIELDS(Itemup, managedTownFacilityId, itemNo, amount, actionTime);
FIELDS(SetState, managedTownFacilityId, openState);
FIELDS(Sale, managedTownFacilityId);
FIELDS(Limitadd, num);
FIELDS(Remove, managedTownFacilityId);
} // namespace TownFacilityRequestTypes

namespace TownFacilityResponseTypes {
FIELDS(Add, managedTownFacilityIds);
FIELDS(Buyall, managedTownFacilityIds, player);
FIELDS(Buildpointset, player);
FIELDS(Buildpointsetall, player);
FIELDS(Preparelevelup, player);
FIELDS(Openup, player, managedRoomObjects, managedRoom);
FIELDS(Gemlevelup, player);
FIELDS(Itemup, player, itemSummary);
FIELDS(GetAll, managedTownFacilities);
FIELDS(Sale, managedTownFacilities, player);
FIELDS(Limitadd, player);
} // namespace TownFacilityResponseTypes
