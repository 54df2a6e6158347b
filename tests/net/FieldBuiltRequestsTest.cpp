/*
 * Sends the town, field party and room requests through a scripted server and compares what
 * arrives there, and the type its answer is read into, with a table of expected text. Send does
 * one round trip: it scripts an answer for the request's path, sets a callback, starts the
 * request, runs the game until it ends and puts the result into an Outcome. The table then
 * compares the sent text by content and the answer's type by address. A second test fills one
 * request by hand, to show that set values reach the server and that the answer's text reaches the
 * callback. Both tests use the game root and the server that the fixture starts.
 */
#include "net/endpoints/FieldPartyAPI.h"
#include "net/endpoints/RoomComAPI.h"
#include "net/endpoints/TownComAPI.h"
#include "platform/core/Json.h"
#include "support/GameRoot.h"
#include "support/ScriptedServer.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

/// Reads what a request class declares of itself.
template <class Request>
struct Declared : Request {
    // The qualified name reaches the flag inherited from the request class, since a bare Request
    // here is the template parameter. A set flag gives "POST player/town/set", a clear one "GET
    // player/town/get_all".
    std::string Address() const { return (this->Request::Request ? "POST " : "GET ") + this->ApiName; }
    // The key under which the server is scripted and its last parameters are looked up, so it has
    // to be the bare path without the method.
    const std::string& Path() const { return this->ApiName; }
};

// Filled in two steps: the callback sets the type while the game runs, and the text is put
// together once the request has ended.
struct Outcome {
    /// The method, the path and the parameters as the server received them.
    std::string sent;
    /// Of what the answer was read into; null when the callback did not run.
    const TypeInfo* answer = nullptr;
};

// Makes a request with its default values, so the parameters in the table are those of an
// untouched object: numbers as 0, empty texts and lists as null, and floorId as 1 for the friend's
// rooms.
template <class Request>
Outcome Send(ScriptedServer& server) {
    const auto request = MakeRef<Declared<Request>>();
    // The path has to be scripted before the request goes out, because a request that the server
    // has no answer for fails the test.
    server.Answer(request->Path());
    Outcome outcome;
    // The callback writes into a local by reference, which holds because the game is run until the
    // request ends before this function returns. It keeps the address of the type, not the
    // response itself.
    request->SetCallback(
        Unowned([&](const Ref<INetComHandle>& done) { outcome.answer = &done->GetResponse()->GetType(); }));
    // Starts the request, so the callback has to be in place by now.
    request->CreateComParam();
    // An EXPECT, because a fatal assertion cannot stand in a function that returns a value. If the
    // request does not end in time, the answer stays null and the table's type comparison fails as
    // well.
    EXPECT_TRUE(RunUntil([&] { return request->IsComEnd(); })) << request->Address();
    // Read straight after the round trip, since several requests share a path and Last gives the
    // latest one: TownComAPISet and TownComAPINewSet both post to player/town/set. The order of
    // the parameters counts too, as the JSON is compared as text.
    outcome.sent = request->Address() + " " + Json::Write(server.Last(request->Path()));
    return outcome;
}

template <class Response>
const TypeInfo* Read() {
    // The address serves as the type's identity, so two answers with the same fields but different
    // types do not pass for each other.
    return &Response::StaticType();
}

class FieldBuiltRequests : public testing::Test {
protected:
    // Declared before the server, so the game root is started before the server is constructed.
    GameSystem& game = StartGameRoot();
    ScriptedServer server;
};

