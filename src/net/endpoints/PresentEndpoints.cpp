/*
 * Supplies the field lists for the present box records. The two ready vectors are not listed,
 * because they are not part of what the server sends.
 */
#include "net/endpoints/PresentEndpoints.h"

namespace PlayerRequestTypes {
FIELDS(Presentget, managedPresentId, stepCode);
} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {
FIELDS(Presentgetall, presents);
FIELDS(Presentreceived, received);
FIELDS(Presentget, received, player, managedCharacters, managedNamedTypes, itemSummary, managedWeapons,
       managedMasterOrbs, managedTownFacilities, managedRoomObjects, arousalResults, offerTitleTypes, offers);
} // namespace PlayerResponseTypes
