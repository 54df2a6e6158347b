/*
 * Answers the game's town, facility, schedule and field party requests out of vectors that a test
 * can also fill and read. The constructor registers the handlers, and a shared wrapper adds the
 * time and the player's record to what a handler made and writes it as JSON. Handlers change
 * `facilities`, `towns` and `members` in place, so a later request sees what an earlier one left.
 * Answers built by `Members` first go through the schedule logic, which reads the facilities and
 * the first town to draw a day. The town builders fill the same vectors, facilities first, because
 * the grid text is made from them.
 */
#include "support/ServedTown.h"

#include "support/ServedValues.h"

#include "net/codec/Base64Json.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "system/GameSystem.h"
#include "town/TownServerForm.h"
#include "town/TownUtility.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/field/ScheduleDataBase.h"
#include "town/logic/LogicSchedule.h"
#include "town/logic/ScheduleDatabaseBank.h"

#include <gtest/gtest.h>

namespace {

// Facility ids for the towns built below. The area stands at point 1, and the post office, meadow
// and exchange stand at points computed from that same 1, so moving the area means changing their
// points too.
constexpr int INN = 10;
constexpr int AREA = 1;
constexpr int POST_OFFICE = 100;
constexpr int MEADOW = 40;
constexpr int EXCHANGE = 41;

std::string Write(Value value) {
    return Json::Write(value);
}

// Takes a number sent either as a number or as text, so 1200 and "1200" both give 1200. A missing
// or null key gives 0, which callers store like a sent 0. A text has to begin with a number, since
// std::stoll throws otherwise.
int64_t IntOf(const Value& parameters, std::string_view key) {
    const Value* found = parameters.Find(key);
    if (!found || found->IsNull()) {
        return 0;
    }
    return found->IsString() ? std::stoll(found->AsString()) : found->AsInt();
}

/// The text at the key, when it is one and not empty.
std::optional<std::string> TextOf(const Value& parameters, std::string_view key) {
    const Value* found = parameters.Find(key);
    if (!found || !found->IsString() || found->AsString().empty()) {
        return std::nullopt;
    }
    return found->AsString();
}

// Reads only a list of numbers. A missing key or a value of another kind gives no ids, so the
// caller's loop or lookup then touches no member.
std::vector<int64_t> IdsOf(const Value& parameters, std::string_view key) {
    std::vector<int64_t> ids;
    if (const Value* found = parameters.Find(key); found && found->IsList()) {
        for (const Value& id : found->Items()) {
            ids.push_back(id.AsInt());
        }
    }
    return ids;
}

} // namespace

