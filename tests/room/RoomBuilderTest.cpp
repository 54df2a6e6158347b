#include "room/builder/RoomBuilder.h"

#include <set>

#include "assets/InstalledBundle.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "net/AnswerReader.h"
#include "platform/device/ReadTally.h"
#include "platform/scene/World.h"
#include "room/RoomUtility.h"
#include "room/UserRoomData.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/event/RoomEventCommands.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectModel.h"
#include "room/scene/IRoomScene.h"
#include "room/scene/IRoomServices.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/FrameWatch.h"
#include "support/GameRoot.h"
#include "support/ProcessCosts.h"
#include "support/ScriptedServer.h"
#include "support/WorldTest.h"
#include "town/ScheduleTimeUtil.h"
#include "town/field/net/IFldNetComManager.h"

namespace {

using CharacterDefine::eDir;
using C = eRoomObjectCategory;

// A ceiling for waits on loading and not a duration: a wait ends as soon as its condition holds.
constexpr int LOAD_FRAMES = 3000;

// Packs category and id into one number. Category 2 with id 1 gives 200001, and two pieces stay
// distinct as long as ids are below 100000.
int Key(C category, int id) {
    return ToInt(category) * 100000 + id;
}

/// The room scene's network, field map and event commands, as a test plays them.
class Services : public IRoomServices {
public:
    // Registers itself for as long as it lives. The destructor clears the entry, so that no
    // pointer to a destroyed object stays behind for the next test.
    Services() { IRoomServices::Set(this); }
    ~Services() { IRoomServices::Set(nullptr); }

    void SetUpNetwork(const Handle<Node>&, int64_t) override {}
    bool IsNetworkSetUp() const override { return true; }
    // Notes the command and answers within the same call. A test can therefore read the state
    // after an answer without running a frame.
    void SendRoomCommand(int64_t, eRoomCmd cmd, int64_t, Callback<> done) override {
        sent.push_back(cmd);
        done();
    }
    void CheckWakeUpObject(const Handle<Node>&) override {}
    bool IsFieldSetUp() const override { return true; }
    void ReleaseFieldStore() override {}
    void StartCharaTables() override {}
    bool IsCharaTablesSetUp() const override { return true; }
    void ReleaseCharaTables() override {}

    std::vector<eRoomCmd> sent;
};

/// A room with nobody in it.
class NoCharas : public IRoomCharaManager {
    COMPONENT(NoCharas, IRoomCharaManager);

public:
    // The state queries answer that the work is done, so neither building nor taking down a room
    // waits for characters.
    bool IsAcitveResource() const override { return true; }
    void SetUpRoomCharacter() override {}
    bool IsBuild() const override { return true; }
    void ResetState() override { ++resets; }
    void AbortAllCharaObjEventMode(Vector2, Vector2) override { ++aborts; }
    void RefreshCharaCall() override { ++refreshes; }
    void DeleteChara() override {}
    bool IsCompleteDestory() const override { return true; }
    void BackLinkManager() override {}
    int resets = 0;
    int aborts = 0;
    int refreshes = 0;
};

/// Carries the requests of the room's event commands, as the room scene's runner does once it is set up.
class EventRunner : public IFldNetComManager {
    COMPONENT(EventRunner, IFldNetComManager);

    // Both halves of the request handling run each frame. Without a runner in the world, a test
    // would see no room request reach the scripted server.
    void Update() override {
        UpCom();
        UpModule();
    }
};

// Stands for the interface over the room. A test covers the room by setting uncovered to false,
// and the count shows how often the builder asked. The count is mutable because the probe is a
// const call.
class Screen : public IRoomUI {
public:
    bool CheckRaycast() const override {
        ++raycasts;
        return uncovered;
    }
    bool uncovered = true;
    mutable int raycasts = 0;
};

// Plays the scene that owns the builder. A purchase is not answered here: its callback is kept in
// pending until the test calls it, which allows the state between request and answer to be
// checked.
class Scene : public IRoomScene {
public:
    bool IsIdleStep() const override { return true; }
    IRoomUI* RoomUI() const override { return screen; }
    bool IsBuyStep() const override { return buying; }
    int editingObjNum() const override { return placed; }
    int editingObjMax() const override { return batch; }
    void AddEditingObjNum() override { ++placed; }
    void OnResultBuy() override { ++results; }
    void MarkShopRefresh() override { ++refreshes; }
    void RequestBuySet(C, int, int, BuyResult callback, RoomBuilder&) override { pending = std::move(callback); }

    bool buying = false;
    int placed = 0;
    int batch = 1;
    int results = 0;
    int refreshes = 0;
    BuyResult pending;
    IRoomUI* screen = nullptr;
};

class RoomBuilding : public testing::Test {
protected:
    RoomBuilding() {
        StartGameRoot();
        // The builder gets its character manager through this hook. It is static, so the
        // destructor has to take it out again, or a later test would also get a room without
        // people.
        IRoomCharaManager::SetLinkUp([](const Handle<Node>& node, RoomBuilderBase&, int64_t, bool) {
            return Handle<IRoomCharaManager>(node->AddComponent<NoCharas>());
        });
        player = UserDataManager::Current().GetUserData()->ID();
        scene.screen = &screen;
    }
    ~RoomBuilding() override { IRoomCharaManager::SetLinkUp({}); }

    /// The player's room on floor id `floorID`, with its pictures and these pieces.
    Ref<UserRoomData> Room(int floorID, std::vector<UserRoomData::PlacementData> pieces, int64_t owner = -1) {
        auto room = MakeRef<UserRoomData>();
        // The scripted answers to storing a room carry the same id, 900.
        room->SetMngID(900);
        room->SetFloorID(floorID);
        room->SetPlayerID(owner == -1 ? player : owner);
        // Each piece is copied into an object of its own, so the list a test passed in does not
        // change when the room does.
        for (auto piece : pieces) {
            room->AddPlacement(MakeRef<UserRoomData::PlacementData>(piece));
        }
        UserDataManager::Current().GetUserRoomListData()->CheckEntryFloor(owner == -1 ? player : owner, 1, room);
        return room;
    }

    // The room number picks the floor the piece belongs to: 0 for the first and 1 for the second.
    // With -1 the piece is in the record but stands on no floor, as the wall, floor and background
    // do.
    static UserRoomData::PlacementData Piece(C category, int id, int x, int y, int64_t mngID, int roomNo = 0) {
        return {.m_X = x,
                .m_Y = y,
                .m_Dir = eDir::L,
                .m_ManageID = mngID,
                .m_RoomNo = roomNo,
                .m_ObjectID = Key(category, id)};
    }

