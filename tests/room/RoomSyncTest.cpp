/*
 * Follows a room's set-up and later changes by the requests they send and by what they leave in
 * the player's data. The server's side is a small store of rooms and pieces, which a test can fill
 * before the set-up and read again afterwards. The set-up skips what the player's data already
 * holds, so the state of the town and the rooms beforehand decides which paths appear. Later steps
 * are measured from a request count taken just before them.
 */
#include "room/UserRoomData.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/chara/RoomFriendCharaManager.h"
#include "room/net/RoomComBuildScript.h"
#include "room/net/RoomNetComManager.h"
#include "room/net/RoomSetUpModules.h"
#include "support/ServedRoom.h"
#include "town/FieldFixture.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/field/map/FieldSceneLinks.h"

using testing::ElementsAre;

namespace {

constexpr int BG = 1200001;
constexpr int WALL = 1100001;
constexpr int FLOOR = 1000001;
constexpr int BED = 300001;
constexpr int CHAIR = 100001;
constexpr int64_t FRIEND_ID = 501;

class RoomSync : public FieldTest {
protected:
    bool SetUpRoom(int64_t playerId) {
        // The runner is kept so that a test can end it and set up again; what it loaded of the
        // player's own rooms outlives it.
        roomRunner = RoomNetComManager::SetUpManager(builder, playerId);
        return RunUntil([] { return RoomNetComManager::IsSetUp(); });
    }

    /// Ends the town's part of the set-up at once: the town is connected already.
    void ConnectTown() { player.GetUserTownData()->SetMngID(1); }

    // Leaves out the town's and other requests. The party member path has no "room" in it and is
    // let through by name, since it belongs to the set-up of a friend's room.
    std::vector<std::string> RoomPaths() const {
        std::vector<std::string> paths;
        for (const std::string& path : server.Paths()) {
            if (path.find("room") != std::string::npos || path.find("field_party/member/get") != std::string::npos) {
                paths.push_back(path);
            }
        }
        return paths;
    }

    Ref<UserRoomData> ActiveRoom(int64_t playerId) const {
        return UserRoomUtil::GetManageIDToUserRoomData(UserRoomUtil::GetActiveRoomMngID(playerId));
    }

    // Answers from its own lists of pieces, rooms and friends, so they have to be filled before
    // SetUpRoom; what the requests change can be read back from them.
    ServedRoom rooms{server};
    Handle<RoomNetComManager> roomRunner;
};

} // namespace

TEST_F(RoomSync, ANewPlayerOwnsTheDefaultsAndItsFirstRoomIsStoredThenMadeActive) {
    ConnectTown();
    ASSERT_TRUE(SetUpRoom(PLAYER_ID));
    // Three default pieces make three adds of one each, sent one after the other. As no room comes
    // back from the list, one is stored, and the last request makes that same room active by the
    // id it was stored under.
    EXPECT_THAT(RoomPaths(), ElementsAre("player/room_object/get_all", "player/room_object/add",
                                         "player/room_object/add", "player/room_object/add", "player/room/get_all",
                                         "player/room/set", "player/room/active/set"));
    EXPECT_EQ(server.Last("player/room_object/add")["amount"], "1");
    const auto room = ActiveRoom(PLAYER_ID);
    ASSERT_TRUE(room);
    ASSERT_EQ(Count(rooms.rooms), 1);
    EXPECT_EQ(room->MngID(), rooms.rooms[0].id);
    EXPECT_EQ(rooms.activeRoom, room->MngID());
    EXPECT_EQ(room->FloorID(), 1);
    // Each default piece stands in the room under the id the server gave it, and counts as used.
    std::vector<int> keys;
    for (const auto& placement : room->Placements()) {
        keys.push_back(placement->m_ObjectID);
        const auto owned = UserRoomUtil::GetAccessIDToUserRoomObjData(placement->m_ObjectID);
        ASSERT_TRUE(owned);
        EXPECT_TRUE(owned->GetMngIDState(placement->m_ManageID)->m_LinkUse);
        EXPECT_EQ(placement->m_RoomNo, UserRoomData::PlacementData::ROOM_WIDE);
    }
    EXPECT_THAT(keys, ElementsAre(BG, WALL, FLOOR));
    EXPECT_EQ(Count(rooms.rooms[0].arrangement), 3) << "the stored room carries the same pieces";
}