ServedTown::ServedTown(ScriptedServer& server) {
    // Wraps a handler into what the scripted server calls. The wrapped handlers hold `this`, so
    // the town has to stay at its address for as long as the server can call them.
    const auto answer = [this](std::function<Value(const Value&)> make) {
        return [this, make](const Value& sent) {
            // The handler runs before the player's record is built, so the answer already carries
            // its effect: with 10000 gold and a reward of 100, a sale answers 10100.
            Value reply = make(sent);
            if (clock) {
                reply.Set("serverTime", ServedValues::TimeText(clock()));
            }
            // A handler that sets its own "player" keeps it; the others get the record as it
            // stands now.
            if (!reply.Find("player")) {
                reply.Set("player", Player());
            }
            return Write(reply);
        };
    };
    server.Serve("player/town_facility/get_all", answer([this](const Value&) {
                     Value reply = Value::Map();
                     reply.Set("managedTownFacilities", Facilities());
                     return reply;
                 }));
    // Puts a facility in stock: it starts at point 0, level 0 and open state 0, and a build_point
    // request can place it later. The id is answered as text, the same form that buy_all uses for
    // several.
    server.Serve("player/town_facility/add", answer([this](const Value& sent) {
                     const int64_t id = nextId++;
                     facilities.push_back({id, static_cast<int>(IntOf(sent, "facilityId")), 0, 0, 0, 0, 0});
                     Value reply = Value::Map();
                     reply.Set("managedTownFacilityIds", std::to_string(id));
                     return reply;
                 }));
    // Moves a facility and sets its open state and build time together; level and action time
    // stay. A key that was not sent is stored as 0 and does not keep the old value.
    server.Serve("player/town_facility/build_point/set", answer([this](const Value& sent) {
                     Facility& facility = At(IntOf(sent, "managedTownFacilityId"));
                     facility.point = static_cast<int>(IntOf(sent, "buildPointIndex"));
                     facility.openState = static_cast<int>(IntOf(sent, "openState"));
                     facility.buildTime = IntOf(sent, "buildTime");
                     return Value::Map();
                 }));
    server.Serve("player/town_facility/build_point/set_all", answer([this](const Value& sent) {
                     // Each record is applied on its own. An unknown id fails the test inside
                     // `At`, but the records after it are still applied.
                     for (const Value& state : sent["townFacilitySetStates"].Items()) {
                         Facility& facility = At(IntOf(state, "managedTownFacilityId"));
                         facility.point = static_cast<int>(IntOf(state, "buildPointIndex"));
                         facility.openState = static_cast<int>(IntOf(state, "openState"));
                         facility.buildTime = IntOf(state, "buildTime");
                     }
                     return Value::Map();
                 }));
    // One handler serves the three routes below, because they change the same two fields. The
    // level is taken as the game sends it and not counted up here, and no gold or gems are
    // deducted, so a test that needs a price paid has to set the balance itself.
    const auto levelUp = answer([this](const Value& sent) {
        Facility& facility = At(IntOf(sent, "managedTownFacilityId"));
        facility.level = static_cast<int>(IntOf(sent, "nextLevel"));
        facility.openState = static_cast<int>(IntOf(sent, "openState"));
        Value reply = Value::Map();
        reply.Set("managedRoomObjects", Value::List());
        return reply;
    });
    server.Serve("player/town_facility/level_up", levelUp);
    server.Serve("player/town_facility/open_up", levelUp);
    server.Serve("player/town_facility/gem_level_up", levelUp);
    server.Serve("player/town_facility/buy_all", answer([this](const Value& sent) {
                     std::vector<std::string> ids;
                     for (const Value& state : sent["townFacilityBuyStates"].Items()) {
                         // Unlike add, a bought facility gets its point, level and state at once.
                         // Ids are handed out in the order of the request, which lets the game
                         // match them to what it asked for: two purchases from 5000 on answer
                         // "5000,5001".
                         const int64_t id = nextId++;
                         facilities.push_back({id, static_cast<int>(IntOf(state, "facilityId")),
                                               static_cast<int>(IntOf(state, "buildPointIndex")),
                                               static_cast<int>(IntOf(state, "nextLevel")),
                                               static_cast<int>(IntOf(state, "openState")), IntOf(state, "actionTime"),
                                               IntOf(state, "buildTime")});
                         ids.push_back(std::to_string(id));
                     }
                     Value reply = Value::Map();
                     reply.Set("managedTownFacilityIds", fmt::format("{}", fmt::join(ids, ",")));
                     return reply;
                 }));
    server.Serve("player/town_facility/sale", answer([this](const Value& sent) {
                     const Value* ids = sent.Find("managedTownFacilityId");
                     // The ids come as one comma-joined text under a singular key. They are
                     // compared as text, so an empty piece matches no facility and needs no
                     // parsing.
                     for (const std::string& id : Strings::Split(ids && ids->IsString() ? ids->AsString() : "", ',')) {
                         std::erase_if(facilities, [&](const Facility& each) { return std::to_string(each.id) == id; });
                     }
                     // The reward is added once for the request, not once for each facility sold.
                     gold += reward;
                     Value reply = Value::Map();
                     reply.Set("managedTownFacilities", Facilities());
                     return reply;
                 }));
    server.Serve("player/town_facility/item_up", answer([this](const Value& sent) {
                     At(IntOf(sent, "managedTownFacilityId")).actionTime = IntOf(sent, "actionTime");
                     Value reply = Value::Map();
                     // The drop key decides between item and gold. With `itemOfDrop` holding 3 to
                     // 77, an itemNo of 3 with amount 2 adds 2 to item 77 and leaves the gold
                     // alone; a key that is not in the map adds `reward` gold and answers without
                     // a summary.
                     const auto item = itemOfDrop.find(static_cast<int>(IntOf(sent, "itemNo")));
                     if (item == itemOfDrop.end()) {
                         gold += reward;
                         return reply;
                     }
                     items[item->second] += IntOf(sent, "amount");
                     Value summary = Value::List();
                     // The summary lists the totals of everything collected so far, not just what
                     // this request gave.
                     for (const auto& [id, amount] : items) {
                         Value entry = Value::Map();
                         entry.Set("id", id);
                         entry.Set("amount", amount);
                         summary.Add(std::move(entry));
                     }
                     reply.Set("itemSummary", std::move(summary));
                     return reply;
                 }));
    server.Serve("player/town/get_all", answer([this](const Value&) {
                     Value reply = Value::Map();
                     reply.Set("managedTowns", Towns());
                     return reply;
                 }));
    server.Serve("player/town/set", answer([this](const Value& sent) {
                     int64_t id = IntOf(sent, "managedTownId");
                     // A known id has its grid replaced; an unknown one makes a new town under a
                     // fresh id. The id is answered in both cases, so the game learns the one to
                     // send next time.
                     const auto town = std::ranges::find(towns, id, &Town::id);
                     if (town == towns.end()) {
                         id = nextId++;
                         towns.push_back({id, sent["gridData"].AsString()});
                     } else {
                         town->gridData = sent["gridData"].AsString();
                     }
                     Value reply = Value::Map();
                     reply.Set("managedTownId", id);
                     return reply;
                 }));
    server.Serve("player/schedule/get_all", answer([this](const Value& sent) {
                     Value reply = Value::Map();
                     reply.Set("members", Members(IdsOf(sent, "managedCharacterIds")));
                     return reply;
                 }));
    server.Serve("player/schedule/add_all", answer([this](const Value& sent) {
                     std::vector<int64_t> added;
                     for (const Value& param : sent["members"].Items()) {
                         const int64_t charaId = IntOf(param, "managedCharacterId");
                         // A card joins at most once. Adding it again keeps its party id and day
                         // and only moves it to the room and place sent.
                         auto member = std::ranges::find(members, charaId, &Member::charaId);
                         if (member == members.end()) {
                             // The insertion can move the vector's storage, so the iterator it
                             // returns replaces the old one before the room is written.
                             member = members.insert(members.end(), Member{nextId++, charaId});
                         }
                         member->roomId = static_cast<int>(IntOf(param, "roomId"));
                         member->liveIdx = static_cast<int>(IntOf(param, "liveIdx"));
                         added.push_back(charaId);
                     }
                     lastMemberAdded = Now();
                     Value reply = Value::Map();
                     // The answer goes through `Members`, so a card that has just joined already
                     // comes back with a drawn day, unless `schedule` supplies one.
                     reply.Set("members", Members(added));
                     return reply;
                 }));
    server.Serve("player/field_party/member/remove_all", answer([this](const Value& sent) {
                     // Members leave by party id, not by card id. A card that is added again later
                     // gets a new party id and starts without a day.
                     for (const int64_t id : IdsOf(sent, "managedPartyMemberIds")) {
                         std::erase_if(members, [id](const Member& member) { return member.partyId == id; });
                     }
                     return Value::Map();
                 }));
    server.Serve("player/field_party/member/set_all", answer([this](const Value& sent) {
                     for (const Value& record : sent["fieldPartyMembers"].Items()) {
                         auto member =
                             std::ranges::find(members, IntOf(record, "managedPartyMemberId"), &Member::partyId);
                         // The party id is tried first and the card's id second, so a record that
                         // carries no usable party id still reaches its member.
                         if (member == members.end()) {
                             member = std::ranges::find(members, IntOf(record, "managedCharacterId"), &Member::charaId);
                         }
                         // A member that the server does not have changes nothing.
                         if (member == members.end()) {
                             continue;
                         }
                         member->roomId = static_cast<int>(IntOf(record, "roomId"));
                         member->liveIdx = static_cast<int>(IntOf(record, "liveIdx"));
                         Keep(*member, record);
                     }
                     return Value::Map();
                 }));
    server.Serve("player/field_party/member/change_schedule_all", answer([this](const Value& sent) {
                     for (const Value& record : sent["changeScheduleMembers"].Items()) {
                         // Here only the party id counts, and the room and place are left as they
                         // are; set_all is the request that changes them.
                         const auto member =
                             std::ranges::find(members, IntOf(record, "managedPartyMemberId"), &Member::partyId);
                         if (member == members.end()) {
                             continue;
                         }
                         Keep(*member, record);
                     }
                     return Value::Map();
                 }));
    server.Serve("player/schedule/reap_drop", answer([this](const Value& sent) {
                     // The gold is given even when the party id matches no member.
                     gold += reward;
                     // The find is taken: it does not wait at the member again.
                     const auto member =
                         std::ranges::find(members, IntOf(sent, "managedPartyMemberId"), &Member::partyId);
                     if (member != members.end()) {
                         // Only the two find bits are cleared and the other flags stay. Both
                         // fields go into the next draw of the day as its last state, so they have
                         // to be reset together.
                         member->flag &= ~(UserFieldCharaData::TOUCH_ITEM_NEW | UserFieldCharaData::TOUCH_ITEM_SP);
                         member->touchItemResultNo = -1;
                     }
                     return Value::Map();
                 }));
}

