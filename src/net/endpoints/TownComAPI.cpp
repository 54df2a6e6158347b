/*
 * Lists the parameters of each town request run through INetComHandle, in the order the structs
 * declare them; a request without parameters still has its empty list.
 */
#include "net/endpoints/TownComAPI.h"

FIELDS(TownComAPISet, managedTownId, gridData);
FIELDS(TownComAPINewSet, gridData);
FIELDS(TownComAPIGetAll, playerId);
FIELDS(TownComAPIRemove, managedTownId);
FIELDS(TownComAPIObjAdd, facilityId, amount);
FIELDS(TownComAPIObjBuyAll, townFacilityBuyStates);
FIELDS(TownComAPIObjbuildPointSet, managedTownFacilityId, buildPointIndex, openState, buildTime, actionNo);
FIELDS(TownComAPIObjbuildPointSetAll, townFacilitySetStates);
FIELDS(TownComAPIObjPreLeveUp, managedTownFacilityId, nextLevel, openState, buildTime);
FIELDS(TownComAPIObjOpenUp, managedTownFacilityId, nextLevel, openState, buildTime);
// From here on the level, gem and item upgrades send their time as actionTime, where the two lines
// above send buildTime.
FIELDS(TownComAPIObjLeveUp, managedTownFacilityId, nextLevel, openState, actionTime);
FIELDS(TownComAPIObjGemLeveUp, managedTownFacilityId, nextLevel, openState, actionTime, remainingTime);
FIELDS(TownComAPIObjItemUp, managedTownFacilityId, itemNo, amount, actionTime);
FIELDS(TownComAPIObjGetAll);
FIELDS(TownComAPIObjRemove, managedTownFacilityId);
FIELDS(FieldComAPITimeGet);
