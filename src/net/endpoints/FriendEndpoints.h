/*
 * Describes the calls for friends, support characters and favourite members as compile-time
 * constants. Each call has a parameter type, an endpoint constant that ties this type and the
 * answer type to a path, and a reader constant typed with the same answer. Calls without
 * parameters use NoParameters, and calls whose answer adds nothing use CommonResponse itself. The
 * constants keep nothing about a call in progress, so the caller has to keep request and reader of
 * the same name together.
 */
#pragma once

// Friends, support parties and favourite members.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Characters.h"
#include "net/wire/Parties.h"

namespace FriendRequestTypes {

struct Propose {
    // RECORD goes with the FIELDS line of the same name in the source file. A member added to the
    // struct has to be added to that list too, or it stays outside it.
    RECORD(Propose);
    // Names a player, while Accept, Refuse, Cancel and Terminate take a managedFriendId. Keep the
    // 64 bits: an id above 2147483647 does not fit a 32-bit int.
    int64_t targetPlayerId = 0;
};

struct Accept {
    RECORD(Accept);
    int64_t managedFriendId = 0;
};

struct Refuse {
    RECORD(Refuse);
    int64_t managedFriendId = 0;
};

struct Cancel {
    RECORD(Cancel);
    int64_t managedFriendId = 0;
};

struct Terminate {
    RECORD(Terminate);
    int64_t managedFriendId = 0;
};

struct Search {
    RECORD(Search);
    // Optional, so a code that was never set stays distinct from an empty one.
    std::optional<std::string> myCode;
};

struct GetAll {
    RECORD(GetAll);
    int type = 0;
    int64_t managedBattlePartyId = 0;
    // An int rather than a bool, like reload below; a comparison assigned to it becomes 0 or 1.
    int ignoreSupport = 0;
    int reload = 0;
};

} // namespace FriendRequestTypes

namespace FriendResponseTypes {

using Accept = CommonResponse;
using Refuse = CommonResponse;
using Cancel = CommonResponse;
using Terminate = CommonResponse;

struct Propose : CommonResponse {
    // The second argument names the base, so the FIELDS list of such a record holds only what it
    // adds to CommonResponse.
    RECORD(Propose, CommonResponse);
    // Same name and width as the parameter of Accept, Refuse, Cancel and Terminate, so it can be
    // handed to them without conversion.
    int64_t managedFriendId = 0;
};

struct Search : CommonResponse {
    RECORD(Search, CommonResponse);
    // The trailing underscore is needed because friend is a C++ keyword. This is a single record,
    // not a list as in GetAll.
    Ref<WWWTypes::FriendList> friend_;
};

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    // Friends and guests share one element type, so once the two lists are merged the type no
    // longer tells them apart.
    WWWTypes::Records<WWWTypes::FriendList> friends;
    WWWTypes::Records<WWWTypes::FriendList> guests;
};

} // namespace FriendResponseTypes

namespace FriendRequest {
inline constexpr PostEndpoint<FriendRequestTypes::Propose, FriendResponseTypes::Propose> Propose{
    "player/friend/propose"};
inline constexpr PostEndpoint<FriendRequestTypes::Accept, FriendResponseTypes::Accept> Accept{"player/friend/accept"};
inline constexpr PostEndpoint<FriendRequestTypes::Refuse, FriendResponseTypes::Refuse> Refuse{"player/friend/refuse"};
inline constexpr PostEndpoint<FriendRequestTypes::Cancel, FriendResponseTypes::Cancel> Cancel{"player/friend/cancel"};
inline constexpr PostEndpoint<FriendRequestTypes::Terminate, FriendResponseTypes::Terminate> Terminate{
    "player/friend/terminate"};
inline constexpr PostEndpoint<FriendRequestTypes::Search, FriendResponseTypes::Search> Search{"player/friend/search"};
inline constexpr PostEndpoint<FriendRequestTypes::GetAll, FriendResponseTypes::GetAll> GetAll{"player/friend/get_all"};
} // namespace FriendRequest

namespace FriendResponse {
inline constexpr ResponseReader<FriendResponseTypes::Propose> Propose;
// Accept, Refuse, Cancel and Terminate are aliases of CommonResponse, so these four readers have
// one and the same type. The compiler will not notice if one is used for another.
inline constexpr ResponseReader<FriendResponseTypes::Accept> Accept;
inline constexpr ResponseReader<FriendResponseTypes::Refuse> Refuse;
inline constexpr ResponseReader<FriendResponseTypes::Cancel> Cancel;
inline constexpr ResponseReader<FriendResponseTypes::Terminate> Terminate;
inline constexpr ResponseReader<FriendResponseTypes::Search> Search;
inline constexpr ResponseReader<FriendResponseTypes::GetAll> GetAll;
} // namespace FriendResponse

namespace SupportcharacterRequestTypes {

using GetAll = NoParameters;

struct Set {
    RECORD(Set);
    // Takes a list of whole records for one call, whereas Setname addresses a single support by
    // its id.
    WWWTypes::Records<WWWTypes::PlayerSupport> supportCharacters;
};

struct Setname {
    RECORD(Setname);
    int64_t managedSupportId = 0;
    std::optional<std::string> name;
};

} // namespace SupportcharacterRequestTypes

namespace SupportcharacterResponseTypes {

using Set = CommonResponse;
using Setname = CommonResponse;

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerSupport> supportCharacters;
};

} // namespace SupportcharacterResponseTypes

namespace SupportcharacterRequest {
inline constexpr PostEndpoint<SupportcharacterRequestTypes::Set, SupportcharacterResponseTypes::Set> Set{
    "player/character/support/set_all"};
inline constexpr PostEndpoint<SupportcharacterRequestTypes::Setname, SupportcharacterResponseTypes::Setname> Setname{
    "player/character/support/set_name"};
inline constexpr GetEndpoint<SupportcharacterRequestTypes::GetAll, SupportcharacterResponseTypes::GetAll> GetAll{
    "player/character/support/get_all"};
} // namespace SupportcharacterRequest

namespace SupportcharacterResponse {
inline constexpr ResponseReader<SupportcharacterResponseTypes::Set> Set;
inline constexpr ResponseReader<SupportcharacterResponseTypes::Setname> Setname;
inline constexpr ResponseReader<SupportcharacterResponseTypes::GetAll> GetAll;
} // namespace SupportcharacterResponse

namespace FavoriteMemberRequestTypes {

using GetAll = NoParameters;

} // namespace FavoriteMemberRequestTypes

namespace FavoriteMemberResponseTypes {

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerFavoriteMember> managedFavoriteMembers;
};

} // namespace FavoriteMemberResponseTypes

namespace FavoriteMemberRequest {
inline constexpr GetEndpoint<FavoriteMemberRequestTypes::GetAll, FavoriteMemberResponseTypes::GetAll> GetAll{
    "player/favorite_member/get_all"};
} // namespace FavoriteMemberRequest

namespace FavoriteMemberResponse {
inline constexpr ResponseReader<FavoriteMemberResponseTypes::GetAll> GetAll;
} // namespace FavoriteMemberResponse