// The server's contract, as the town, the field and the room send it.
TEST_F(FieldBuiltRequests, EachSendsItsMethodPathAndParametersAndReadsItsAnswer) {
    // clang-format off
    const std::tuple<Outcome, const char*, const TypeInfo*> cases[] = {
        {Send<TownComAPISet>(server), R"(POST player/town/set {"managedTownId":0,"gridData":null})", Read<TownResponseTypes::Set>()},
        {Send<TownComAPINewSet>(server), R"(POST player/town/set {"gridData":null})", Read<TownResponseTypes::Set>()},
        {Send<TownComAPIGetAll>(server), R"(GET player/town/get_all {"playerId":0})", Read<TownResponseTypes::GetAll>()},
        {Send<TownComAPIRemove>(server), R"(POST player/town/remove {"managedTownId":0})", Read<TownResponseTypes::Set>()},
        {Send<TownComAPIObjAdd>(server), R"(POST player/town_facility/add {"facilityId":null,"amount":null})", Read<TownFacilityResponseTypes::Add>()},
        {Send<TownComAPIObjBuyAll>(server), R"(POST player/town_facility/buy_all {"townFacilityBuyStates":null})", Read<TownFacilityResponseTypes::Buyall>()},
        {Send<TownComAPIObjbuildPointSet>(server), R"(POST player/town_facility/build_point/set {"managedTownFacilityId":0,"buildPointIndex":0,"openState":0,"buildTime":0,"actionNo":0})", Read<TownFacilityResponseTypes::Buildpointset>()},
        {Send<TownComAPIObjbuildPointSetAll>(server), R"(POST player/town_facility/build_point/set_all {"townFacilitySetStates":null})", Read<TownFacilityResponseTypes::Buildpointsetall>()},
        {Send<TownComAPIObjPreLeveUp>(server), R"(POST player/town_facility/prepare_level_up {"managedTownFacilityId":0,"nextLevel":0,"openState":0,"buildTime":0})", Read<TownFacilityResponseTypes::Preparelevelup>()},
        {Send<TownComAPIObjOpenUp>(server), R"(POST player/town_facility/open_up {"managedTownFacilityId":0,"nextLevel":0,"openState":0,"buildTime":0})", Read<TownFacilityResponseTypes::Openup>()},
        {Send<TownComAPIObjLeveUp>(server), R"(POST player/town_facility/level_up {"managedTownFacilityId":0,"nextLevel":0,"openState":0,"actionTime":0})", Read<TownFacilityResponseTypes::Levelup>()},
        {Send<TownComAPIObjGemLeveUp>(server), R"(POST player/town_facility/gem_level_up {"managedTownFacilityId":0,"nextLevel":0,"openState":0,"actionTime":0,"remainingTime":0})", Read<TownFacilityResponseTypes::Gemlevelup>()},
        {Send<TownComAPIObjItemUp>(server), R"(POST player/town_facility/item_up {"managedTownFacilityId":0,"itemNo":0,"amount":0,"actionTime":0})", Read<TownFacilityResponseTypes::Itemup>()},
        {Send<TownComAPIObjGetAll>(server), R"(GET player/town_facility/get_all {})", Read<TownFacilityResponseTypes::GetAll>()},
        {Send<TownComAPIObjRemove>(server), R"(POST player/town_facility/remove {"managedTownFacilityId":0})", Read<TownFacilityResponseTypes::Remove>()},
        {Send<FieldPartyAPIAddAll>(server), R"(POST player/field_party/member/add_all {"fieldPartyMembers":null})", Read<FieldPartyMemberResponseTypes::AddAll>()},
        {Send<FieldPartyAPIGetAll>(server), R"(GET player/field_party/member/get_all {})", Read<FieldPartyMemberResponseTypes::GetAll>()},
        {Send<RoomComAPIFriendFieldPartyGetAll>(server), R"(GET player/field_party/member/get_all {"playerId":0})", Read<FieldPartyMemberResponseTypes::GetAll>()},
        {Send<FieldPartyAPISetAll>(server), R"(POST player/field_party/member/set_all {"fieldPartyMembers":null})", Read<FieldPartyMemberResponseTypes::SetAll>()},
        {Send<FieldPartyAPIRemoveAll>(server), R"(POST player/field_party/member/remove_all {"managedPartyMemberIds":null})", Read<FieldPartyMemberResponseTypes::RemoveAll>()},
        {Send<FieldPartyAPIChangeScheduleAll>(server), R"(POST player/field_party/member/change_schedule_all {"changeScheduleMembers":null})", Read<FieldPartyMemberResponseTypes::ChangescheduleAll>()},
        {Send<FieldPartyAPIItemUp>(server), R"(POST player/field_party/member/item_up {"managedPartyMemberId":0,"touchItemResultNo":0,"amount":0,"flag":0})", Read<FieldPartyMemberResponseTypes::Itemup>()},
        {Send<FieldPartyAPIGetScheduleAll>(server), R"(POST player/schedule/get_all {"managedCharacterIds":null})", Read<ScheduleResponseTypes::Schedulegetall>()},
        {Send<FieldPartyAPIAddAllNew>(server), R"(POST player/schedule/add_all {"members":null})", Read<ScheduleResponseTypes::Scheduleaddall>()},
        {Send<FieldPartyAPIItemUpNew>(server), R"(POST player/schedule/reap_drop {"managedPartyMemberId":0})", Read<ScheduleResponseTypes::Schedulereapdrop>()},
        {Send<RoomComAPISet>(server), R"(POST player/room/set {"managedRoomId":0,"floorId":0,"groupId":0,"arrangeData":null})", Read<RoomResponseTypes::Set>()},
        {Send<RoomComAPINewSet>(server), R"(POST player/room/set {"floorId":0,"groupId":0,"arrangeData":null})", Read<RoomResponseTypes::Set>()},
        {Send<RoomComAPIGetAll>(server), R"(GET player/room/get_all {"playerId":0})", Read<RoomResponseTypes::GetAll>()},
        {Send<RoomComAPIFriendGetAll>(server), R"(GET player/room/get_all {"playerId":0,"floorId":1})", Read<RoomResponseTypes::GetAll>()},
        {Send<RoomComAPIRemove>(server), R"(POST player/room/remove {"managedRoomId":0})", Read<RoomResponseTypes::Set>()},
        {Send<RoomComAPISetActiveRoom>(server), R"(POST player/room/active/set {"managedRoomId":0})", Read<RoomResponseTypes::Remove>()},
        {Send<RoomComAPIGetActiveRoom>(server), R"(GET player/room/active/get {})", Read<RoomResponseTypes::Getactiveroom>()},
        {Send<RoomComAPIObjAdd>(server), R"(POST player/room_object/add {"roomObjectId":null,"amount":null})", Read<RoomObjectResponseTypes::Add>()},
        {Send<RoomComAPIObjBuySet>(server), R"(POST player/room_object/buy_set {"roomObjectId":null,"amount":null,"managedRoomId":0,"floorId":0,"groupId":0,"arrangeData":null})", Read<RoomObjectResponseTypes::BuySet>()},
        {Send<RoomComAPIObjGetAll>(server), R"(GET player/room_object/get_all {})", Read<RoomObjectResponseTypes::GetAll>()},
        {Send<RoomComAPIObjRemove>(server), R"(POST player/room_object/remove {"managedRoomObjectId":0})", Read<RoomObjectResponseTypes::Remove>()},
        {Send<RoomComAPIObjSale>(server), R"(POST player/room_object/sale {"managedRoomObjectId":null})", Read<RoomObjectResponseTypes::Sale>()},
    };
    // clang-format on
    for (const auto& [outcome, sent, answer] : cases) {
        // Compares characters, not pointers, because the left side is a std::string.
        EXPECT_EQ(outcome.sent, sent);
        // Compares two addresses, which say little when printed, so the expected request is added
        // to the message to tell which row failed.
        EXPECT_EQ(outcome.answer, answer) << sent;
    }
}