    // The three pictures come first in a record and use the ids 1 to 3. Tests number their other
    // pieces from 10 up and count these three in when they check the length of a record.
    static std::vector<UserRoomData::PlacementData> Pictures() {
        return {Piece(C::Background, 1, 0, 0, 1, -1), Piece(C::Floor, 1, 0, 0, 2, -1), Piece(C::Wall, 1, 0, 0, 3, -1)};
    }

    // Adds to what the player already owns. The pieces count as stock until a test locks their ids
    // as placed.
    void Own(C category, int id, std::vector<int64_t> mngIDs) {
        auto owned = MakeRef<UserRoomObjectData>(category, id);
        for (const int64_t mngID : mngIDs) {
            owned->SetServerData(mngID, Key(category, id));
        }
        auto list = UserDataManager::Current().UserRoomObjDatas();
        list.push_back(owned);
        UserDataManager::Current().SetUserRoomObjDatas(list);
    }

    /// `eachFrame` sees the builder after each frame of its preparation.
    Handle<RoomBuilder> Build(int64_t who = -1, const std::function<void(const RoomBuilder&)>& eachFrame = {}) {
        const auto node = Node::Create("RoomBuilder");
        const auto builder = node->AddComponent<RoomBuilder>();
        // Room 1 has a single floor of 8 by 8. Room 2 has the same floor and a sleep floor of 6 by
        // 4, so its two entries share an id and together make two floors.
        builder->m_FloorCategory = {
            {.m_RoomID = 1, .m_Type = RoomFloorCateory::eCategory::Main, .m_SizeX = 8, .m_SizeY = 8, .m_SizeZ = 3},
            {.m_RoomID = 2, .m_Type = RoomFloorCateory::eCategory::Main, .m_SizeX = 8, .m_SizeY = 8, .m_SizeZ = 3},
            {.m_RoomID = 2,
             .m_Type = RoomFloorCateory::eCategory::Sleep,
             .m_PosX = 6,
             .m_PosY = -2,
             .m_SizeX = 6,
             .m_SizeY = 4,
             .m_SizeZ = 3}};
        builder->Initialize();
        builder->SetOwner(&scene);
        // The second call comes while the first preparation is still running and must be turned
        // down, or the room would be started twice.
        EXPECT_TRUE(builder->Prepare(who == -1 ? player : who, false));
        EXPECT_FALSE(builder->Prepare(who == -1 ? player : who, false));
        EXPECT_TRUE(RunUntil(
            [&] {
                // Called from inside the wait, so the caller also sees the steps between and not
                // just the finished room.
                if (eachFrame) {
                    eachFrame(*builder);
                }
                return builder->Mode() == RoomBuilder::eMode::Main;
            },
            LOAD_FRAMES))
            << "stuck in step " << ToInt(builder->Mode());
        return builder;
    }

    int64_t player = -1;
    Services services;
    Screen screen;
    Scene scene;
};

TEST_F(RoomBuilding, ARoomIsBuiltFromItsRecordAndItsPiecesTakeTheirCells) {
    auto pieces = Pictures();
    pieces.push_back(Piece(C::Desk, 1, 2, 2, 10));
    // Given a direction other than the usual one further down, to show that building resets it for
    // this category.
    pieces.push_back(Piece(C::Screen, 1, 5, 5, 11));
    pieces.back().m_Dir = eDir::R;
    pieces.push_back(Piece(C::Chair, 1, 0, 0, 12, -1)); // kept in the record, not in the room
    Room(1, pieces);
    const auto builder = Build();
    ASSERT_EQ(builder->ActiveObjects().size(), 2u);
    EXPECT_EQ(builder->ActiveObjects()[1]->GetDir(), eDir::L); // a screen is never turned
    const auto& grid = *builder->GetGridStatus(0);
    // The grid is indexed by x first. The desk at (2, 2) is two cells wide and so also takes (3,
    // 2).
    EXPECT_EQ(grid.GetGridMap()[2][2], RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(grid.GetGridMap()[3][2], RoomDefine::GRID_STATUS_ANY);
    // The 64 cells of the floor lose two to the desk and two to the screen. The chair takes none,
    // as it stands on no floor.
    EXPECT_EQ(grid.m_MoveFreeSpaceNum, 64 - 2 - 2);
    EXPECT_TRUE(builder->GetBG());
    EXPECT_TRUE(builder->IsBuilt());
    EXPECT_EQ(builder->GetFloorNum(), 1);
}

TEST_F(RoomBuilding, AnUnknownFloorIdAndAMissingWallStillGiveARoom) {
    CapturedLog log;
    auto pieces = std::vector<UserRoomData::PlacementData>{Piece(C::Background, 1, 0, 0, 1, -1)};
    pieces.push_back(Piece(C::Desk, 1, 1, 1, 10));
    // It shares the cell (1, 1) with the desk but names another floor, so what keeps it out is the
    // missing floor and not the cell.
    pieces.push_back(Piece(C::Bedding, 1, 1, 1, 13, 1)); // on a sleep floor this room does not have
    const auto room = Room(77, pieces);
    const auto builder = Build();
    EXPECT_EQ(builder->GetFloorNum(), 1);
    EXPECT_TRUE(builder->GetFloorManager(0)->GetWall());
    EXPECT_EQ(builder->ActiveObjects().size(), 1u);
    // The piece that could not be shown stays in the record. Dropping it would lose it for the
    // player the next time the room is stored.
    EXPECT_EQ(room->GetPlacementNum(), 3);
    EXPECT_TRUE(log.Has("no layout for floor id 77"));
    EXPECT_TRUE(log.Has("no Wall placed"));
    EXPECT_TRUE(log.Has("on floor 1"));
}

TEST_F(RoomBuilding, TwoFloorsWidenTheRoomAndEachHasItsGrid) {
    auto pieces = Pictures();
    pieces.push_back(Piece(C::Bedding, 1, 1, 1, 13, 1));
    Room(2, pieces);
    const auto builder = Build();
    ASSERT_EQ(builder->GetFloorNum(), 2);
    // Width 6 comes from the second layout entry of this room, which shows that the sleep floor
    // has a grid of its own size.
    EXPECT_EQ(builder->GetGridStatus(1)->SizeX(), 6);
    EXPECT_EQ(builder->ActiveObjects().size(), 1u);
    EXPECT_EQ(builder->GetGridStatus(1)->GetGridMap()[1][1], RoomDefine::GRID_STATUS_ANY);
}

TEST_F(RoomBuilding, AtSixInTheEveningEveryNightPieceIsSwapped) {
    // The day clock is marked each frame by the field map; here by the test.
    GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, 17, 59, 50));
    ScheduleTimeUtil::SetMarkingTime();
    auto pieces = Pictures();
    // Filled in rows of eight: lamp 29, the last one, stands at column 5 in row 3, so no two lamps
    // share a cell.
    for (int i = 0; i < 30; ++i) {
        pieces.push_back(Piece(C::Appliances, 1, i % 8, i / 8, 100 + i));
    }
    Room(1, pieces);
    const auto builder = Build();
    // Building takes time, and the clock may run on with it. This makes sure that six o'clock has
    // not passed yet, as the checks below depend on seeing the change happen.
    ASSERT_EQ(ScheduleTimeUtil::GetManageUnixTime().Hour(), 17) << ScheduleTimeUtil::GetManageUnixTime().ToIso8601();
    EXPECT_EQ(builder->GetTimeCategory(), 0);
    // Within an hour already looked at, the screen is not probed: its ray cast walks every canvas.
    screen.raycasts = 0;
    RunFrames(10);
    EXPECT_EQ(screen.raycasts, 0);
    // A window over the room holds the swap back, and the screen is probed again each frame until it is uncovered.
    screen.uncovered = false;
    GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, 18, 0, 5));
    ScheduleTimeUtil::SetMarkingTime();
    RunFrames(10);
    EXPECT_EQ(builder->GetTimeCategory(), 0);
    // One probe for each of the ten frames: a swap that is held back is tried again and not
    // forgotten.
    EXPECT_EQ(screen.raycasts, 10);
    screen.uncovered = true;
    CapturedLog log; // 30 swaps are more than the queue was made for
    EXPECT_TRUE(RunUntil(
        [&] {
            ScheduleTimeUtil::SetMarkingTime();
            return builder->GetTimeCategory() == 1;
        },
        30 * 60))
        << ScheduleTimeUtil::GetManageUnixTime().ToIso8601();
    // The swaps wait in the queue while their new models load.
    std::map<eRoomRequest, int> events;
    // Counted before any more frames run, while the commands are still in the queue. Once a swap
    // ends, it leaves the queue and could no longer be counted.
    for (int i = 0; i < builder->EventQue().GetComCommandNum(); ++i) {
        ++events[builder->EventQue().GetComCommand(i)->m_Type];
    }
    EXPECT_TRUE(log.Has("21 event commands"));
    EXPECT_EQ(events[eRoomRequest::ChangeModel], 30);
    EXPECT_EQ(events[eRoomRequest::ChangeWall], 1); // the wall has a night look; the floor has none
    EXPECT_EQ(events[eRoomRequest::ChangeFloor], 0);
    EXPECT_TRUE(RunUntil([&] { return builder->EventQue().GetComCommandNum() == 0; }, 600)) << "every swap ends";
    EXPECT_EQ(Count(builder->ActiveObjects()), 30) << "each night piece stands in the place of its day one";
}

