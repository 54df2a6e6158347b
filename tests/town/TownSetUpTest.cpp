/*
 * Follows the town's set-up from its first request to a finished grid, or to the error that stops
 * it. The facilities are read first, missing defaults are added one by one, and only then is the
 * town's grid fetched and, where it lacks something, sent back. The fixture's scripted server
 * keeps the list of requests, so the tests can check their order and number. The first test leaves
 * the set-up aside and drives the request and module queues by hand.
 */
#include "net/endpoints/TownComAPI.h"
#include "town/FieldFixture.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/field/net/FldDefaultObjectUtil.h"
#include "town/field/net/TownSetUpModules.h"
#include "ui/framework/overlays/ConnectingUI.h"

using testing::ElementsAre;

namespace {

constexpr int INN = 10;
constexpr int QUEST_BOARD = 1200;

/// A module that asks to be polled `polls` times, and counts its polls.
class CountedModule : public IFldNetComModule {
public:
    CountedModule(int polls, int& counter)
        : IFldNetComModule(IFldNetComManager::Instance()), m_Left(polls), m_Counter(counter) {}
    bool UpFunc() override {
        ++m_Counter;
        // The follow-up joins the queue while the manager is still going through it. The exchange
        // empties the field, so later polls do not add it again.
        if (m_Then) {
            IFldNetComManager::Instance()->AddModule(std::exchange(m_Then, nullptr));
        }
        // True keeps the module in the queue. A module made with 1 poll is done after its first.
        return --m_Left > 0;
    }
    Ref<IFldNetComModule> m_Then;

private:
    int m_Left;
    // Held by reference, so the counter has to outlive every poll of the module.
    int& m_Counter;
};

} // namespace

using TownRunner = FieldTest;

TEST_F(TownRunner, TablesGrowByFiveAndAHandleLeavesOneFrameAfterItsAnswer) {
    const auto manager = builder->AddComponent<IFldNetComManager>();
    manager->AwakeCom();
    server.Answer("player/town/remove");
    // Answers are held back so that the requests pile up: sixteen do not fit into fifteen places,
    // and the table grows to 20.
    server.SetHeld(true);
    for (int i = 0; i < 16; ++i) {
        manager->SendCom(MakeRef<TownComAPIRemove>(), {}, i == 1);
    }
    EXPECT_EQ(manager->ComMax(), 20);
    EXPECT_EQ(manager->GetNetComHandle(), 16);
    // Only the head went out, and the one that asked for the indicator behind it was not counted.
    EXPECT_EQ(server.CountOf("player/town/remove"), 1);
    EXPECT_FALSE(game.ConnectingIcon()->IsOpenConnecting());
    server.SetHeld(false);
    RunFrames(4);
    const int before = manager->GetNetComHandle();
    // Two passes without a frame between them: the first retires a handle, and the second finds
    // the next head still unanswered.
    manager->UpCom();
    manager->UpCom();
    EXPECT_EQ(manager->GetNetComHandle(), before - 1) << "a second retire waits for its own answer";
    int polls = 0;
    std::vector<Ref<CountedModule>> modules;
    for (int i = 0; i < 11; ++i) {
        // The first module leaves after one poll and the others want two. With the follow-up that
        // is 11 + 1 = 12 polls in the pass. The first module and the follow-up are then done, so
        // 10 stay and the second one moves to the front.
        modules.push_back(MakeRef<CountedModule>(i == 0 ? 1 : 2, polls));
        manager->AddModule(modules.back());
    }
    modules[3]->m_Then = MakeRef<CountedModule>(1, polls);
    EXPECT_EQ(manager->ModMax(), 15);
    EXPECT_TRUE(manager->UpModule());
    EXPECT_EQ(polls, 12) << "one added during the pass is polled in it";
    EXPECT_EQ(manager->GetNetComModule(), 10);
    EXPECT_EQ(manager->AtNetComModule(0), modules[1]) << "the others keep their order";
}

using TownSetUp = FieldTest;