// Gives null for an unknown id without failing the test, unlike `At`. The pointer holds only until
// a facility is added or removed.
const ServedTown::Facility* ServedTown::FindFacility(int64_t id) const {
    const auto found = std::ranges::find(facilities, id, &Facility::id);
    return found == facilities.end() ? nullptr : &*found;
}

// Counts by the kind of facility, not by its own id, and includes those that are not open.
int ServedTown::FacilityCount(int facilityId) const {
    return static_cast<int>(std::ranges::count(facilities, facilityId, &Facility::facilityId));
}

// For requests that must name a facility the server has. An unknown id marks the test as failed
// but does not stop it, so the handler needs something to write to: it gets a shared dummy that is
// not in `facilities` and so appears in no answer.
ServedTown::Facility& ServedTown::At(int64_t id) {
    const auto found = std::ranges::find(facilities, id, &Facility::id);
    if (found == facilities.end()) {
        ADD_FAILURE() << "The game named facility " << id << ", which the server does not have";
        static Facility none;
        return none;
    }
    return *found;
}

// The kept amounts are written over the profile's, so a test changes gold or stamina here and not
// in `profile`. Rank and the most stamina work the other way: a set `profile` is their only
// source, and `level` and `staminaMax` are then ignored.
Value ServedTown::Player() const {
    Value player = profile ? profile() : Value::Map();
    player.Set("gold", gold);
    player.Set("mirelo", mirelo);
    player.Set("stamina", stamina);
    player.Set("unlimitedGem", gems);
    player.Set("facilityLimit", facilityLimit);
    if (!profile) {
        player.Set("level", level);
        player.Set("staminaMax", staminaMax);
    }
    return player;
}

