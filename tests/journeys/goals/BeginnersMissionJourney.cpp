/*
 * Plays the starter missions' panel over the menu against a scripted server, from the fetch of the
 * log to the receipt of rewards. A test begins with Open(), which scripts the log, has the mission
 * manager fetch it, copies the panel's template into the menu and waits until the panel is idle.
 * The panel it leaves in the fixture is what the other helpers and the checks read. From there the
 * tests tap and drag, and compare what the panel shows with the requests that the server counted.
 * A receipt takes some frames, so its request is waited for before the panel's state is checked.
 */
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "goals/mission/PanelMissionUI.h"
#include "platform/core/Json.h"
#include "platform/ui/Image.h"
#include "support/GameJourney.h"
#include "system/scene/GameStateMain.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using enum eMissionState;

constexpr const char* GET_ALL = "player/mission/get_all";
constexpr const char* COMPLETE = "player/mission/complete";

/// Starter missions in the server's order: one received, one under way with four rewards and a destination, and one
/// whose reward waits.
constexpr const char* LOG = R"({"missionLogs": [
    {"managedMissionId": 11, "missionID": 901, "rate": 1, "rateMax": 1, "state": 3, "category": 5,
     "targetMessage": "宿に名前をつけよう", "reward": [{"RewardType": 1, "RewardNo": 0, "RewardNum": 500}]},
    {"managedMissionId": 12, "missionID": 902, "rate": 1, "rateMax": 3, "category": 5, "transitScene": 1,
     "targetMessage": "クエストを3回クリアしよう",
     "reward": [{"RewardType": 1, "RewardNo": 0, "RewardNum": 1000}, {"RewardType": 2, "RewardNo": 1000, "RewardNum": 3},
                {"RewardType": 6, "RewardNo": 0, "RewardNum": 30}, {"RewardType": 3, "RewardNo": 0, "RewardNum": 10}]},
    {"managedMissionId": 13, "missionID": 903, "rate": 2, "rateMax": 2, "category": 5,
     "targetMessage": "なかまを2人迎えよう", "reward": [{"RewardType": 6, "RewardNo": 0, "RewardNum": 50}]}]})";

class BeginnersMissionJourney : public testing::Test {
protected:
    // The menu must be up first: Open() hangs the panel under its node. A receipt is answered with
    // no presents unless a test refuses it.
    void SetUp() override {
        game.StartToMenu();
        game.Server().Answer(COMPLETE, R"({"presents": []})");
        UserDataManager::Current().GetUserData()->SetID(1);
    }

    static MissionManager& missions() { return *GameSystem::Inst()->MissionMng(); }

    /// The one step that is not a tap: the home screen, which copies the panel into itself and opens it, is not
    /// there yet.
    PanelMissionUI& Open(const std::string& log = LOG) {
        // The answer has to be in place before Prepare() asks for the log.
        game.Server().Answer(GET_ALL, log);
        missions().Prepare();
        game.WaitUntil("the log", [&] { return missions().IsDonePrepare(); });
        EXPECT_TRUE(missions().CheckBeginnersMissionExist());
        const Handle<GlobalUI> header = game.Root().GetGlobalUI();
        game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
        missions().LoadBeginnersMissionUITemplate();
        game.WaitUntil("the template", [&] { return missions().IsLoadedBeginnersMissionUITemplate(); });
        // The template is copied only once it is loaded, and the copy is opened only once
        // isReady() holds.
        const Handle<Node> copy =
            Instantiate(missions().GetBeginnersMissionUITemplate(), Node::FindInWorld("Menu_MenuTopUI"));
        copy->SetActive(true);
        panel = copy->GetComponent<PanelMissionUI>();
        panel->SetUp({});
        game.WaitUntil("the navigator", [&] { return panel->isReady(); });
        panel->Open();
        const Handle<ConnectingUI> indicator = game.Root().ConnectingIcon();
        game.WaitUntil("the missions", [&] {
            // Latched while polling, because the indicator is gone again by the time Open()
            // returns.
            fetchedBehindTheIndicator |= indicator->IsOpenConnecting();
            return panel->localState() == PanelMissionUI::eLocalState::Idle;
        });
        game.WaitUntil("the busy indicator to go", [&] { return !indicator->IsOpenConnecting(); });
        return *panel;
    }

    /// The panel that shows the mission of that goal now.
    Handle<MissionScrollItemPanel> PanelOf(const std::string& target) {
        // Finds the goal's text in the list and climbs to the panel around it. Panels are reused
        // as the list scrolls, so the handle is good for this mission only until the next drag.
        return game.WaitFor(ByText(target, "Missions"))->GetComponentInParent<MissionScrollItemPanel>();
    }

