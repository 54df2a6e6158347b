/*
 * Adds, reads, changes and removes the characters living on the field, singly or in bulk, and
 * handles their schedules. The FieldPartyMember group works with member records under
 * player/field_party, and the Schedule group with schedule records under player/schedule. Adding
 * through the first group answers with managedPartyMemberId values; fetching one member, removing,
 * changing a schedule and collecting items name their target by such an id, so the caller has to
 * keep them.
 */
#pragma once

// The characters that live in the town, and their daily schedules.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Town.h"

namespace FieldPartyMemberRequestTypes {

struct Add {
    RECORD(Add);
    // One nested record; AddAll sends the same type as a list.
    Ref<WWWTypes::PlayerFieldPartyMember> fieldPartyMember;
};

struct AddAll {
    RECORD(AddAll);
    WWWTypes::Records<WWWTypes::PlayerFieldPartyMember> fieldPartyMembers;
};

struct Get {
    RECORD(Get);
    int64_t managedPartyMemberId = 0;
};

struct GetAll {
    RECORD(GetAll);
    // A plain number has no unset state, so it goes out as 0 and not as null when the caller
    // leaves it alone.
    int64_t playerId = 0;
};

// The request has no id beside the record, so whatever tells the server which member to set must
// be inside it.
struct Set {
    RECORD(Set);
    Ref<WWWTypes::PlayerFieldPartyMember> fieldPartyMember;
};

struct SetAll {
    RECORD(SetAll);
    WWWTypes::Records<WWWTypes::PlayerFieldPartyMember> fieldPartyMembers;
};

struct Remove {
    RECORD(Remove);
    int64_t managedPartyMemberId = 0;
};

struct RemoveAll {
    RECORD(RemoveAll);
    WWWTypes::Array<int64_t> managedPartyMemberIds;
};

// Four of the seven fields are ints, which makes loose arguments easy to mix up. The named form
// shows what is meant: `Changeschedule({.managedPartyMemberId = 7, .scheduleId = 2}, callback)`
// leaves the other numbers at 0 and scheduleTable null.
struct Changeschedule {
    RECORD(Changeschedule);
    int64_t managedPartyMemberId = 0;
    int scheduleId = 0;
    int scheduleTag = 0;
    int64_t managedFacilityId = 0;
    int touchItemResultNo = 0;
    int flag = 0;
    // The only field here that can go out as null.
    std::optional<std::string> scheduleTable;
};

// Sends ChangeScheduleMember records, so the bulk form is not simply a list of Changeschedule
// requests.
struct ChangescheduleAll {
    RECORD(ChangescheduleAll);
    WWWTypes::Records<WWWTypes::ChangeScheduleMember> changeScheduleMembers;
};

// `Itemup(7, 1, 3, 0, callback)` means member 7, touchItemResultNo 1, amount 3 and flag 0. The
// last three are ints, so a swap among them compiles.
struct Itemup {
    RECORD(Itemup);
    int64_t managedPartyMemberId = 0;
    int touchItemResultNo = 0;
    int amount = 0;
    int flag = 0;
};

} // namespace FieldPartyMemberRequestTypes

namespace FieldPartyMemberResponseTypes {

using Set = CommonResponse;
using SetAll = CommonResponse;
using Remove = CommonResponse;
using RemoveAll = CommonResponse;
using Changeschedule = CommonResponse;
using ChangescheduleAll = CommonResponse;

struct Add : CommonResponse {
    RECORD(Add, CommonResponse);
    // Later requests for this member need the id, so store it with the member.
    int64_t managedPartyMemberId = 0;
};

struct AddAll : CommonResponse {
    RECORD(AddAll, CommonResponse);
    // The ids come without their members; matching them to the records that were sent is up to the
    // caller.
    WWWTypes::Array<int64_t> managedPartyMemberIds;
};

struct Get : CommonResponse {
    RECORD(Get, CommonResponse);
    Ref<WWWTypes::PlayerFieldPartyMember> fieldPartyMember;
};

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerFieldPartyMember> fieldPartyMembers;
};

// The player, the items and the named types come together, and a caller that keeps copies has to
// update all three.
struct Itemup : CommonResponse {
    RECORD(Itemup, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
};

} // namespace FieldPartyMemberResponseTypes