TEST_F(RoomBuilding, TheRoomIsBuiltAtNightBeforeSixAndTurnsToDayAtSixInTheMorning) {
    // Sets the hour and marks it in one go, since the builder reads the marked time and not the
    // server's.
    const auto at = [](int hour, int minute, int second) {
        GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, hour, minute, second));
        ScheduleTimeUtil::SetMarkingTime();
    };
    // Ten seconds before the change to day, so the room has to be built with the night category.
    at(5, 59, 50);
    auto pieces = Pictures();
    pieces.push_back(Piece(C::Appliances, 1, 2, 2, 100));
    Room(1, pieces);
    const auto builder = Build();
    EXPECT_EQ(builder->GetTimeCategory(), 1);
    const auto swapsQueued = [&] { return builder->EventQue().GetComCommandNum(); };
    // The queue must be empty before the morning comes, or leftover night swaps would be counted
    // among the day ones below.
    EXPECT_TRUE(RunUntil([&] { return swapsQueued() == 0; }, 600)) << "the night look is put up as the room is built";

    at(6, 0, 5);
    EXPECT_TRUE(RunUntil([&] { return builder->GetTimeCategory() == 0; }, 30));
    std::map<eRoomRequest, int> events;
    for (int i = 0; i < swapsQueued(); ++i) {
        ++events[builder->EventQue().GetComCommand(i)->m_Type];
    }
    // The whole map is compared, so a swap of any other kind, such as one for the floor, would
    // fail here too.
    EXPECT_EQ(events, (std::map<eRoomRequest, int>{
                          {eRoomRequest::ChangeModel, 1}, {eRoomRequest::ChangeWall, 1}, {eRoomRequest::ChangeBG, 1}}))
        << "the day looks of the lamp, the wall and the background";
    EXPECT_TRUE(RunUntil([&] { return swapsQueued() == 0; }, 600));
    // A new hour of the day changes nothing.
    at(7, 0, 5);
    // The hour has changed but the time category has not, so no swaps may be queued.
    RunFrames(10);
    EXPECT_EQ(builder->GetTimeCategory(), 0);
    EXPECT_EQ(swapsQueued(), 0);
}