    // An active overlay is not enough: its colour must be that of the selection too.
    static bool IsSelected(const MissionScrollItemPanel& shown) {
        const Handle<Node> overlay = shown.GetNode()->Find("Overlay");
        return overlay->IsActiveSelf() &&
               overlay->GetComponent<Image>()->GetColor() == MissionScrollItemPanel::PANELCOLOR_SELECTED;
    }

    /// The numbers of the panels in view that show the selection.
    std::vector<int> ShownSelected() const {
        std::vector<int> selected;
        for (const Handle<MissionScrollItemPanel>& shown : panel->BuiltPanels()) {
            // A built panel may be inactive or hidden and still carry an old overlay, so only
            // those in view count.
            if (shown->GetNode()->IsActiveSelf() && !shown->hidden() && IsSelected(*shown)) {
                selected.push_back(shown->panelIndex());
            }
        }
        return selected;
    }

    // Each mission's number and state, in the order in which the panel holds them.
    std::vector<std::pair<int, eMissionState>> Listed() const {
        std::vector<std::pair<int, eMissionState>> listed;
        for (const Ref<IMissionUIData>& mission : panel->Panels().Values()) {
            listed.emplace_back(mission->m_Num, mission->m_State);
        }
        return listed;
    }

    GameJourney game;
    Handle<PanelMissionUI> panel;
    /// The busy indicator was up while the log was fetched.
    bool fetchedBehindTheIndicator = false;
};

TEST_F(BeginnersMissionJourney, WaitingRewardsComeFirstAndAreReceivedTogether) {
    Open();
    EXPECT_TRUE(fetchedBehindTheIndicator);
    // The numbers keep the server's order, counted from 1, while the list is sorted by state:
    // waiting 3, under way 2, received 1.
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, eMissionState>>{{3, PreComp}, {2, Non}, {1, Comp}}));
    EXPECT_TRUE(game.Shows("Mission/PreComp/Tag")) << "a reward that waits is marked";
    EXPECT_TRUE(game.Get<CustomButton>("PanelMissionUITemplate/ReceiveAll")->Interactable());
    EXPECT_FALSE(game.Get<CustomButton>("PanelMissionUITemplate/Challenge")->Interactable()) << "nothing viewed yet";

    game.Tap(ByText("クエストを3回クリアしよう"));
    // The selection is known by managedMissionId, 12 here, and not by the number 2 or the
    // missionID 902.
    EXPECT_EQ(panel->SelectedMngId(), 12);
    EXPECT_TRUE(game.Shows("Rewards/Reward2/Amount/Text")) << "the first three of four rewards";
    // Rewards count from 0, so Reward1 is the second one, whose RewardNum is 3.
    EXPECT_EQ(game.TextOf("Rewards/Reward1/Amount/Text"), "3");
    EXPECT_TRUE(game.Get<CustomButton>("PanelMissionUITemplate/Challenge")->Interactable()) << "it leads to the quests";
    game.RunSeconds(1);
    game.Screenshot("goals/beginners-missions");

    game.Tap("PanelMissionUITemplate/ReceiveAll");
    // One request, since only mission 13 has its reward waiting.
    game.WaitUntil("the receipt", [&] { return game.Server().CountOf(COMPLETE) == 1; });
    EXPECT_EQ(Json::Write(game.Server().Last(COMPLETE)), R"({"managedMissionId":13})");
    game.WaitUntil("the panel to settle", [&] { return panel->localState() == PanelMissionUI::eLocalState::Idle; });
    // The scripted log still has 13 waiting, so the button goes dark only if the panel itself
    // marks the mission as received.
    EXPECT_FALSE(game.Get<CustomButton>("PanelMissionUITemplate/ReceiveAll")->Interactable()) << "nothing is left";
    EXPECT_TRUE(game.Root().GetGlobalUI()->GetInteractable());

    game.Tap("Header/Back");
    game.WaitUntil("the panel to close", [&] { return panel->localState() == PanelMissionUI::eLocalState::Closed; });
    EXPECT_TRUE(panel->Panels().Keys().empty());
}