TEST_F(RoomSync, AKnownPlayersRoomsAreReadOnceAndALaterVisitAsksNothing) {
    ConnectTown();
    rooms.pieces = {{11, BG}, {12, WALL}, {13, FLOOR}, {14, CHAIR}};
    rooms.rooms = {{.id = 40,
                    .floorId = 1,
                    .arrangement = {{11, BG, -1}, {12, WALL, -1}, {13, FLOOR, -1}, {14, CHAIR, 0, 2, 3, 1}}}};
    ASSERT_TRUE(SetUpRoom(PLAYER_ID));
    // Reading the rooms fills the list: the active room is not asked for.
    EXPECT_THAT(RoomPaths(), ElementsAre("player/room_object/get_all", "player/room/get_all"));
    ASSERT_TRUE(ActiveRoom(PLAYER_ID));
    EXPECT_EQ(ActiveRoom(PLAYER_ID)->MngID(), 40);
    EXPECT_EQ(UserRoomUtil::GetUserRoomObjRemainNum(), 0);

    // Ends the runner but not what it read: the second set-up finds the rooms and pieces in the
    // player's data and sends nothing. The requests are counted after a frame, so that anything
    // the removal sets off is not taken for the second set-up's.
    roomRunner->DestroyComponentNow();
    RunFrames(1);
    const int sent = Count(server.Requests());
    ASSERT_TRUE(SetUpRoom(PLAYER_ID));
    EXPECT_EQ(Count(server.Requests()), sent);
}

TEST_F(RoomSync, TheSetUpConnectsWhatOfTheTownIsNotConnectedYetAfterTheRoom) {
    const auto reads = [](const std::vector<std::string>& paths, const char* path) {
        return std::ranges::find(paths, path) != paths.end();
    };
    const struct {
        bool facilitiesConnected;
        bool townConnected;
        bool readsFacilities;
        bool readsTown;
        const char* why;
    } cases[] = {
        {false, false, true, true, "a new player's town: its facilities, then the town"},
        {true, false, false, true, "the facilities are known, the town is not"},
        {true, true, false, false, "the town at hand: nothing of it"},
    };
    for (const auto& c : cases) {
        // Both states outlive the runner, so every case sets both of them; -1 is the id of a town
        // that is not connected yet.
        UserTownObjectData::SetConnect(c.facilitiesConnected);
        player.GetUserTownData()->SetMngID(c.townConnected ? 1 : -1);
        if (roomRunner) {
            roomRunner->DestroyComponentNow();
            RunFrames(1);
        }
        const int sent = Count(server.Requests());
        ASSERT_TRUE(SetUpRoom(PLAYER_ID)) << c.why;
        const auto paths = PathsFrom(sent);
        EXPECT_EQ(reads(paths, "player/town_facility/get_all"), c.readsFacilities) << c.why;
        EXPECT_EQ(reads(paths, "player/town/get_all"), c.readsTown) << c.why;
        EXPECT_TRUE(player.GetUserTownData()->IsSetUpConnect()) << c.why;
        // Only the first round stores a room and makes it active, so the order can be read from
        // its paths alone. The address comparison works because c is a reference into the array.
        if (&c == cases) {
            // A path that was not sent gives the list's size, so a missing active/set fails the
            // comparison below; that the facilities were read is already tested above.
            const auto at = [&](const char* path) { return std::ranges::find(paths, path) - paths.begin(); };
            EXPECT_LT(at("player/room/active/set"), at("player/town_facility/get_all")) << "the room's own go first";
        }
    }
}

TEST_F(RoomSync, AFriendsRoomSendsTwoRequestsAndLeavesWithTheRunner) {
    ConnectTown();
    rooms.friends = {{FRIEND_ID, {{.id = 80, .floorId = 0, .arrangement = {{91, CHAIR, 0, 1, 1, 0}}}}, {10100}}};
    ASSERT_TRUE(SetUpRoom(FRIEND_ID));
    EXPECT_THAT(server.Paths(), ElementsAre("player/room/get_all", "player/field_party/member/get_all"));
    EXPECT_EQ(server.Last("player/room/get_all")["playerId"], FRIEND_ID);
    EXPECT_EQ(server.Last("player/room/get_all")["floorId"], 1);
    const auto room = ActiveRoom(FRIEND_ID);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->FloorID(), 1) << "a floor below 1 reads as the first";
    EXPECT_FALSE(player.GetUserRoomListData()->GetPlayerRoomList(PLAYER_ID)) << "the player's own rooms stay unread";
    const auto io = builder->GetComponent<RoomFriendFieldCharaIO>();
    ASSERT_TRUE(io && io->m_ListUp);
    EXPECT_EQ(io->m_ListUp->GetRoomInCharaNum(), 1);

    // Unlike the player's own rooms, a friend's list goes when the runner is destroyed, so nothing
    // of the visit stays among the rooms.
    roomRunner->DestroyComponentNow();
    RunFrames(1);
    EXPECT_FALSE(player.GetUserRoomListData()->GetPlayerRoomList(FRIEND_ID));
}

