/*
 * Lists the parameters of each field request. FieldPartyAPIGetAll has an empty list, while
 * RoomComAPIFriendFieldPartyGetAll sends a playerId to the same path.
 */
#include "net/endpoints/FieldPartyAPI.h"

FIELDS(FieldPartyAPIAddAll, fieldPartyMembers);
FIELDS(FieldPartyAPIGetAll);
FIELDS(RoomComAPIFriendFieldPartyGetAll, playerId);
FIELDS(FieldPartyAPISetAll, fieldPartyMembers);
FIELDS(FieldPartyAPIRemoveAll, managedPartyMemberIds);
FIELDS(FieldPartyAPIChangeScheduleAll, changeScheduleMembers);
FIELDS(FieldPartyAPIItemUp, managedPartyMemberId, touchItemResultNo, amount, flag);
FIELDS(FieldPartyAPIGetScheduleAll, managedCharacterIds);
FIELDS(FieldPartyAPIAddAllNew, members);
FIELDS(FieldPartyAPIItemUpNew, managedPartyMemberId);