// A record as long as the rooms' answer lets through, of lamps that the game did not place: half on a sleep floor
// that the room does not have, the rest past what its floor holds. Neither leaving them out nor the fall of night,
// which swaps the look of every piece shown, keeps a frame waiting: no frame builds or starts swapping more than its
// share of pieces, and the room is stored once.
TEST_F(RoomBuilding, ARecordAtTheAnswersBoundIsBuiltAndTurnsToNightInShortFrames) {
    ScriptedServer server;
    server.Answer("player/room/set", R"({"managedRoomId": 900})");
    const auto runner = Node::Create("Runner")->AddComponent<EventRunner>();
    // Woken by hand before the room is built, so that the runner is ready when the first request
    // comes.
    runner->AwakeCom();
    // A placed piece is its object and six values.
    const int lamps = int(AnswerReader::MaxValuesFor("player/room/get_all") / 7);
    GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, 17, 59, 50));
    ScheduleTimeUtil::SetMarkingTime();
    auto pieces = Pictures();
    for (int i = 0; i < lamps; ++i) {
        // The row wraps after 64 lamps, so cells repeat and the record asks for more than a floor
        // can hold. The last value alternates between floor 0 and floor 1, and floor 1 does not
        // exist in this room.
        pieces.push_back(Piece(C::Appliances, 1, i % 8, i / 8 % 8, 100 + i, i % 2));
    }
    const auto room = Room(1, pieces);
    // Counted rather than timed: the pieces that take their model in one frame.
    int ready = 0;
    int mostBuiltAtOnce = 0;
    const Handle<RoomBuilder> builder = Build(-1, [&](const RoomBuilder& building) {
        // Counts all pieces that have their model by now. Taking off the count of the frame before
        // leaves those that were finished in this frame: 30 after 22 would be 8.
        const int now = int(std::ranges::count_if(building.ActiveObjects(),
                                                  [](const auto& piece) { return piece && piece->IsAvailable(); }));
        mostBuiltAtOnce = std::max(mostBuiltAtOnce, now - ready);
        ready = now;
    });
    EXPECT_LE(mostBuiltAtOnce, RoomBuilder::PIECES_PER_FRAME) << "building";
    // The builder's own bound for the floor gives the expected number. The record keeps the full
    // length, with the lamps and the three pictures.
    const int shown = builder->MostPiecesOn(0);
    ASSERT_EQ(Count(builder->ActiveObjects()), shown);
    EXPECT_EQ(room->GetPlacementNum(), lamps + 3);
    std::vector<int64_t> daytime;
    // The ids are noted before night falls, as the swaps replace the objects in this list.
    for (const auto& piece : builder->ActiveObjects()) {
        daytime.push_back(piece->ManageID());
    }

    const CapturedLog log; // the swaps are more than the queue was made for
    GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, 18, 0, 5));
    int64_t growth = 0;
    // Counted rather than timed: the swaps that start in one frame, and the sends.
    std::set<const IRoomEventCommand*> started;
    std::vector<int64_t> order;
    int mostAtOnce = 0;
    {
        const PeakMemory memory;
        EXPECT_TRUE(RunUntil(
            [&] {
                ScheduleTimeUtil::SetMarkingTime();
                int now = 0;
                for (int i = 0; i < builder->EventQue().GetComCommandNum(); ++i) {
                    const auto* cmd = builder->EventQue().GetComCommand(i).Get();
                    // A step above 0 means the swap has begun. The set lets a command count in the
                    // frame it is first seen running and not again while it goes on.
                    if (const auto* swap = dynamic_cast<const RoomComModelChange*>(cmd);
                        swap && swap->m_Step > 0 && started.insert(cmd).second) {
                        order.push_back(swap->m_ManageID);
                        ++now;
                    }
                }
                mostAtOnce = std::max(mostAtOnce, now);
                // Both conditions are needed: the category changes when the swaps are queued, long
                // before the last of them ends.
                return builder->GetTimeCategory() == 1 && builder->EventQue().GetComCommandNum() == 0;
            },
            LOAD_FRAMES));
        growth = memory.GrowthBytes();
    }
    // The runner must be idle before the sends are counted, or a request still on its way would be
    // missed.
    EXPECT_TRUE(RunUntil([&] { return runner->GetNetComModule() == 0 && runner->GetNetComHandle() == 0; }));
    EXPECT_LE(mostAtOnce, RoomBuilder::PIECES_PER_FRAME);
    EXPECT_TRUE(WithinTheGrowth(growth));
    EXPECT_EQ(order, daytime) << "each lamp shown is swapped, in the record's order";
    EXPECT_EQ(server.CountOf("player/room/set"), 1) << "the room, which the swaps leave as it was, is stored once";
    ASSERT_EQ(Count(builder->ActiveObjects()), shown);
    for (const auto& piece : builder->ActiveObjects()) {
        // Sub key 1 marks the night look. Checking each piece shows that none kept its day model
        // when the swaps were spread over many frames.
        EXPECT_EQ(piece.As<RoomObjectModel>()->SubKeyID(), 1) << piece->ManageID() << " shows its night look";
    }
}

// A room as long as the rooms' answer lets through is stored, as each piece moved stores it: the request that carries
// its whole arrangement is written on a worker, and the frame that sends it only copies the record.
TEST_F(RoomBuilding, ARoomAtTheAnswersBoundIsStoredInShortFrames) {
    ScriptedServer server;
    server.Answer("player/room/set", R"({"managedRoomId": 900})");
    const auto runner = Node::Create("Runner")->AddComponent<EventRunner>();
    runner->AwakeCom();
    const int lamps = int(AnswerReader::MaxValuesFor("player/room/get_all") / 7);
    auto pieces = Pictures();
    for (int i = 0; i < lamps; ++i) {
        // The same arrangement as a record at its bound elsewhere in these tests: half the lamps
        // name a missing floor, yet they belong to the record and must be sent with it.
        pieces.push_back(Piece(C::Appliances, 1, i % 8, i / 8 % 8, 100 + i, i % 2));
    }
    Room(1, pieces);
    const auto builder = Build();
    std::chrono::nanoseconds storing{};
    std::chrono::nanoseconds written{};
    int64_t growth = 0;
    {
        const PeakMemory memory;
        // The tally keeps running from test to test, so the starting value is taken off at the
        // end.
        const auto inWorkersPlaces = Files::TimeInWorkersPlaces();
        const FrameWatch frames;
        // Called directly, without moving a piece, so that the measured frames hold the storing
        // and little else.
        SendRoomArrangement(*builder);
        EXPECT_TRUE(RunUntil([&] {
            return server.CountOf("player/room/set") == 1 && runner->GetNetComModule() == 0 &&
                   runner->GetNetComHandle() == 0;
        }));
        storing = frames.Worst();
        written = Files::TimeInWorkersPlaces() - inWorkersPlaces;
        growth = memory.GrowthBytes();
    }
    EXPECT_TRUE(WithinTheGrowth(growth));
    // The writing, which lockstep runs in a worker's place, is several times what the frame keeps, its copy of the
    // record: two costs measured side by side, which a loaded machine and the sanitizers leave apart.
    EXPECT_LT(storing * 2, written) << "the request was written in the frame";
    EXPECT_EQ(server.Last("player/room/set")["arrangeData"].Items().size(), size_t(lamps + 3));
    // The three pictures fill places 0 to 2, so place 3 holds the first lamp, which has the id
    // 100. This shows that the order of the record survives the writing.
    EXPECT_EQ(server.Last("player/room/set")["arrangeData"].At(3)["managedRoomObjectId"], 100);
}