TEST_F(BeginnersMissionJourney, ARefusedReceiptUnlocksTheHeaderAndFetchesTheLogAgain) {
    Open();
    game.Server().RefuseOnce(COMPLETE, WWWTypes::ResultCode::ITEM_IS_SHORT);
    // Counted after Open(), whose own fetch is thereby left out; the refusal must add exactly one.
    const int fetches = game.Server().CountOf(GET_ALL);
    // A tap on a mission whose reward waits asks for its receipt at once, where a tap on one under
    // way selects it.
    game.Tap(ByText("なかまを2人迎えよう"));
    game.WaitUntil("the receipt", [&] { return game.Server().CountOf(COMPLETE) == 1; });
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("通信エラー"));
    game.WaitUntil("the log again", [&] { return game.Server().CountOf(GET_ALL) == fetches + 1; });
    game.WaitUntil("the header", [&] { return game.Root().GetGlobalUI()->GetInteractable(); });
}

TEST_F(BeginnersMissionJourney, AListLongerThanItsViewShowsEachMissionInItsPlaceAsItScrolls) {
    // In the server's order: one under way, one whose reward waits and one received, and again; each named by its id.
    constexpr int MISSIONS = 30;
    std::string log = R"({"missionLogs": [)";
    for (int id = 1; id <= MISSIONS; ++id) {
        // With a rateMax of 2, id 1 stands at 0 and is under way, id 2 stands at 2 and waits, id 3
        // is received by its state; id 4 begins again.
        const char* progress = id % 3 == 1 ? R"("rate":0)" : id % 3 == 2 ? R"("rate":2)" : R"("state":3)";
        log += fmt::format(R"({}{{"managedMissionId":{},"missionID":{},{},"rateMax":2,"category":5,)"
                           R"("targetMessage":"目標{}","reward":[{{"RewardType":1,"RewardNo":0,"RewardNum":{}}}]}})",
                           id == 1 ? "" : ",", id, id, progress, id, id * 100);
    }
    Open(log + "]}");
    EXPECT_LT(panel->BuiltPanels().size(), 10u) << "panels only for the places in view";
    // The panel at the top bears number 2, the mission's place in the server's order, not its
    // place in the sorted list.
    EXPECT_EQ(PanelOf("目標2")->panelIndex(), 2) << "the first of those whose reward waits";

    constexpr Vector2 UP{0, 480};
    // Not until it can be touched: the selected mission's panel takes no touch.
    const auto scrollTo = [&](const char* target, Vector2 step) {
        // Twenty drags at most, so a mission that never comes into view ends the loop instead of
        // hanging the test.
        for (int drags = 0; !game.Shows(ByText(target)) && drags < 20; ++drags) {
            game.Drag("PanelMissionUITemplate/Missions/Viewport", step);
        }
    };
    // The ten that wait, 2, 5 and so on to 29, are listed before it, so it has to be scrolled to.
    scrollTo("目標1", UP);
    game.Tap(ByText("目標1"));
    EXPECT_EQ(panel->SelectedMngId(), 1);
    // Each reward is the id times 100, which tells whose rewards are shown.
    EXPECT_EQ(game.TextOf("Rewards/Reward0/Amount/Text"), "100");
    EXPECT_EQ(ShownSelected(), std::vector<int>{1});

    scrollTo("目標30", UP);
    const Handle<MissionScrollItemPanel> last = PanelOf("目標30");
    EXPECT_EQ(last->panelIndex(), 30);
    EXPECT_TRUE(last->GetNode()->Find("Comp")->IsActiveSelf());
    // The panel that showed mission 1 may now serve another, and must not take the overlay along.
    EXPECT_TRUE(ShownSelected().empty()) << "the selection stays with its mission, not with the panel that showed it";

    scrollTo("目標1", -UP);
    EXPECT_EQ(ShownSelected(), std::vector<int>{1}) << "shown again as it comes back into view";

    // Those whose rewards wait are at the top, out of view.
    game.Tap("PanelMissionUITemplate/ReceiveAll");
    // A third of the 30 missions wait, and each is received by a request of its own: 10 in all.
    game.WaitUntil("the receipts", [&] { return game.Server().CountOf(COMPLETE) == MISSIONS / 3; });
    game.WaitUntil("the panel to settle", [&] { return panel->localState() == PanelMissionUI::eLocalState::Idle; });
    // Mission 2 was out of view during the receipt, so its panel must be filled from the new state
    // as it scrolls back.
    scrollTo("目標2", -UP);
    const Handle<MissionScrollItemPanel> first = PanelOf("目標2");
    EXPECT_TRUE(first->GetNode()->Find("Comp")->IsActiveSelf()) << "received with the others";
    EXPECT_FALSE(first->GetNode()->Find("PreComp")->IsActiveSelf());
    EXPECT_FALSE(game.Get<CustomButton>("PanelMissionUITemplate/ReceiveAll")->Interactable());
}

} // namespace