TEST_F(RoomSync, OpeningTheSubRoomAddsItsDefaultsAtOnceAndStoresItsRoom) {
    ConnectTown();
    ASSERT_TRUE(SetUpRoom(PLAYER_ID));
    const int sent = Count(server.Requests());
    FieldSceneLinks::PlayRoomUnlockDefault(ToInt(eDefCheckUpType::RoomLevel));
    ASSERT_TRUE(RunUntil([&] { return UserRoomUtil::IsHaveSubRoom(PLAYER_ID); }));
    // The sub-room can be there on the device before the request that stores it has gone out, so
    // the extra frames give that request its time.
    RunFrames(6);
    const std::vector<std::string> after = PathsFrom(sent);
    // One add carries the whole set, unlike the first room's separate request for each piece, and
    // no active/set follows it.
    EXPECT_THAT(after, ElementsAre("player/room_object/add", "player/room/set"));
    // The two beds share their key, counted twice; the ids go to the keys in the order of the counts.
    EXPECT_EQ(server.Last("player/room_object/add")["roomObjectId"], fmt::format("{},{},{},{}", BG, WALL, FLOOR, BED));
    EXPECT_EQ(server.Last("player/room_object/add")["amount"], "1,1,1,2");
    const auto beds = UserRoomUtil::GetAccessIDToUserRoomObjData(BED);
    ASSERT_TRUE(beds);
    EXPECT_EQ(beds->RawHaveNum(), 2);
    EXPECT_EQ(server.Last("player/room/set")["floorId"], 2);
    // Four keys but five pieces, as each bed has its own entry in the arrangement; index 3 below
    // is the first bed, after BG, WALL and FLOOR.
    EXPECT_EQ(server.Last("player/room/set")["arrangeData"].Items().size(), 5u);
    EXPECT_EQ(rooms.rooms.size(), 2u);
    EXPECT_EQ(rooms.rooms[1].arrangement[3].roomNo, 1) << "a bed stands on the sleep floor";
}

TEST_F(RoomSync, TheBuildScriptSendsItsCommandsInTurnEachOnTheAnswerOfTheOneBefore) {
    ConnectTown();
    // The chair is owned but stands nowhere in the room, so selling it leaves the three placed
    // pieces to be sent afterwards.
    rooms.pieces = {{11, BG}, {12, WALL}, {13, FLOOR}, {14, CHAIR}};
    rooms.rooms = {{.id = 40, .arrangement = {{11, BG, -1}, {12, WALL, -1}, {13, FLOOR, -1}}}};
    ASSERT_TRUE(SetUpRoom(PLAYER_ID));
    const int sent = Count(server.Requests());

    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        return Unowned([&heard, what](const Ref<IFldNetComModule>&) { heard.push_back(what); });
    };
    const auto script = MakeRef<RoomComBuildScript>(40);
    script->SetManageID(14);
    script->StackSendCmd(RoomComBuildScript::eCmd::SaleObject, 14, 0, note("sold"));
    script->StackSendCmd(RoomComBuildScript::eCmd::ChangePlacement, 0, 0, note("placed"));
    // Sends nothing and just runs its callback in its turn, which is why three notes go with two
    // requests.
    script->StackSendCmd(RoomComBuildScript::eCmd::CallEvt, 0, 0, note("called"));
    script->PlaySend();
    const auto empty = MakeRef<RoomComBuildScript>(40);
    empty->PlaySend();
    RunFrames(2);
    EXPECT_EQ(empty->Step(), RoomComBuildScript::eStep::End) << "a module with no command ends at once";
    ASSERT_TRUE(RunUntil([&] { return script->Step() == RoomComBuildScript::eStep::End; }));
    EXPECT_THAT(heard, ElementsAre("sold", "placed", "called"));
    const std::vector<std::string> after = PathsFrom(sent);
    EXPECT_THAT(after, ElementsAre("player/room_object/sale", "player/room/set"));
    EXPECT_EQ(server.Last("player/room_object/sale")["managedRoomObjectId"], "14");
    EXPECT_FALSE(UserRoomUtil::GetAccessIDToUserRoomObjData(CHAIR)) << "the last piece of a kind takes its record";
    EXPECT_EQ(server.Last("player/room/set")["managedRoomId"], 40);
    EXPECT_EQ(server.Last("player/room/set")["arrangeData"].Items().size(), 3u);
}