TEST_F(RoomBuilding, APieceTouchedBeforeItsSwapBeginsIsSwappedWhereItWasLetGo) {
    ScriptedServer server;
    server.Answer("player/room/set", R"({"managedRoomId": 900})");
    Node::Create("Runner")->AddComponent<EventRunner>()->AwakeCom();
    GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, 17, 59, 50));
    ScheduleTimeUtil::SetMarkingTime();
    // More lamps than start their swaps at once; the last two are touched, with cells free at the end of the row.
    const int lamps = RoomBuilder::PIECES_PER_FRAME + 10;
    auto pieces = Pictures();
    for (int i = 0; i < lamps; ++i) {
        pieces.push_back(Piece(C::Appliances, 1, i % 8, i / 8, 100 + i));
    }
    const auto room = Room(1, pieces);
    const auto builder = Build();
    // Looks the lamp up by id each time. A swap puts a new object in the place of the old one, so
    // a handle taken before does not lead to the night lamp.
    const auto lampAt = [&](int64_t mngID) {
        return FindFirst(builder->ActiveObjects(), [&](const auto& piece) { return piece->ManageID() == mngID; });
    };
    const int64_t moved = 100 + lamps - 1;
    const int64_t putAway = 100 + lamps - 2;
    GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, 18, 0, 5));
    ASSERT_TRUE(RunUntil([&] {
        ScheduleTimeUtil::SetMarkingTime();
        return builder->GetTimeCategory() == 1;
    }));
    // Makes sure that the test meets the moment it is about: more than ten commands are still
    // queued when the lamps are touched.
    ASSERT_GT(builder->EventQue().GetComCommandNum(), lamps - RoomBuilder::PIECES_PER_FRAME);

    // Selected and put away at once, while its swap is still in the queue. That swap must find the
    // piece gone and end without bringing it back.
    builder->ObjRequestToEditMode(lampAt(putAway));
    builder->RequestPutAway();
    const auto lamp = lampAt(moved);
    // The second lamp is selected and lifted, and its swap has to wait until it is let go.
    // Changing the model in the player's hand would replace the object being moved.
    builder->ObjRequestToEditMode(lamp);
    builder->RequestEditMode(false);
    ASSERT_EQ(builder->Mode(), RoomBuilder::eMode::Main_Edit);
    RunFrames(30); // held while every other swap begins
    // The target is the far corner, which the rows of lamps do not reach, so the placement is
    // accepted.
    builder->MoveSelectingObj(*lamp, 7, 7, 0, eEditObject::Floor);
    builder->RequestPlacement();
    EXPECT_EQ(builder->Mode(), RoomBuilder::eMode::Main);
    ASSERT_TRUE(RunUntil([&] { return builder->EventQue().GetComCommandNum() == 0; }, LOAD_FRAMES));

    // One lamp fewer than at the start: the one put away. The moved lamp counts once, so its day
    // model and its night model do not both stay.
    EXPECT_EQ(Count(builder->ActiveObjects()), lamps - 1);
    EXPECT_FALSE(lampAt(putAway)) << "a piece put away gets no night look";
    const auto night = lampAt(moved);
    ASSERT_TRUE(night);
    EXPECT_EQ(night.As<RoomObjectModel>()->SubKeyID(), 1);
    EXPECT_EQ(night->BlockData()->Pos(), Vector2(7, 7));
    EXPECT_EQ(room->GetPlacementManageID(moved)->m_X, 7);
    EXPECT_EQ(room->GetPlacementManageID(moved)->m_Y, 7);
    const auto& grid = builder->GetGridStatus(0)->GetGridMap();
    EXPECT_EQ(grid[7][7], RoomDefine::GRID_STATUS_ANY);
    // Index to cell goes by column first: the lamp with index 19 would have stood at column 3 in
    // row 2. Both cells must be free, or the floor would keep places that nothing fills.
    EXPECT_EQ(grid[(lamps - 1) % 8][(lamps - 1) / 8], RoomDefine::GRID_STATUS_EMPTY) << "the cell it left";
    EXPECT_EQ(grid[(lamps - 2) % 8][(lamps - 2) / 8], RoomDefine::GRID_STATUS_EMPTY) << "the cell put away";
}

TEST_F(RoomBuilding, TheNightLookIsSentForThePlayersOwnRoomButNotForAFriends) {
    ScriptedServer server;
    server.Answer("player/room/set", R"({"managedRoomId": 900})");
    Node::Create("Runner")->AddComponent<EventRunner>()->AwakeCom();
    // Builds a room for the given owner, lets night fall and returns how many times the room was
    // stored because of it.
    const auto setsOfANightFall = [&](int64_t owner) {
        GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, 17, 59, 50));
        ScheduleTimeUtil::SetMarkingTime();
        auto pieces = Pictures();
        pieces.push_back(Piece(C::Appliances, 1, 2, 2, 100));
        Room(1, pieces, owner);
        const auto builder = Build(owner);
        // Taken after building, so anything sent during the preparation is left out of the result.
        const int before = server.CountOf("player/room/set");
        GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, 18, 0, 5));
        EXPECT_TRUE(RunUntil(
            [&] {
                ScheduleTimeUtil::SetMarkingTime();
                return builder->GetTimeCategory() == 1 && builder->EventQue().GetComCommandNum() == 0;
            },
            30 * 60));
        // A few more frames give a late request the chance to show up. Without them, the expected
        // zero for the friend's room could pass too early.
        RunFrames(10);
        // The first builder is taken down at once, so that it does not answer the second nightfall
        // as well.
        builder->GetNode()->DestroyNow();
        return server.CountOf("player/room/set") - before;
    };
    EXPECT_EQ(setsOfANightFall(player), 1) << "the lamp's night model is stored with the room";
    EXPECT_EQ(setsOfANightFall(player + 1000), 0) << "a friend's room is not ours to store";
}