Value ServedTown::Facilities() const {
    Value list = Value::List();
    for (const Facility& facility : facilities) {
        Value entry = Value::Map();
        entry.Set("managedTownFacilityId", facility.id);
        entry.Set("facilityId", facility.facilityId);
        entry.Set("buildPointIndex", facility.point);
        entry.Set("level", facility.level);
        entry.Set("openState", facility.openState);
        entry.Set("actionTime", facility.actionTime);
        entry.Set("buildTime", facility.buildTime);
        list.Add(entry);
    }
    return list;
}

Value ServedTown::Towns() const {
    Value list = Value::List();
    for (const Town& town : towns) {
        Value entry = Value::Map();
        entry.Set("managedTownId", town.id);
        entry.Set("gridData", town.gridData);
        list.Add(entry);
    }
    return list;
}

// Hands out the days as they are kept and draws none, so reading this list changes no member.
// `Members` is the one that brings days up to now.
Value ServedTown::FieldPartyMembers() const {
    Value list = Value::List();
    for (const Member& member : members) {
        Value entry = Value::Map();
        entry.Set("managedPartyMemberId", member.partyId);
        entry.Set("managedCharacterId", member.charaId);
        // Below 1, the game takes the card's own.
        entry.Set("characterId", characterOf ? characterOf(member.charaId) : 0);
        entry.Set("scheduleId", member.scheduleId);
        entry.Set("scheduleTag", member.scheduleTag);
        entry.Set("managedFacilityId", member.managedFacilityId);
        entry.Set("roomId", member.roomId);
        entry.Set("liveIdx", member.liveIdx);
        entry.Set("touchItemResultNo", member.touchItemResultNo);
        entry.Set("flag", member.flag);
        const std::string table = schedule ? schedule(member.charaId) : "";
        const std::string& day = table.empty() ? member.scheduleTable : table;
        // No day is sent as a default `Value`, not as an empty text.
        entry.Set("scheduleTable", day.empty() ? Value() : Value(day));
        entry.Set("arousalLevel", 0);
        list.Add(std::move(entry));
    }
    return list;
}

