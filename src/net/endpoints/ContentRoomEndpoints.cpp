/*
 * Lists the fields of the content room records; each request has parameters, so none of them falls
 * back on NoParameters.
 */
#include "net/endpoints/ContentRoomEndpoints.h"

namespace ContentroomRequestTypes {
FIELDS(Membergetall, titleType);
FIELDS(Membersetall, titleType, managedCharacterIds);
FIELDS(Setshown, titleTypes);
} // namespace ContentroomRequestTypes

namespace ContentroomResponseTypes {
FIELDS(Membergetall, managedCharacterIds);
FIELDS(Membersetall, managedCharacterIds);
FIELDS(Setshown, offerTitleTypes);
} // namespace ContentroomResponseTypes
