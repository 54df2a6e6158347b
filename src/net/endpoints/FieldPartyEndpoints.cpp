/*
 * Lists the fields of the field party and schedule records, so that they can be sent and read
 * through their TypeInfo. Six of the member requests have no answer list, because their answers
 * are aliases of CommonResponse.
 */
#include "net/endpoints/FieldPartyEndpoints.h"

namespace FieldPartyMemberRequestTypes {
FIELDS(Add, fieldPartyMember);
FIELDS(AddAll, fieldPartyMembers);
FIELDS(Get, managedPartyMemberId);
FIELDS(GetAll, playerId);
FIELDS(Set, fieldPartyMember);
FIELDS(SetAll, fieldPartyMembers);
FIELDS(Remove, managedPartyMemberId);
FIELDS(RemoveAll, managedPartyMemberIds);
// Keep this in the order of the header's declaration, which is the order loose arguments follow.
FIELDS(Changeschedule, managedPartyMemberId, scheduleId, scheduleTag, managedFacilityId, touchItemResultNo, flag,
       scheduleTable);
FIELDS(ChangescheduleAll, changeScheduleMembers);
FIELDS(Itemup, managedPartyMemberId, touchItemResultNo, amount, flag);
} // namespace FieldPartyMemberRequestTypes

namespace FieldPartyMemberResponseTypes {
FIELDS(Add, managedPartyMemberId);
FIELDS(AddAll, managedPartyMemberIds);
FIELDS(Get, fieldPartyMember);
FIELDS(GetAll, fieldPartyMembers);
FIELDS(Itemup, player, itemSummary, managedNamedTypes);
} // namespace FieldPartyMemberResponseTypes

namespace ScheduleRequestTypes {
FIELDS(Schedulegetall, managedCharacterIds);
FIELDS(Scheduleaddall, members);
FIELDS(Schedulereapdrop, managedPartyMemberId);
} // namespace ScheduleRequestTypes

namespace ScheduleResponseTypes {
FIELDS(Schedulegetall, members);
FIELDS(Scheduleaddall, members);
// The same three fields as the answer to Itemup, listed again because the two types share only
// CommonResponse.
FIELDS(Schedulereapdrop, player, itemSummary, managedNamedTypes);
} // namespace ScheduleResponseTypes
