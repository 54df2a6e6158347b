/*
 * Plays the mission log through a test server: a login fetches it, later fetches renew it, and
 * what the player does in between is counted in the game and sent. The helpers set the served log
 * first and then let frames run, since requests finish over several frames. From there the tests
 * follow reached missions to their pop-ups, receipts, present badge and window, often by the order
 * of the paths that the server was asked for.
 */
#include "goals/mission/MissionManager.h"

#include "goals/mission/MissionUIData.h"
#include "net/APIUtility.h"
#include "platform/ui/Text.h"
#include "support/Journey.h"
#include "support/ServedGame.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIInputBlock.h"

namespace {

using enum eMissionState;
using enum eXlsMissionCategory;
using testing::ElementsAre;

constexpr const char* GET_ALL = "player/mission/get_all";
constexpr const char* SET = "player/mission/set";
constexpr const char* COMPLETE = "player/mission/complete";

/// A mission to place two pieces of furniture.
struct Entry {
    int id;
    int rate = 0;
    eXlsMissionCategory category = Days;
    int state = 0;
};

class Missions : public ServedGame {
protected:
    void Serve(const std::vector<Entry>& log) {
        std::vector<std::string> records;
        for (const Entry& entry : log) {
            // The doubled braces leave a {0} for the game to fill: entry 4 is sent as
            // 部屋4に家具を{0}個おこう and appears with its rateMax as 部屋4に家具を2個おこう.
            records.push_back(
                fmt::format(R"({{"managedMissionId": {0}, "missionID": {0}, "rate": {1}, "rateMax": 2, "category": {2},
                "state": {3}, "missionSegType": 3, "targetMessage": "部屋{0}に家具を{{0}}個おこう"}})",
                            entry.id, entry.rate, ToInt(entry.category), entry.state));
        }
        server.Answer(GET_ALL, R"({"missionLogs": [)" + Strings::Join(records, ",") + "]}");
    }

    void LogIn(const std::vector<Entry>& log) {
        Serve(log);
        server.Answer(SET);
        server.Answer(COMPLETE, R"({"presents": [{}, {}]})");
        player.GetUserData()->SetID(1);
        missions.Prepare();
        ASSERT_TRUE(RunUntil([&] { return missions.IsDonePrepare(); }));
    }

    void Refetch(const std::vector<Entry>& log) {
        Serve(log);
        missions.RequestAdditionalGetAll();
        RunFrames(5);
    }

    void PlaceFurniture() { missions.UnlockAction(eXlsMissionSeg::Room, eXlsMissionRoomFuncType::ObjectSet); }
    eMissionState StateOf(int id) const { return missions.GetMissionPackage(id)->m_State; }

    Journey screen;
    MissionManager& missions = *game.MissionMng();
};

TEST_F(Missions, NothingHappensBeforeALoginOrAfterTheReturnToTheTitle) {
    EXPECT_FALSE(MissionManager::Inst());
    PlaceFurniture();
    missions.ReserveGetAll(true);
    missions.ExecuteReserveGetAll();
    missions.OpenUI();
    EXPECT_FALSE(missions.IsOpenUI());
    EXPECT_THAT(server.Paths(), ElementsAre());

    LogIn({{1, 2}});
    // A reservation does not outlive its login: after the return to the title it fetches nothing,
    // and the count stays at 1.
    missions.ReserveGetAll(true);
    APIUtility::ReturnTitle(false);
    missions.ExecuteReserveGetAll();
    EXPECT_FALSE(missions.IsDonePrepare());
    EXPECT_EQ(missions.GetNewListUpNum(), 0);
    EXPECT_EQ(server.CountOf(GET_ALL), 1);
    LogIn({{1, 2}});
    EXPECT_EQ(missions.GetNewListUpNum(), 1);
}

TEST_F(Missions, TheFirstFetchGoesByTheRateAndAnnouncesNothing) {
    // Rate 2 of 2 makes mission 1 PreComp, and mission 2 stays Non at rate 1 despite its state 2,
    // but states 3 and 7 give Comp even at rate 0. The unknown category 9 falls into Day, which
    // then lists three: 1, 2 and 4.
    LogIn({{1, 2},
           {2, 1, Days, 2},
           {3, 0, Week, 3},
           {4, 0, eXlsMissionCategory(9), 7},
           {5, 2, StartDash},
           {6, 2, CharaUp}});
    EXPECT_THAT((std::array{StateOf(1), StateOf(2), StateOf(3), StateOf(4)}), ElementsAre(PreComp, Non, Comp, Comp));
    EXPECT_EQ(missions.GetNewListUpNum(), 2);
    EXPECT_EQ(missions.GetNewListUpNum(eMissionCategory::Beginner), 1);
    EXPECT_TRUE(missions.CheckBeginnersMissionExist());
    EXPECT_EQ(missions.GetCategoryToMissionUIData(eMissionCategory::Day).GetListNum(), 3);
    EXPECT_EQ(missions.GetCategoryToMissionUIData(eMissionCategory::Unlock).GetTable(0)->m_ManageID, 6);
    RunSeconds(1);
    EXPECT_FALSE(screen.Shows("TargetText"));
}

