/*
 * Names the members of the town, facility and schedule records in the order of the header, which
 * the lists have to follow when a struct changes.
 */
#include "net/wire/Town.h"

namespace WWWTypes {

FIELDS(PlayerTown, managedTownId, gridData);
FIELDS(PlayerTownFacility, managedTownFacilityId, facilityId, buildPointIndex, level, openState, actionTime, buildTime);
// Names the facility by facilityId, whereas TownFacilitySetState below uses managedTownFacilityId.
FIELDS(TownFacilityBuyState, facilityId, actionNo, openState, nextLevel, buildPointIndex, actionTime, buildTime);
FIELDS(TownFacilitySetState, managedTownFacilityId, buildPointIndex, openState, buildTime, actionNo);
FIELDS(PlayerFieldPartyMember, managedPartyMemberId, managedCharacterId, characterId, scheduleId, scheduleTag,
       managedFacilityId, roomId, liveIdx, touchItemResultNo, flag, scheduleTable, arousalLevel);
FIELDS(ScheduleMember, managedPartyMemberId, managedCharacterId, scheduleId, scheduleTag, managedFacilityId, flag,
       scheduleTable);
FIELDS(ScheduleMemberParam, managedPartyMemberId, managedCharacterId, roomId, liveIdx);
FIELDS(DropPresent, itemNo, presentAt, magnification);
// Leaves out managedCharacterId, which ScheduleMember has, and adds the touch result and the list
// of dropped presents.
FIELDS(ChangeScheduleMember, managedPartyMemberId, scheduleId, scheduleTag, managedFacilityId, touchItemResultNo, flag,
       scheduleTable, dropPresent);

} // namespace WWWTypes