TEST_F(RoomSync, DeletingEverythingRemovesEachRoomThenEachPieceAndLeavesTheDeviceAsItIs) {
    ConnectTown();
    rooms.pieces = {{11, BG}, {12, WALL}, {13, FLOOR}};
    rooms.rooms = {{.id = 40, .arrangement = {{11, BG, -1}, {12, WALL, -1}, {13, FLOOR, -1}}}, {.id = 41}};
    ASSERT_TRUE(SetUpRoom(PLAYER_ID));
    // These answers do not touch the store, so its rooms and pieces stay there until the test
    // clears them by hand before the second run.
    server.Answer("player/room/remove");
    server.Answer("player/room_object/remove");
    const auto deleteAll = [&] {
        const int sent = Count(server.Requests());
        // What to delete is read from the server and not taken from the player's data, as the
        // second run shows: the device still holds the room and its three pieces, yet empty lists
        // from the server lead to no removal, and the module still reaches its end.
        const auto module = MakeRef<RoomComAllDelete>();
        module->PlaySend();
        EXPECT_TRUE(RunUntil([&] { return module->Step() == RoomComAllDelete::eStep::End; }));
        return PathsFrom(sent);
    };

    EXPECT_THAT(deleteAll(), ElementsAre("player/room/get_all", "player/room/remove", "player/room/remove",
                                         "player/room_object/get_all", "player/room_object/remove",
                                         "player/room_object/remove", "player/room_object/remove"));
    EXPECT_EQ(server.Last("player/room/get_all")["playerId"], PLAYER_ID);
    // Removals follow the order of the lists, so the last ones name room 41 and piece 13.
    EXPECT_EQ(server.Last("player/room/remove")["managedRoomId"], 41);
    EXPECT_EQ(server.Last("player/room_object/remove")["managedRoomObjectId"], 13);
    ASSERT_TRUE(ActiveRoom(PLAYER_ID));
    EXPECT_EQ(ActiveRoom(PLAYER_ID)->GetPlacementNum(), 3);
    EXPECT_TRUE(UserRoomUtil::GetAccessIDToUserRoomObjData(BG));

    rooms.rooms.clear();
    rooms.pieces.clear();
    EXPECT_THAT(deleteAll(), ElementsAre("player/room/get_all", "player/room_object/get_all"));
}

TEST_F(RoomSync, AScriptedPurchaseSendsTheKeyAndCountAsTextsWithTheRoomAndGivesTheIdsToTheRecord) {
    ConnectTown();
    rooms.pieces = {{11, BG}, {12, WALL}, {13, FLOOR}};
    rooms.rooms = {{.id = 40, .arrangement = {{11, BG, -1}, {12, WALL, -1}, {13, FLOOR, -1}}}};
    ASSERT_TRUE(SetUpRoom(PLAYER_ID));
    // Used once, for the purchase: two usable ids and a part that is no number. The record counts
    // 2, so the x makes no piece, and the script keeps 72.
    server.AnswerOnce("player/room_object/buy_set", R"({"managedRoomObjectIds": "71,x,72", "player": {"gold": 40}})");
    const auto script = MakeRef<RoomComBuildScript>(40);
    script->StackSendCmd(RoomComBuildScript::eCmd::BuySetObj, CHAIR, 2, {});
    // Stores the room once the purchase has been answered; the player/room/set expected for room
    // 40 further down comes from here.
    script->StackSendCmd(RoomComBuildScript::eCmd::AddBuildIn, 0, 0, {});
    script->PlaySend();
    ASSERT_TRUE(RunUntil([&] { return script->Step() == RoomComBuildScript::eStep::End; }));
    // The key and the amount go as texts, the room's id and floor as numbers. The arrangement is
    // the room as it stands, three pieces without the new chairs.
    const Value bought = server.Last("player/room_object/buy_set");
    EXPECT_EQ(bought["roomObjectId"], "100001");
    EXPECT_EQ(bought["amount"], "2");
    EXPECT_EQ(bought["managedRoomId"], 40);
    EXPECT_EQ(bought["floorId"], 1);
    EXPECT_EQ(bought["arrangeData"].Items().size(), 3u);
    EXPECT_TRUE(script->IsCreateObj());
    EXPECT_EQ(script->ManageID(), 72) << "the last id read";
    const auto chairs = UserRoomUtil::GetAccessIDToUserRoomObjData(CHAIR);
    ASSERT_TRUE(chairs) << "a first purchase makes the record";
    EXPECT_EQ(chairs->RawHaveNum(), 2);
    EXPECT_EQ(player.GetUserData()->Gold(), 40);
    EXPECT_EQ(server.Last("player/room/set")["managedRoomId"], 40);

    // A purchase stacked without its room sends nothing and never moves on.
    const int sent = Count(server.Requests());
    const auto stuck = MakeRef<RoomComBuildScript>(40);
    stuck->StackSendCmd(RoomComBuildScript::eCmd::BuyObj, CHAIR, 1, {});
    // Would send player/room/set if the script ever got past the purchase, so the unchanged count
    // shows that neither command went out.
    stuck->StackSendCmd(RoomComBuildScript::eCmd::ChangePlacement, 0, 0, {});
    stuck->PlaySend();
    RunFrames(10);
    EXPECT_EQ(stuck->Step(), RoomComBuildScript::eStep::ComCheck);
    EXPECT_EQ(Count(server.Requests()), sent);
}