// Goes through the members in the order they joined, not in the order asked. An id asked twice
// gives one record, and an id without a member gives none.
Value ServedTown::Members(const std::vector<int64_t>& charaIds) {
    Value list = Value::List();
    for (Member& member : members) {
        if (std::ranges::find(charaIds, member.charaId) == charaIds.end()) {
            continue;
        }
        const std::string table = schedule ? schedule(member.charaId) : "";
        // A day given by `schedule` goes out as it is. The member's own day is then not redrawn,
        // and the id, tag, building and flags sent beside it are still the kept ones.
        if (table.empty()) {
            BringTheDayUpToNow(member);
        }
        Value entry = Value::Map();
        entry.Set("managedPartyMemberId", member.partyId);
        entry.Set("managedCharacterId", member.charaId);
        entry.Set("scheduleId", member.scheduleId);
        entry.Set("scheduleTag", member.scheduleTag);
        entry.Set("managedFacilityId", member.managedFacilityId);
        entry.Set("flag", member.flag);
        const std::string& day = table.empty() ? member.scheduleTable : table;
        entry.Set("scheduleTable", day.empty() ? Value() : Value(day));
        list.Add(std::move(entry));
    }
    return list;
}

// Collects what is kept of the town and the member into one request for the schedule logic, then
// writes the result back into the member. The method is const for the town, but it changes the
// member passed in.
void ServedTown::BringTheDayUpToNow(Member& member) const {
    namespace Bank = CommonLogic::ScheduleDatabaseBank;
    namespace Logic = CommonLogic::LogicSchedule;
    // The server holds the same master tables as the game; here they are the ones the game has loaded.
    if (!Bank::IsAvailable() && ScheduleDataBase::IsSetUp()) {
        ScheduleDataBase::SetUpSharedBank();
    }
    // The last find and flags go in with the request, because the result below overwrites them.
    // Without any town the town id is 0.
    Logic::CreateListParam request{.m_NowTime = Now(),
                                   .m_FixRoom = member.roomId > UserFieldCharaData::ROOM_CATEGORY_MAIN,
                                   .m_UserTownData = {towns.empty() ? 0 : towns.front().id, {}},
                                   .m_LastTouchItemResultNo = member.touchItemResultNo,
                                   .m_LastFlag = member.flag};
    for (const Facility& facility : facilities) {
        // Facilities that are not open go in too, marked by the last field, so the schedule logic
        // can tell them apart.
        request.m_UserTownData.m_BuildObjectDatas.push_back(
            {facility.id, facility.point, facility.facilityId, facility.level,
             facility.openState == ToInt(UserTownObjectData::eOpenState::Open)});
    }
    // The earlier day is handed over only when there is one, so an empty text is never passed on
    // as a table.
    if (!member.scheduleTable.empty()) {
        request.m_LastScheduleTable = member.scheduleTable;
    }
    // The bank is asked only for an id above 0. Otherwise the request carries no character data.
    if (const int characterId = characterOf ? characterOf(member.charaId) : 0; characterId > 0) {
        const CharacterListDB_Param& row = Bank::GetChara(characterId);
        request.m_UserCharacterData = {
            member.charaId, {member.charaId, 0, characterId, row.m_NamedType, row.m_Rare, row.m_Class, row.m_Element}};
    }
    const WWWTypes::ChangeScheduleMember drawn = Logic::GetScheduleCore(request);
    // These fields belong to one draw and are replaced together. If the draw gives no table, the
    // day becomes empty and counts as none the next time.
    member.scheduleTable = drawn.scheduleTable.value_or("");
    member.scheduleId = drawn.scheduleId;
    member.scheduleTag = drawn.scheduleTag;
    member.managedFacilityId = drawn.managedFacilityId;
    member.touchItemResultNo = drawn.touchItemResultNo;
    member.flag = drawn.flag;
}