// Covers what the table cannot: values other than the defaults, a list with an element, and a
// field of the answer read back in the callback.
TEST_F(FieldBuiltRequests, AFilledRequestSendsItsValues) {
    const auto buy = MakeRef<RoomComAPIObjBuySet>();
    buy->roomObjectId = "300012";
    buy->amount = "2";
    // Larger than 32 bits can hold (4294967295 at most). An id cut to 32 bits would arrive as
    // 705032705 and fail the comparison below.
    buy->managedRoomId = 5'000'000'001;
    buy->floorId = 1;
    // One untouched arrangement is enough to show the list's form: it is written as an array with
    // one object of zeros, where the empty list in the table is written as null.
    buy->arrangeData.push_back(MakeRef<WWWTypes::PlayerRoomArrangement>());
    server.Answer("player/room_object/buy_set", R"({"managedRoomObjectIds": "7,8"})");
    std::string ids;
    buy->SetCallback(Unowned([&](const Ref<INetComHandle>& done) {
        ids = done->GetResponse<RoomObjectResponseTypes::BuySet>()->managedRoomObjectIds;
    }));
    buy->CreateComParam();
    // Fatal here, since the comparisons below mean nothing if the request never ended.
    ASSERT_TRUE(RunUntil([&] { return buy->IsComEnd(); }));

    // The two texts keep their quotes although they hold digits, while the ids go out as bare
    // numbers. groupId was not set and still goes out, as 0.
    EXPECT_EQ(Json::Write(server.Last("player/room_object/buy_set")),
              R"({"roomObjectId":"300012","amount":"2","managedRoomId":5000000001,"floorId":1,"groupId":0,)"
              R"("arrangeData":[{"managedRoomObjectId":0,"roomObjectId":0,"roomNo":0,"x":0,"y":0,"dir":0}]})");
    EXPECT_EQ(ids, "7,8");
}

} // namespace
