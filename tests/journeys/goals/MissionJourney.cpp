/*
 * Checks the mission window against scripted server answers: the order of its list, receiving one
 * reward and then the rest, and a target text of great length. The fixture starts the game, sets
 * the server's clock and has the manager fetch a first log; the window is then opened through the
 * header with a log of the test's choice. Answers are queued before the step that sends the
 * request, and the tests count the requests or read them back to see what was sent.
 */
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "goals/mission/MissionUI.h"
#include "platform/core/Json.h"
#include "platform/ui/Text.h"
#include "support/GameJourney.h"
#include "support/TextBoxes.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

constexpr const char* GET_ALL = "player/mission/get_all";
constexpr const char* COMPLETE = "player/mission/complete";
constexpr const char* WINDOW = "Mission_MissionUI";

/// Two daily missions whose rewards wait, one under way, and a weekly one whose reward waits.
constexpr const char* LOG = R"({"missionLogs": [
    {"managedMissionId": 1, "missionID": 101, "rate": 3, "rateMax": 3, "category": 0, "uiPriority": 2,
     "targetMessage": "クエストを3回クリアしよう", "limitTime": "2024-05-02 04:00",
     "reward": [{"RewardType": 1, "RewardNo": 0, "RewardNum": 1500}]},
    {"managedMissionId": 2, "missionID": 102, "rate": 1, "rateMax": 5, "category": 0, "uiPriority": 1,
     "targetMessage": "部屋に家具を5個おこう", "limitTime": "2024-05-02 04:00",
     "reward": [{"RewardType": 6, "RewardNo": 0, "RewardNum": 20}]},
    {"managedMissionId": 3, "missionID": 103, "rate": 1, "rateMax": 1, "category": 0, "uiPriority": 3,
     "targetMessage": "ログインしよう", "limitTime": "2024-05-02 04:00"},
    {"managedMissionId": 4, "missionID": 201, "rate": 7, "rateMax": 7, "category": 1,
     "targetMessage": "7日ログインしよう", "limitTime": "2024-05-06 04:00",
     "reward": [{"RewardType": 6, "RewardNo": 0, "RewardNum": 50}]}]})";

class MissionJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        // Noon on 1 May 2024 lies before each limit in the log, the nearest being 04:00 on 2 May,
        // so no mission has run out.
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        game.Server().Answer(GET_ALL, LOG);
        // What a login leaves behind: the log is fetched once the player is known.
        UserDataManager::Current().GetUserData()->SetID(1);
        game.Root().MissionMng()->Prepare();
        game.WaitUntil("the log", [&] { return game.Root().MissionMng()->IsDonePrepare(); });
    }

    void Open(const std::string& log = LOG) {
        // The answer queued in SetUp was for the first fetch; this one is for the opening, which
        // lets a test show a log other than the one prepared.
        game.Server().Answer(GET_ALL, log);
        const Handle<GlobalUI> header = game.Root().GetGlobalUI();
        game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
        // The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
        header->OnShortCutButtonCallBack(GlobalUI::eShortCutButton::Mission);
        game.WaitUntilTouchable(std::string(WINDOW) + "/ReceiveAll");
    }

    std::vector<std::string> Targets() {
        std::vector<std::string> names;
        for (const Handle<Node>& name : Target("DayList/Cell/Target").Matches()) {
            // A label that cannot be read still adds an empty string, so that positions in the
            // result match the cells.
            names.push_back(ReadLabel(*name).value_or(""));
        }
        return names;
    }

    /// A text of a cell, also when it is empty and so not shown.
    static std::string InCell(int cell, const std::string& path) {
        const std::vector<Handle<Node>> cells = Target("DayList/Cell").Matches();
        // The question mark stands for a label that could not be read and keeps that apart from
        // one that is there but empty. A cell index past the list throws.
        return ReadLabel(*cells.at(cell)->Find(path)).value_or("?");
    }

    GameJourney game;
};

TEST_F(MissionJourney, ReceivesOneRewardThenAll) {
    Open();
    // Missions 1 and 3 are at their full rate and lead with priorities 2 and 3; mission 2, at 1 of
    // 5, comes last despite its priority of 1. The weekly mission is not in this list.
    EXPECT_EQ(Targets(),
              (std::vector<std::string>{"クエストを3回クリアしよう", "ログインしよう", "部屋に家具を5個おこう"}))
        << "waiting rewards first, then by priority";
    EXPECT_THAT(InCell(0, "Reward/RewardNum"), testing::HasSubstr("1,500"));
    EXPECT_EQ(InCell(1, "Reward/RewardNum"), "") << "a mission without rewards shows none";
    game.RunSeconds(1);
    game.Screenshot("goals/missions");

    game.Server().Answer(COMPLETE, R"({"presents": []})");
    game.Server().Answer(GET_ALL, LOG);
    game.Tap("DayList/Cell/Receive[0]");
    game.WaitUntil("the receipt", [&] { return game.Server().CountOf(COMPLETE) == 1; });
    // The request names the mission by its managedMissionId, 1, and not by its missionID, 101.
    EXPECT_EQ(Json::Write(game.Server().Last(COMPLETE)), R"({"managedMissionId":1})");
    EXPECT_EQ(Targets()[0], "クエストを3回クリアしよう") << "a reward received here keeps its place";

    // Two rewards still wait, mission 3 among the daily ones and mission 4 among the weekly, so
    // two receipts and two logs are queued. With the receipt above, the count of completions goes
    // from 1 to 3.
    game.Server().Answer(COMPLETE, R"({"presents": []})");
    game.Server().Answer(COMPLETE, R"({"presents": []})");
    game.Server().Answer(GET_ALL, LOG);
    game.Server().Answer(GET_ALL, LOG);
    game.Tap(std::string(WINDOW) + "/ReceiveAll");
    game.WaitUntil("both other receipts, one at a time", [&] { return game.Server().CountOf(COMPLETE) == 3; });
    game.RunSeconds(1);
    // The weekly list is asked because its page is not the one on screen: receiving all must reach
    // past the daily missions.
    const auto* week = Node::FindInWorld(WINDOW)->GetComponent<MissionUI>()->List(eMissionCategory::Week);
    ASSERT_TRUE(week);
    EXPECT_EQ(week->GetPreCompNum(), 0);
    game.Tap(std::string(WINDOW) + "/Close");
    game.WaitUntil("the window to go", [&] { return !game.Root().MissionMng()->IsOpenUI(); });
}

TEST_F(MissionJourney, ATargetOfAnyLengthFromTheServerStaysInsideItsBox) {
    std::string log = LOG;
    // The key and the opening quote are part of the search, so it cannot match the weekly mission,
    // whose text ends in the same words. If the text were not found, replace would throw.
    const std::string_view login = R"("targetMessage": "ログインしよう")";
    log.replace(log.find(login), login.size(), fmt::format(R"("targetMessage": "{}")", LongestKanji()));
    Open(log);
    EXPECT_EQ(std::ssize(Targets()), 3);
    EXPECT_THAT(DrawnPastTheirBoxes("DayList/Cell/Target"), testing::IsEmpty());
    for (const Handle<Node>& target : Target("DayList/Cell/Target").Matches()) {
        EXPECT_TRUE(target->GetComponent<Text>()->IsServed()) << "the server's words";
    }
    game.RunSeconds(1);
    game.Screenshot("goals/missions-long-target");
}

} // namespace