TEST_F(TownSetUp, OnlyTheListsRowsOfTheTownThatWaitForNoWakeUpAreItsDefaults) {
    // The table is loaded ahead of the set-up, so that the extra rows are already in it when the
    // defaults are picked.
    FldDefaultObjectUtil::DatabaseSetUp();
    ASSERT_TRUE(RunUntil([] { return FldDefaultObjectUtil::IsSetUp(); }));
    // Rows that the content could add: one of the town's that a wake-up key holds back, and one of the rooms'.
    auto& rows = FldDefaultObjectUtil::GetDB()->m_Params;
    rows.push_back({.m_Category = 0, .m_ObjectNo = 1300, .m_Num = 1, .m_WakeUp = 2});
    rows.push_back({.m_Category = 1, .m_ObjectNo = 1301, .m_Num = 1});
    ASSERT_TRUE(SetUpTown());
    EXPECT_EQ(server.CountOf("player/town_facility/add"), 7) << "the inn and the six menu buildings";
    for (const auto& sent : server.Requests()) {
        if (sent.path == "player/town_facility/add") {
            EXPECT_NE(sent.parameters["facilityId"], "1300");
            EXPECT_NE(sent.parameters["facilityId"], "1301");
        }
    }
}

TEST_F(TownSetUp, ANewPlayerGetsEveryDefaultOnceAndASecondVisitOnlyReadsTheList) {
    ASSERT_TRUE(SetUpTown());
    const std::vector<std::string> perDefault = {"player/town_facility/add", "player/town_facility/build_point/set",
                                                 "player/town_facility/level_up"};
    std::vector<std::string> expected = {"player/town_facility/get_all"};
    for (int i = 0; i < 7; ++i) {
        // Each default is added, placed and raised before the next one starts. With the list in
        // front and the two town requests behind, that makes 1 + 7 * 3 + 2 = 24 paths.
        expected.insert(expected.end(), perDefault.begin(), perDefault.end());
    }
    expected.insert(expected.end(), {"player/town/get_all", "player/town/set"});
    EXPECT_EQ(server.Paths(), expected);
    EXPECT_EQ(server.Last("player/town_facility/add")["facilityId"], "1205");
    EXPECT_FALSE(server.Last("player/town/set").Find("managedTownId")) << "a new town has no id to send";

    UserTownData& grid = *player.GetUserTownData();
    EXPECT_NE(grid.MngID(), -1);
    EXPECT_EQ(grid.GetBuildObjectDataNum(), 7);
    EXPECT_EQ(grid.GetStoreDataNum(INN), 1) << "the defaults count among the owned";
    EXPECT_EQ(grid.GetStoreDataNum(QUEST_BOARD), 1);
    EXPECT_EQ(grid.GetBuildObjectDataAtBuildPointIndex(0)->m_ObjID, INN);
    EXPECT_EQ(grid.GetBuildObjectDataAtBuildPointIndex(TownUtility::MakeMenuPointID(QUEST_BOARD))->m_ObjID,
              QUEST_BOARD);
    EXPECT_EQ(town.FacilityCount(INN), 1);
    EXPECT_EQ(town.FindFacility(town.facilities[1].id)->point, QUEST_BOARD + 0x10000000);

    // The node goes, and with it what ran the first set-up, while the player's data and the
    // server's stay. The second visit therefore starts like a return to the town.
    builder->DestroyNow();
    builder = Node::Create("TownBuilder");
    const int sent = Count(server.Requests());
    // Adding the defaults does not mark the facilities as fetched, so the list is read again: it finds them all.
    ASSERT_TRUE(SetUpTown());
    EXPECT_THAT(PathsFrom(sent), ElementsAre("player/town_facility/get_all"));
    const auto inn = grid.GetBuildObjectDataAtBuildPointIndex(0);
    // The list was filled with new objects, so the same pointer on both sides shows that the grid
    // does not hold on to an entry of the old list.
    EXPECT_EQ(inn->m_Object, UserTownUtil::GetTownObjData(inn->m_ManageID)) << "the grid follows the refilled list";
    // Reading the list again has to replace the count, not add to it, or the inn would be owned
    // twice.
    EXPECT_EQ(player.GetUserTownData()->GetStoreDataNum(INN), 1);
}