TEST_F(RoomBuilding, ABoughtWallThatTheServerRefusesLeavesTheOldWallPlacedAndLocked) {
    Own(C::Wall, 1, {3});
    const auto room = Room(1, Pictures());
    // Wall 3 is marked as in use, as a placed piece is. The swap may release it for the purchase
    // but has to lock it again when the purchase fails.
    UserDataManager::Current().GetUserRoomObjData(C::Wall, 1)->LockLinkMngID(3);
    const auto builder = Build();
    // The cases run one after another on the same room. Each failure must restore wall 3, which is
    // where the next case starts, and the success comes last because it really changes the wall.
    struct Case {
        const char* what;
        std::optional<std::vector<int64_t>> ids;
        bool swapped;
    } cases[] = {
        {"a refusal", std::nullopt, false},
        {"an id that could not be read", std::vector<int64_t>{-1}, false},
        {"the new wall's id", std::vector<int64_t>{3}, true},
    };
    for (const Case& c : cases) {
        int done = 0;
        const auto swap = MakeRef<RoomComWallChange>(1, true, Unowned([&done] { ++done; }));
        builder->RequestEvent(swap);
        // At step 1 the swap waits for the purchase. The record already holds a placeholder id in
        // place of the wall's, so the room is never without a wall entry while the answer is out.
        ASSERT_TRUE(RunUntil([&] { return swap->m_Step == 1; })) << c.what;
        EXPECT_EQ(UserRoomUtil::GetCategoryToPlacementData(*room, C::Wall)->m_ManageID,
                  RoomDefine::RESERVED_PLACEMENT_MANAGED_ID);
        const int refreshes = scene.refreshes;
        if (!c.swapped) {
            // The purchase takes the room's placeholder pieces away before it answers.
            room->RemovePlacement(RoomDefine::RESERVED_PLACEMENT_MANAGED_ID);
        }
        // Plays the shop's answer. No ids at all and an id of -1 both have to count as failure,
        // since neither names a wall that could be placed.
        scene.pending(c.ids);
        const auto wall = UserRoomUtil::GetCategoryToPlacementData(*room, C::Wall);
        ASSERT_TRUE(wall) << c.what;
        if (c.swapped) {
            EXPECT_EQ(swap->m_Step, 2);
            EXPECT_EQ(swap->m_ChangeMngID, 3);
            EXPECT_EQ(wall->m_ManageID, 3);
            EXPECT_TRUE(RunUntil([&] { return done == 1; })) << "the new wall fades in";
            continue;
        }
        // A failed swap is switched off and still calls back once. A caller that waits for the end
        // of the swap would otherwise hang.
        EXPECT_FALSE(swap->m_Enable) << c.what;
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_EQ(scene.refreshes, refreshes + 1) << "the shop's offer is fetched anew";
        EXPECT_EQ(wall->m_ManageID, 3) << c.what;
        EXPECT_EQ(wall->m_ObjectID, Key(C::Wall, 1)) << c.what;
        // The old wall must be in use again, or it would count as stock while it hangs in the
        // room.
        EXPECT_TRUE(UserDataManager::Current().GetUserRoomObjData(C::Wall, 1)->GetMngIDState(3)->m_LinkUse) << c.what;
    }
}

TEST_F(RoomBuilding, AWallOrFloorFadesInForAFifthOfASecondAndABackgroundForThreeTenths) {
    // The number of frames is the fade divided by the frame length, rounded up. A background needs
    // 0.3 seconds: frames of 0.15 or 0.25 take two, and a single frame of 0.32 is enough.
    struct Case {
        eRoomRequest kind;
        float frameSeconds;
        int fadeFrames;
    };
    Room(1, Pictures());
    const auto builder = Build();
    // Frames that meet the fade's end exactly, and one long frame that overshoots it.
    for (const Case c : {Case{eRoomRequest::ChangeWall, 0.1f, 2},
                         {eRoomRequest::ChangeWall, 0.25f, 1},
                         {eRoomRequest::ChangeFloor, 0.1f, 2},
                         {eRoomRequest::ChangeBG, 0.15f, 2},
                         {eRoomRequest::ChangeBG, 0.25f, 2},
                         {eRoomRequest::ChangeBG, 0.32f, 1}}) {
        // The model-only swaps of the day and night change: no records and no request.
        Ref<RoomComPictureChange> swap;
        // The first argument is written as a 64-bit number to reach the constructor that takes an
        // id and a key, and not the one that buys by id.
        switch (c.kind) {
        case eRoomRequest::ChangeWall:
            swap = MakeRef<RoomComWallChange>(int64_t{3}, Key(C::Wall, 1), Callback<>());
            break;
        case eRoomRequest::ChangeFloor:
            swap = MakeRef<RoomComFloorChange>(int64_t{2}, Key(C::Floor, 1), Callback<>());
            break;
        default: swap = MakeRef<RoomComBGChange>(int64_t{1}, Key(C::Background, 1), Callback<>()); break;
        }
        // Such a swap starts at step 2, past the steps that wait for a purchase.
        EXPECT_EQ(swap->m_Step, 2);
        int done = 0;
        swap->m_Callback = Unowned([&done] { ++done; });
        builder->RequestEvent(swap);
        // Waits for step 4, where the fade begins, so that the time for loading does not get into
        // the count.
        ASSERT_TRUE(RunUntil([&] { return swap->m_Step == 4 || done > 0; })) << "the new models load";
        int frames = 0;
        // The limit of ten ends the loop if the fade never finishes; the comparison below then
        // fails with a clear number.
        while (done == 0 && frames < 10) {
            World::RunFrame(c.frameSeconds);
            ++frames;
        }
        EXPECT_EQ(frames, c.fadeFrames) << "kind " << ToInt(c.kind) << ", frames of " << c.frameSeconds << " s";
    }
}

TEST_F(RoomBuilding, ASwappedBackgroundStandsWhereTheBuiltOneStood) {
    Room(1, Pictures());
    const auto builder = Build();
    const Handle<Node> built = Node::FindInWorld("RoomBG");
    ASSERT_TRUE(built);
    // The place is copied before the swap, because the node it comes from is destroyed along the
    // way.
    const Vector3 place = built->LocalPosition();
    int done = 0;
    const auto swap = MakeRef<RoomComBGChange>(int64_t{1}, Key(C::Background, 1), Unowned([&done] { ++done; }));
    builder->RequestEvent(swap);
    ASSERT_TRUE(RunUntil([&] { return swap->m_Step == 4; }));
    EXPECT_TRUE(IsNear(swap->m_NewModelMain->GetNode()->LocalPosition(), place)) << "while it fades in";
    ASSERT_TRUE(RunUntil([&] { return done == 1; }));
    // One more frame, so that the old node is really gone and the search by name can find just the
    // new one.
    RunFrames();
    const Handle<Node> swapped = Node::FindInWorld("RoomBG");
    EXPECT_FALSE(built) << "the old background is gone";
    ASSERT_TRUE(swapped);
    EXPECT_TRUE(IsNear(swapped->LocalPosition(), place));
}

