/*
 * Supplies the field lists for the friend, support character and favourite member records.
 * Requests and answers sit in separate namespaces, so a request GetAll and an answer GetAll each
 * have their own list. Records that are only aliases of NoParameters or CommonResponse have no
 * line here.
 */
#include "net/endpoints/FriendEndpoints.h"

namespace FriendRequestTypes {
FIELDS(Propose, targetPlayerId);
FIELDS(Accept, managedFriendId);
FIELDS(Refuse, managedFriendId);
FIELDS(Cancel, managedFriendId);
FIELDS(Terminate, managedFriendId);
FIELDS(Search, myCode);
FIELDS(GetAll, type, managedBattlePartyId, ignoreSupport, reload);
} // namespace FriendRequestTypes

namespace FriendResponseTypes {
FIELDS(Propose, managedFriendId);
FIELDS(Search, friend_);
FIELDS(GetAll, friends, guests);
} // namespace FriendResponseTypes

namespace SupportcharacterRequestTypes {
FIELDS(Set, supportCharacters);
FIELDS(Setname, managedSupportId, name);
} // namespace SupportcharacterRequestTypes

namespace SupportcharacterResponseTypes {
FIELDS(GetAll, supportCharacters);
} // namespace SupportcharacterResponseTypes

namespace FavoriteMemberResponseTypes {
FIELDS(GetAll, managedFavoriteMembers);
} // namespace FavoriteMemberResponseTypes