TEST_F(TownSetUp, AKnownPlayersDefaultWithoutAPlaceGetsOneBeforeTheGridIsSent) {
    // Everything owned already, the quest board missing from the grid.
    int64_t id = 100;
    std::vector<UserTownData::BuildObjectUp> placed;
    for (const int objID : {INN, 1200, 1201, 1202, 1203, 1204, 1205}) {
        const int point = objID == INN ? 0 : TownUtility::MakeMenuPointID(objID);
        town.facilities.push_back({id, objID, point, 1, 1, 0, 0});
        if (objID != QUEST_BOARD) {
            placed.push_back({id, point, objID, 1, true, 0, 0});
        }
        ++id;
    }
    // The player's own town serves as a workbench here: the grid is built in it, turned into the
    // server's string, and cleared again, so the set-up finds nothing but what the server sends.
    for (const auto& entry : placed) {
        player.GetUserTownData()->AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(
            entry.m_BuildPointIndex, entry.m_ObjID, true, 0, entry.m_ManageID, 0));
    }
    town.towns.push_back({900, UserTownUtil::CreateTownBuildListString()});
    player.GetUserTownData()->ClearData(-1, 0);
    ASSERT_TRUE(SetUpTown());
    // No facility is added, as all seven are owned. The gap in the grid is filled on the client,
    // and the one request that follows sends the mended grid under the town's existing id.
    EXPECT_THAT(PathsFrom(0), ElementsAre("player/town_facility/get_all", "player/town/get_all", "player/town/set"));
    EXPECT_EQ(server.Last("player/town/set")["managedTownId"], 900);
    const auto board = player.GetUserTownData()->GetBuildObjectDataAtBuildMngID(100 + 1);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->m_BuildPointIndex, TownUtility::MakeMenuPointID(QUEST_BOARD));
}

TEST_F(TownSetUp, AGridThatCannotBeReadStopsWithTheErrorAndReplacesNothing) {
    town.facilities.push_back({100, INN, 0, 1, 1, 0, 0});
    // All the defaults are owned, so no add comes in between and the set-up goes straight on to
    // the grid.
    for (const int objID : {1200, 1201, 1202, 1203, 1204, 1205}) {
        town.facilities.push_back({objID, objID, TownUtility::MakeMenuPointID(objID), 1, 1, 0, 0});
    }
    town.towns.push_back({900, "not a grid"});
    // Started directly, because this set-up ends in a message and would never report itself
    // finished.
    runner = TownNetComManager::SetUpManager(builder, false);
    const auto shown = AnswerMessage();
    EXPECT_EQ(shown.m_TitleText, "通信エラー");
    EXPECT_EQ(server.CountOf("player/town/set"), 0) << "the player's town stays as it is on the server";
    EXPECT_FALSE(TownNetComManager::IsSetUp());
    EXPECT_EQ(town.towns[0].gridData, "not a grid");
}

TEST_F(TownSetUp, AnAddAnswerWithoutAnIdMakesNoFacilityAndTheRestGoOn) {
    // Only the first add gets this answer, and the inn is the first default. The other six are
    // answered as usual, so six are raised and the inn is left out of the owned count.
    server.AnswerOnce("player/town_facility/add", R"({"managedTownFacilityIds": "?"})");
    ASSERT_TRUE(SetUpTown());
    EXPECT_EQ(player.GetUserTownData()->GetStoreDataNum(INN), 0);
    EXPECT_EQ(player.GetUserTownData()->GetStoreDataNum(QUEST_BOARD), 1);
    EXPECT_EQ(server.CountOf("player/town_facility/level_up"), 6);
}

// Uses no fixture and scripts no answers, so the first request fails, and the set-up has to end in
// the message instead of waiting on.
TEST(ShippedTown, TheSetUpsFirstRequestEndsInTheCommunicationError) {
    GameSystem& game = StartGameRoot();
    const auto builder = Node::Create("TownBuilder");
    ObjectResourceManager::SetUpManager(builder);
    TownNetComManager::SetUpManager(builder, false);
    CommonMessageWindow& window = *game.CmnMsgWindow();
    ASSERT_TRUE(RunUntil([&] { return window.IsActive(); }, 100'000));
    EXPECT_EQ(window.WindowList().front().m_TitleText, "通信エラー");
    EXPECT_FALSE(TownNetComManager::IsSetUp());
}