TEST_F(RoomBuilding, AWallWhosePictureFailsToLoadWaitsBehindTheOldOneUntilALoadSucceeds) {
    Room(1, Pictures());
    const auto builder = Build();
    IRoomFloorManager& floor = *builder->GetFloorManager(0);
    const Handle<IRoomObjectControll> old = floor.GetWall();
    ASSERT_TRUE(old);
    // The bundle is addressed by its lower-case path with the extension added. Taking it away
    // makes the load of this one picture fail while the model can still load.
    const InstalledBundle picture(Strings::ToLower(RoomUtility::GetSpriteResourcePath(C::Wall, 1030, 0, 0) +
                                                   CorvelResourceManager::AB_EXTENSION));
    picture.Remove();
    int done = 0;
    const auto swap = MakeRef<RoomComWallChange>(int64_t{3}, Key(C::Wall, 1030), Unowned([&done] { ++done; }));
    builder->RequestEvent(swap);
    // Long enough for a load to fail. At step 3 the swap must neither give up nor go on to the
    // fade, as either would leave the room with a blank wall.
    RunSeconds(3);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(swap->m_Step, 3) << "the swap waits for its picture";
    EXPECT_EQ(floor.GetWall(), old) << "the old wall stays up";

    picture.Restore();
    // Nothing asks for the picture again from outside, so this also shows that the swap repeats
    // the load by itself.
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, LOAD_FRAMES)) << "a later try loads the picture";
    EXPECT_NE(floor.GetWall(), old);
    EXPECT_EQ(floor.GetWall()->ObjID(), 1030);
}

TEST_F(RoomBuilding, ChosenMembersComeIntoTheRoomAndItsCharactersAreRefreshed) {
    Room(1, Pictures());
    const auto builder = Build();
    UserFieldCharaData& field = *UserDataManager::Current().UserFieldChara();
    // Begins with nobody in the room, so the ids found afterwards come from the calls below.
    field.ClearAll(1);
    builder->RefreshChara(UserFieldCharaData::CreateSetUpData({501, 502}));
    EXPECT_THAT(field.GetRoomInCharaManageID(), testing::IsSupersetOf({501, 502}));
    // The second list replaces the first: 501 is not in it and has to leave. The characters are
    // refreshed for each call, twice in all.
    builder->RefreshChara(UserFieldCharaData::CreateSetUpData({502}));
    EXPECT_THAT(field.GetRoomInCharaManageID(), testing::Contains(502));
    EXPECT_THAT(field.GetRoomInCharaManageID(), testing::Not(testing::Contains(501)));
    EXPECT_EQ(builder->GetCharaManager().As<NoCharas>()->refreshes, 2);
}

TEST_F(RoomBuilding, EditingMovesAPieceWithinTheFloorAndCancellingPutsItBack) {
    auto pieces = Pictures();
    pieces.push_back(Piece(C::Desk, 1, 2, 2, 10));
    pieces.push_back(Piece(C::Chair, 1, 6, 6, 12));
    Room(1, pieces);
    const auto builder = Build();
    const auto chair = builder->ActiveObjects()[1];
    builder->ObjRequestToEditMode(chair);
    builder->RequestEditMode(false);
    ASSERT_EQ(builder->Mode(), RoomBuilder::eMode::Main_Edit);
    int can = 0;
    int cannot = 0;
    builder->OnSelectingObjectCanPlacement.Add(Unowned([&] { ++can; }));
    builder->OnSelectingObjectCanNotPlacement.Add(Unowned([&] { ++cannot; }));
    // The desk covers this cell, so the move is reported as one that cannot be placed. The chair
    // remains in edit mode and can be moved on.
    builder->MoveSelectingObj(*chair, 2, 2, 0, eEditObject::Floor); // over the desk
    EXPECT_EQ(cannot, 1);
    builder->MoveSelectingObj(*chair, 20, -3, 0, eEditObject::Floor); // kept on the floor
    // The target (20, -3) is pulled back to the nearest cell of the 8 by 8 floor: 20 becomes 7 and
    // -3 becomes 0.
    EXPECT_EQ(chair->BlockData()->Pos(), Vector2(7, 0));
    EXPECT_EQ(can, 1);
    builder->RequestFlip();
    EXPECT_EQ(chair->GetDir(), eDir::R);
    // Cancelling has to undo the move and the turn together, and to take the old cell again, which
    // was given up for the edit.
    builder->RequestCancelEditMode();
    EXPECT_EQ(builder->Mode(), RoomBuilder::eMode::Main);
    EXPECT_EQ(chair->BlockData()->Pos(), Vector2(6, 6));
    EXPECT_EQ(chair->GetDir(), eDir::L);
    EXPECT_EQ(builder->GetGridStatus(0)->GetGridMap()[6][6], RoomDefine::GRID_STATUS_ANY);
    EXPECT_FALSE(chair.As<RoomObjectModel>()->HitMark());
}

TEST_F(RoomBuilding, LettingGoOfAPieceThatWasNeverLiftedLeavesItsCellsAsTheyAre) {
    auto pieces = Pictures();
    pieces.push_back(Piece(C::Desk, 1, 2, 2, 10));
    Room(1, pieces);
    const auto builder = Build();
    builder->ObjRequestToEditMode(builder->ActiveObjects()[0]);
    EXPECT_EQ(builder->Mode(), RoomBuilder::eMode::Main);
    builder->RequestCancelSelectMode();
    // The desk takes two of 64 cells. Taking them a second time or freeing them on release would
    // show up as a number other than 62.
    EXPECT_EQ(builder->GetFloorFreeSpaceNum(0), 62);
    EXPECT_FALSE(builder->SelectingObj());
}

