/*
 * Describes each field request as an object whose constructor sets its path, method and answer
 * type. The constructors take no arguments, so the caller fills in the fields afterwards and
 * before CreateComParam. The paths and parameters also stand in FieldPartyEndpoints.h, which
 * declares the answer types, so a change to one has to be made in both places.
 */
#pragma once

// The requests of the characters who live on the field, and of their schedules, as the field code sends them.
// Made with MakeRef and run by INetComHandle::CreateComParam; each field is a parameter, sent in the order listed.

#include "net/INetComHandle.h"
#include "net/endpoints/FieldPartyEndpoints.h"

// The answer holds only managedPartyMemberIds, while FieldPartyAPIAddAllNew gets whole
// ScheduleMember records back.
struct FieldPartyAPIAddAll : INetComHandle {
    RECORD(FieldPartyAPIAddAll, INetComHandle);
    FieldPartyAPIAddAll()
        : INetComHandle("player/field_party/member/add_all", POST,
                        FieldPartyMemberResponseTypes::AddAll::StaticType()) {}
    WWWTypes::Records<WWWTypes::PlayerFieldPartyMember> fieldPartyMembers;
};

/// The player's own members: the server knows whose.
struct FieldPartyAPIGetAll : INetComHandle {
    RECORD(FieldPartyAPIGetAll, INetComHandle);
    FieldPartyAPIGetAll()
        : INetComHandle("player/field_party/member/get_all", GET, FieldPartyMemberResponseTypes::GetAll::StaticType()) {
    }
};

/// The members of another player, for a visit to their room.
struct RoomComAPIFriendFieldPartyGetAll : INetComHandle {
    RECORD(RoomComAPIFriendFieldPartyGetAll, INetComHandle);
    RoomComAPIFriendFieldPartyGetAll()
        : INetComHandle("player/field_party/member/get_all", GET, FieldPartyMemberResponseTypes::GetAll::StaticType()) {
    }
    // Still a parameter when left at 0, so this is no substitute for FieldPartyAPIGetAll, which
    // has no such field.
    int64_t playerId = 0;
};

struct FieldPartyAPISetAll : INetComHandle {
    RECORD(FieldPartyAPISetAll, INetComHandle);
    // SetAll is an alias of CommonResponse, so the answer has no data of its own. The same goes
    // for RemoveAll and ChangescheduleAll below.
    FieldPartyAPISetAll()
        : INetComHandle("player/field_party/member/set_all", POST,
                        FieldPartyMemberResponseTypes::SetAll::StaticType()) {}
    WWWTypes::Records<WWWTypes::PlayerFieldPartyMember> fieldPartyMembers;
};

struct FieldPartyAPIRemoveAll : INetComHandle {
    RECORD(FieldPartyAPIRemoveAll, INetComHandle);
    FieldPartyAPIRemoveAll()
        : INetComHandle("player/field_party/member/remove_all", POST,
                        FieldPartyMemberResponseTypes::RemoveAll::StaticType()) {}
    WWWTypes::Array<int64_t> managedPartyMemberIds;
};

struct FieldPartyAPIChangeScheduleAll : INetComHandle {
    RECORD(FieldPartyAPIChangeScheduleAll, INetComHandle);
    FieldPartyAPIChangeScheduleAll()
        : INetComHandle("player/field_party/member/change_schedule_all", POST,
                        FieldPartyMemberResponseTypes::ChangescheduleAll::StaticType()) {}
    WWWTypes::Records<WWWTypes::ChangeScheduleMember> changeScheduleMembers;
};

// Has the same four fields as FieldPartyMemberRequestTypes::Itemup, which goes to the same path;
// keep the two in step.
struct FieldPartyAPIItemUp : INetComHandle {
    RECORD(FieldPartyAPIItemUp, INetComHandle);
    FieldPartyAPIItemUp()
        : INetComHandle("player/field_party/member/item_up", POST,
                        FieldPartyMemberResponseTypes::Itemup::StaticType()) {}
    int64_t managedPartyMemberId = 0;
    int touchItemResultNo = 0;
    int amount = 0;
    int flag = 0;
};

struct FieldPartyAPIGetScheduleAll : INetComHandle {
    RECORD(FieldPartyAPIGetScheduleAll, INetComHandle);
    FieldPartyAPIGetScheduleAll()
        : INetComHandle("player/schedule/get_all", POST, ScheduleResponseTypes::Schedulegetall::StaticType()) {}
    // Character ids, whereas FieldPartyAPIRemoveAll takes party member ids. Both are arrays of
    // int64_t, so the compiler will not notice a mix-up.
    WWWTypes::Array<int64_t> managedCharacterIds;
};

// Not a drop-in replacement for FieldPartyAPIAddAll: it sends ScheduleMemberParam records to
// another path and has a different answer type.
struct FieldPartyAPIAddAllNew : INetComHandle {
    RECORD(FieldPartyAPIAddAllNew, INetComHandle);
    FieldPartyAPIAddAllNew()
        : INetComHandle("player/schedule/add_all", POST, ScheduleResponseTypes::Scheduleaddall::StaticType()) {}
    WWWTypes::Records<WWWTypes::ScheduleMemberParam> members;
};

// Needs just the member's id, where FieldPartyAPIItemUp also sends a result number, an amount and
// a flag. The answer has the same three fields as that one's but is a type of its own, so it has
// to be read as Schedulereapdrop.
struct FieldPartyAPIItemUpNew : INetComHandle {
    RECORD(FieldPartyAPIItemUpNew, INetComHandle);
    FieldPartyAPIItemUpNew()
        : INetComHandle("player/schedule/reap_drop", POST, ScheduleResponseTypes::Schedulereapdrop::StaticType()) {}
    int64_t managedPartyMemberId = 0;
};