TEST_F(Missions, NewlyReachedOnesPopUpInTurnWithTheBeginnersFirst) {
    // Mission 2 is already reached at the login and does not pop up later. Missions 1 and 4 are
    // newly reached in the later log, and 3 is dropped because that log lacks it.
    LogIn({{1, 1}, {2, 2}, {3}});
    missions.EntryRefreshCallback(Counted());
    const std::vector<Entry> later = {{1, 2}, {2, 2}, {4, 2, StartDash}};
    Refetch(later);
    // The same log again brings no second callback and no second round of pop-ups.
    Refetch(later);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(missions.GetMissionPackage(3));

    EXPECT_EQ(screen.TextOf("TargetText"), "部屋4に家具を2個おこう");
    EXPECT_TRUE(screen.Get<Text>("TargetText")->IsServed()) << "the server's words";
    screen.Tap("Base");
    screen.WaitUntilTouchable(ByText("部屋1に家具を2個おこう"));
    EXPECT_EQ(screen.TextOf("CategoryText"), "デイリー");
    screen.Screenshot("goals/mission_reached");
    RunSeconds(3.5f);
    EXPECT_FALSE(screen.Shows("TargetText"));
}

// Beginners' missions reached beside others wait ahead of them in the order they came; reached alone, each goes
// ahead of all, so the last of them pops up first.
TEST_F(Missions, BeginnersMissionsGoAheadOfTheOthersOrOfAllWhenAlone) {
    LogIn({{1}, {4, 0, StartDash}, {5, 0, StartDash}, {6, 0, StartDash}, {7, 0, StartDash}});
    const auto popsUp = [&](std::vector<int> order) {
        std::string shown;
        for (const int id : order) {
            // Waits for a text other than the last one, since a panel that is still closing would
            // pass for the next.
            ASSERT_TRUE(RunUntil([&] { return screen.Shows("TargetText") && screen.TextOf("TargetText") != shown; }));
            shown = screen.TextOf("TargetText");
            EXPECT_EQ(shown, fmt::format("部屋{}に家具を2個おこう", id));
            screen.WaitUntilTouchable("Base");
            screen.Tap("Base");
        }
        RunSeconds(3.5f);
        EXPECT_FALSE(screen.Shows("TargetText"));
    };
    // 6 and 7 stay unreached, so 4 and 5 come together with 1 and keep their order in front of it.
    Refetch({{1, 2}, {4, 2, StartDash}, {5, 2, StartDash}, {6, 0, StartDash}, {7, 0, StartDash}});
    popsUp({4, 5, 1});
    // Only 6 and 7 are new now: 6 goes to the front, then 7 goes ahead of it.
    Refetch({{1, 2}, {4, 2, StartDash}, {5, 2, StartDash}, {6, 2, StartDash}, {7, 2, StartDash}});
    popsUp({7, 6});
}

TEST_F(Missions, RoomActionsAreCountedHereAndSent) {
    LogIn({{1}, {2, 2}});
    missions.UnlockAction(eXlsMissionSeg::Town, 0);
    missions.UnlockAction(eXlsMissionSeg::Room, eXlsMissionRoomFuncType::Visit);
    RunSeconds(1);
    EXPECT_EQ(server.CountOf(SET), 0);

    Serve({{1, 2}, {2, 2}});
    // Three placements for a goal of two: the rate stops at 2, and they go out as one request.
    // Mission 2 was full before and is not sent.
    for (int i = 0; i < 3; ++i) {
        PlaceFurniture();
    }
    EXPECT_EQ(StateOf(1), PreComp);
    RunSeconds(1);
    EXPECT_THAT(server.Paths(), ElementsAre(GET_ALL, SET, GET_ALL));
    const Value sent = server.Last(SET)["missionLogs"];
    ASSERT_EQ(sent.Size(), 1u);
    EXPECT_EQ(sent.At(0)["rate"], 2);
}