TEST_F(RoomBuilding, APlacedPieceIsSavedAndSent) {
    auto pieces = Pictures();
    pieces.push_back(Piece(C::Chair, 1, 6, 6, 12));
    const auto room = Room(1, pieces);
    const auto builder = Build();
    const auto chair = builder->ActiveObjects()[0];
    builder->ObjRequestToEditMode(chair);
    builder->RequestEditMode(false);
    builder->MoveSelectingObj(*chair, 3, 4, 0, eEditObject::Floor);
    builder->RequestPlacement();
    EXPECT_EQ(room->GetPlacementManageID(12)->m_X, 3);
    EXPECT_EQ(services.sent, std::vector<eRoomCmd>{eRoomCmd::ChangePlacement});
    EXPECT_FALSE(builder->isBuyAndPlacementDataSending);
    EXPECT_EQ(builder->GetGridStatus(0)->GetGridMap()[3][4], RoomDefine::GRID_STATUS_ANY);
    // The new cell is taken and the old one is freed. If the old one stayed marked, the floor
    // would lose a cell with every move.
    EXPECT_EQ(builder->GetGridStatus(0)->GetGridMap()[6][6], RoomDefine::GRID_STATUS_EMPTY);
}

TEST_F(RoomBuilding, AFailedPurchaseTakesThePieceAwayAndFreesItsCells) {
    Room(1, Pictures());
    const auto builder = Build();
    scene.buying = true;
    scene.placed = 1; // the scene counts the piece it opened the purchase with
    builder->RequestDummyPlacement(C::Desk, 1);
    ASSERT_TRUE(RunUntil([&] { return builder->Mode() == RoomBuilder::eMode::Main_Edit; }, LOAD_FRAMES));
    ASSERT_EQ(builder->Mode(), RoomBuilder::eMode::Main_Edit);
    builder->RequestPlacement();
    // The purchase is out and its callback is held, so the builder must report that it is busy.
    // The desk already takes its two cells, which leaves 62.
    EXPECT_TRUE(builder->isBuyAndPlacementDataSending);
    EXPECT_EQ(builder->GetFloorFreeSpaceNum(0), 62);
    // No ids stands for a refusal. The piece was shown before it was paid for, so it has to go
    // again along with its cells.
    scene.pending(std::nullopt);
    EXPECT_FALSE(builder->isBuyAndPlacementDataSending);
    EXPECT_EQ(scene.refreshes, 1);
    EXPECT_TRUE(builder->ActiveObjects().empty());
    EXPECT_EQ(builder->GetFloorFreeSpaceNum(0), 64);
    EXPECT_EQ(builder->GetGridStatus(0)->GetGridMap()[4][4], RoomDefine::GRID_STATUS_EMPTY);
}

TEST_F(RoomBuilding, PuttingEverythingAwayStopsWhenTheStockIsFull) {
    auto pieces = Pictures();
    Own(C::Chair, 1, {21, 22, 23});
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(Piece(C::Chair, 1, i, 0, 21 + i));
    }
    Room(1, pieces);
    // The chairs are placed in the room, so their ids are locked. A locked id is not counted as
    // stock.
    for (int64_t id : {21, 22, 23}) {
        UserDataManager::Current().GetUserRoomObjData(C::Chair, 1)->LockLinkMngID(id);
    }
    UserDataManager::Current().GetUserData()->SetRoomObjectLimit(2);
    const auto builder = Build();
    // The limit of 2 leaves room for two of the three chairs. The third stays in the room and
    // remains locked, so the shown pieces and the owned data still agree.
    EXPECT_EQ(builder->RequestPutAll(), 2);
    EXPECT_EQ(builder->ActiveObjects().size(), 1u);
    EXPECT_EQ(UserDataManager::Current().GetUserRoomObjData(C::Chair, 1)->PlacementNum(), 1);
}

TEST_F(RoomBuilding, TakingFromAnEmptyStockSavesNothing) {
    Own(C::Chair, 1, {21});
    const auto room = Room(1, Pictures());
    // The one chair the player owns is marked as placed, so there is none left to take. The record
    // must stay at its three pictures.
    UserDataManager::Current().GetUserRoomObjData(C::Chair, 1)->LockLinkMngID(21);
    const auto builder = Build();
    builder->RequestObjectToPlacement(C::Chair, 1);
    RunFrames(3);
    EXPECT_TRUE(builder->ActiveObjects().empty());
    EXPECT_EQ(room->GetPlacementNum(), 3);
}

TEST_F(RoomBuilding, AFriendsRoomCannotBeEdited) {
    const int64_t friendID = player + 1000;
    auto pieces = Pictures();
    pieces.push_back(Piece(C::Chair, 1, 6, 6, 12));
    Room(1, pieces, friendID);
    const auto builder = Build(friendID);
    const auto chair = builder->ActiveObjects()[0];
    int asked = 0;
    // Counts what the builder reports to its owner. Choosing a piece in a friend's room must stop
    // before such an event and before a selection is made.
    builder->OnEventSend = Unowned([&](const Ref<IMainComCommand>&) { ++asked; });
    builder->ObjRequestToEditMode(chair);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(builder->SelectingObj());
}

TEST_F(RoomBuilding, FreeSpaceDecidesWhatMayStillBeBought) {
    Room(1, Pictures());
    const auto builder = Build();
    // A piece fits if it takes fewer cells than are free, whatever its shape: 7 × 9 = 63 passes on
    // 64 free cells, while 8 × 8 = 64 does not. A wall is not measured against the floor, so 81
    // passes. A wall decoration counts width times depth: 4 × 16 = 64 fails and 4 × 0 passes.
    struct Case {
        RoomObjectListDB_Param row;
        bool fits;
    } cases[] = {
        {{.m_Category = C::Desk, .m_SizeX = 2, .m_SizeY = 2, .m_Flag = 0}, true},
        {{.m_Category = C::Desk, .m_SizeX = 8, .m_SizeY = 8, .m_Flag = 1}, false},
        {{.m_Category = C::Desk, .m_SizeX = 7, .m_SizeY = 9, .m_Flag = 1}, true},
        {{.m_Category = C::Wall, .m_SizeX = 9, .m_SizeY = 9, .m_Flag = 1}, true},
        {{.m_Category = C::Msgboard, .m_Flag = 1}, false},
        {{.m_Category = C::WallDecoration, .m_SizeX = 4, .m_Depth = 16, .m_Flag = 1}, false},
        {{.m_Category = C::WallDecoration, .m_SizeX = 4, .m_Depth = 0, .m_Flag = 1}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(builder->CheckFreeSpace(c.row, 0), c.fits) << ToInt(c.row.m_Category);
    }
}

} // namespace

FIELDS(NoCharas);
FIELDS(EventRunner);