// Without a `clock` this needs a running game system, whose server time then decides which day is
// drawn.
DateTime ServedTown::Now() const {
    return clock ? clock() : GameSystem::Inst()->ServerTime();
}

// The numbers are replaced each time, and a key that is missing becomes 0, even where a new member
// starts at -1. The room and place are not read here; the caller sets them when its record has
// them.
void ServedTown::Keep(Member& member, const Value& sent) {
    member.scheduleId = static_cast<int>(IntOf(sent, "scheduleId"));
    member.scheduleTag = static_cast<int>(IntOf(sent, "scheduleTag"));
    member.managedFacilityId = IntOf(sent, "managedFacilityId");
    member.touchItemResultNo = static_cast<int>(IntOf(sent, "touchItemResultNo"));
    member.flag = static_cast<int>(IntOf(sent, "flag"));
    // A record without a day leaves the one kept.
    if (const std::optional<std::string> day = TextOf(sent, "scheduleTable")) {
        member.scheduleTable = *day;
    }
}

// Adds to what is already kept, so it is meant for an empty town. The fixed ids, 100, 1200 to 1205
// and 900, stay below the 5000 where `nextId` starts, so later additions do not clash with them.
void ServedTown::BuildTheFirstTown() {
    using namespace TownUtility;
    facilities.push_back({100, INN, INN_POINT, 1, 1, 0, 0});
    for (const int menu : {1200, 1201, 1202, 1203, 1204, 1205}) {
        // The menu buildings use one number as both their own id and their facility id, so 1200
        // finds the same building either way.
        facilities.push_back({menu, menu, MakeMenuPointID(menu), 1, 1, 0, 0});
    }
    // The grid is taken from the facilities, so this has to come after they are added.
    towns.push_back({900, GridOfTheFacilities()});
}

void ServedTown::BuildTheFirstTown(UserTownData& layout) {
    BuildTheFirstTown();
    LayOut(layout);
}

void ServedTown::BuildTheTownAfterItsTutorial(UserTownData& layout) {
    using namespace TownUtility;
    // The form without a layout is used here, so that `LayOut` runs once at the end and adds each
    // facility a single time.
    BuildTheFirstTown();
    for (const auto [id, objID, point] : {std::tuple{201, AREA, 1},
                                          {301, POST_OFFICE, MakeBuildContentID(1)},
                                          {401, MEADOW, MakeBuildPointID(1, 2)},
                                          {402, EXCHANGE, MakeBuildPointID(1, 1)}}) {
        facilities.push_back({id, objID, point, 1, 1, 0, 0});
    }
    // The grid written with the first town lacks the four facilities just added, so it is made
    // again.
    towns.back().gridData = GridOfTheFacilities();
    LayOut(layout);
}

std::string ServedTown::GridOfTheFacilities() const {
    TownServerForm::Build build;
    for (const Facility& facility : facilities) {
        // The build time comes before the action time here, the reverse of their order in
        // `Facility`.
        build.m_Table.push_back({facility.id, facility.point, facility.facilityId, facility.level,
                                 facility.openState == ToInt(UserTownObjectData::eOpenState::Open), facility.buildTime,
                                 facility.actionTime});
    }
    return GridOf(build);
}

// The text is wrapped twice: the build becomes Base64 JSON, and that text is the data of a chunk
// with version and type, which is encoded again. A reader has to decode both layers.
std::string ServedTown::GridOf(const TownServerForm::Build& build) {
    return Base64Json::Write(
        TownServerForm::DataChunk{UserTownData::Version, TownServerForm::eDataType::Build, Base64Json::Write(build)});
}

// Adds to the layout without clearing it, so calling it twice would add the facilities twice. The
// level is not handed over.
void ServedTown::LayOut(UserTownData& layout) const {
    for (const Facility& facility : facilities) {
        layout.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(
            facility.point, facility.facilityId, facility.openState == ToInt(UserTownObjectData::eOpenState::Open),
            facility.buildTime, facility.id, facility.actionTime));
    }
}