TEST_F(Missions, AFetchKeepsProgressThatHasNotBeenSent) {
    LogIn({{1}});
    // The furniture is placed while this fetch is under way, and its answer still says rate 0. The
    // 1 counted meanwhile has to survive it.
    missions.RequestAdditionalGetAll();
    PlaceFurniture();
    ASSERT_TRUE(RunUntil([&] { return server.CountOf(SET) == 1; }));
    EXPECT_EQ(server.Last(SET)["missionLogs"].At(0)["rate"], 1);
}

TEST_F(Missions, ReceiptsGoOneAtATimeAndAFetchInBetweenDoesNotOfferThemAgain) {
    LogIn({{1, 2}, {2, 2}, {3, 2}});
    for (const int id : {1, 2, 3}) {
        // The calls queue up: each receipt waits for the one before it and for the fetch that
        // follows.
        missions.CompleteMission(id);
    }
    ASSERT_TRUE(RunUntil([&] { return server.CountOf(COMPLETE) == 1; }));
    EXPECT_EQ(server.Last(COMPLETE)["managedMissionId"], 1);
    // The served log goes on listing mission 3 as reached and not received, so each pass checks
    // that a fetch has not made it PreComp again.
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_EQ(StateOf(3), Comp);
        return missions.IsFinishedRequestCompAll();
    }));
    EXPECT_THAT(server.Paths(), ElementsAre(GET_ALL, COMPLETE, GET_ALL, COMPLETE, GET_ALL, COMPLETE));
    EXPECT_EQ(player.NoticePresentCount(), 2);
}

TEST_F(Missions, AReceiptSetsThePresentBadgeToItsListAndAnAnswerWithoutOneLeavesIt) {
    LogIn({{1, 2}, {2, 2}, {3, 2}});
    // Starts from 5 to tell the answers apart: no list leaves 5, an empty list sets 0 and three
    // presents set 3.
    player.SetNoticePresentCount(5);
    const std::pair<const char*, int> answers[] = {
        {"{}", 5}, {R"({"presents": []})", 0}, {R"({"presents": [{}, {}, {}]})", 3}};
    int id = 0;
    for (const auto& [answer, count] : answers) {
        server.AnswerOnce(COMPLETE, answer);
        missions.CompleteMission(++id);
        ASSERT_TRUE(RunUntil([&] { return server.CountOf(COMPLETE) == id && missions.IsFinishedRequestCompAll(); }));
        EXPECT_EQ(player.NoticePresentCount(), count) << answer;
    }
}

TEST_F(Missions, ARefusedReceiptIsToldAndNotRetried) {
    LogIn({{1, 2}});
    server.RefuseOnce(COMPLETE, WWWTypes::ResultCode::ITEM_IS_SHORT);
    missions.CompleteMission(1);
    // Neither a retry nor the fetch that follows an accepted receipt comes after this, and the
    // queue counts as finished.
    AnswerMessage();
    EXPECT_THAT(server.Paths(), ElementsAre(GET_ALL, COMPLETE));
    EXPECT_TRUE(missions.IsFinishedRequestCompAll());
}

TEST_F(Missions, TheWindowOpensOnAFreshLogAndItsSceneGoesWithIt) {
    LogIn({{1}});
    // Holds back the answer to the sent progress. The window's fetch has to wait for it with input
    // blocked, or the log could come without the furniture just placed.
    server.SetHeld(true);
    PlaceFurniture();
    RunFrames();
    missions.OpenUI();
    const auto window = screen.WaitFor("Mission_MissionUI")->GetComponent<MenuUIBase>();
    RunSeconds(1);
    EXPECT_THAT(server.Paths(), ElementsAre(GET_ALL, SET));
    EXPECT_TRUE(UIInputBlock::IsGloballyBlocked());

    server.SetHeld(false);
    ASSERT_TRUE(RunUntil([&] { return !UIInputBlock::IsGloballyBlocked(); }));
    EXPECT_GT(server.CountOf(GET_ALL), 1);
    EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
    RunSeconds(1); // a window still playing in does not close
    missions.CloseUI();
    ASSERT_TRUE(RunUntil([&] { return !missions.IsOpenUI(); }));
    EXPECT_FALSE(window);
}

TEST_F(Missions, AReservedFetchRunsOnceAtTheMomentThatWasLastAskedFor) {
    LogIn({});
    missions.ReserveGetAll(true);
    // The second call replaces the first: the load-open moment does nothing, the plain one
    // fetches, and the reservation is then used up.
    missions.ReserveGetAll(false);
    missions.ExecuteReserveGetAllOnLoadOpen();
    EXPECT_EQ(server.CountOf(GET_ALL), 1);
    missions.ExecuteReserveGetAll();
    missions.ExecuteReserveGetAll();
    EXPECT_EQ(server.CountOf(GET_ALL), 2);
}

} // namespace
