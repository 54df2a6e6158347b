/*
 * Supplies the field lists for the mission records; GetAll and Refresh have no parameters to list.
 */
#include "net/endpoints/MissionEndpoints.h"

namespace MISSIONRequestTypes {
FIELDS(Set, missionLogs);
FIELDS(Complete, managedMissionId);
} // namespace MISSIONRequestTypes

namespace MISSIONResponseTypes {
FIELDS(GetAll, missionLogs);
FIELDS(Complete, player, presents);
} // namespace MISSIONResponseTypes