namespace FieldPartyMemberRequest {
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::Add> Add{"player/field_party/member/add"};
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::AddAll> AddAll{"player/field_party/member/add_all"};
// Get and GetAll are the only GET requests of this group; the others are POST.
inline constexpr GetEndpoint<FieldPartyMemberRequestTypes::Get> Get{"player/field_party/member/get"};
inline constexpr GetEndpoint<FieldPartyMemberRequestTypes::GetAll> GetAll{"player/field_party/member/get_all"};
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::Set> Set{"player/field_party/member/set"};
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::SetAll> SetAll{"player/field_party/member/set_all"};
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::Remove> Remove{"player/field_party/member/remove"};
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::RemoveAll> RemoveAll{
    "player/field_party/member/remove_all"};
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::Changeschedule> Changeschedule{
    "player/field_party/member/change_schedule"};
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::ChangescheduleAll> ChangescheduleAll{
    "player/field_party/member/change_schedule_all"};
inline constexpr PostEndpoint<FieldPartyMemberRequestTypes::Itemup> Itemup{"player/field_party/member/item_up"};
} // namespace FieldPartyMemberRequest

namespace FieldPartyMemberResponse {
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::Add> Add;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::AddAll> AddAll;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::Get> Get;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::GetAll> GetAll;
// From here to ChangescheduleAll the readers are all of one type, since their answers are all
// CommonResponse. The compiler cannot tell if one is used in place of another.
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::Set> Set;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::SetAll> SetAll;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::Remove> Remove;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::RemoveAll> RemoveAll;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::Changeschedule> Changeschedule;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::ChangescheduleAll> ChangescheduleAll;
inline constexpr ResponseReader<FieldPartyMemberResponseTypes::Itemup> Itemup;
} // namespace FieldPartyMemberResponse

namespace ScheduleRequestTypes {

struct Schedulegetall {
    RECORD(Schedulegetall);
    // Ids of characters, while Schedulereapdrop below takes the id of a party member.
    WWWTypes::Array<int64_t> managedCharacterIds;
};

struct Scheduleaddall {
    RECORD(Scheduleaddall);
    // What is sent is a ScheduleMemberParam, but the answer brings ScheduleMember records, so the
    // list sent cannot stand in for the one received.
    WWWTypes::Records<WWWTypes::ScheduleMemberParam> members;
};

// Takes one member at a time, so collecting from several needs a request for each.
struct Schedulereapdrop {
    RECORD(Schedulereapdrop);
    int64_t managedPartyMemberId = 0;
};

} // namespace ScheduleRequestTypes

namespace ScheduleResponseTypes {

struct Schedulegetall : CommonResponse {
    RECORD(Schedulegetall, CommonResponse);
    WWWTypes::Records<WWWTypes::ScheduleMember> members;
};

// Holds the same record type as the answer to Schedulegetall, so one function can take over either
// list.
struct Scheduleaddall : CommonResponse {
    RECORD(Scheduleaddall, CommonResponse);
    WWWTypes::Records<WWWTypes::ScheduleMember> members;
};

// Matches the answer to Itemup field by field without being related to it; code for both has to be
// a template or work on the three fields.
struct Schedulereapdrop : CommonResponse {
    RECORD(Schedulereapdrop, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
};

} // namespace ScheduleResponseTypes

namespace ScheduleRequest {
// All three schedule requests go by POST, including this one that fetches.
inline constexpr PostEndpoint<ScheduleRequestTypes::Schedulegetall> Schedulegetall{"player/schedule/get_all"};
inline constexpr PostEndpoint<ScheduleRequestTypes::Scheduleaddall> Scheduleaddall{"player/schedule/add_all"};
inline constexpr PostEndpoint<ScheduleRequestTypes::Schedulereapdrop> Schedulereapdrop{"player/schedule/reap_drop"};
} // namespace ScheduleRequest

namespace ScheduleResponse {
// Pass it a param built by ScheduleRequest::Schedulegetall; a param does not show in its C++ type
// which request it came from.
inline constexpr ResponseReader<ScheduleResponseTypes::Schedulegetall> Schedulegetall;
inline constexpr ResponseReader<ScheduleResponseTypes::Scheduleaddall> Scheduleaddall;
inline constexpr ResponseReader<ScheduleResponseTypes::Schedulereapdrop> Schedulereapdrop;
} // namespace ScheduleResponse
