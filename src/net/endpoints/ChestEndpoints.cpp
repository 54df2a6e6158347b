/*
 * Lists the fields of the chest records; one missing here would be unknown to the TypeInfo and so
 * not sent or read.
 */
#include "net/endpoints/ChestEndpoints.h"

namespace ChestRequestTypes {
FIELDS(GetStep, chestId, step);
FIELDS(Draw, chestId, count);
FIELDS(Reset, chestId);
} // namespace ChestRequestTypes

namespace ChestResponseTypes {
FIELDS(GetAll, chests);
FIELDS(GetStep, prizes);
FIELDS(Draw, chest, prizeResults, addPresentAmount, player, itemSummary, managedWeapons, managedRoomObjects);
FIELDS(Reset, chest);
} // namespace ChestResponseTypes
