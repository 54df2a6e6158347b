/*
 * Tests the pieces of the mission window without the manager: the order of its list, the splitting
 * of times, the filling of cells and the buttons of the pop-ups. The sort and time checks call
 * static functions on plain values. The cells and pop-ups need the game root started first, and
 * their nodes are put together by hand.
 */
#include "goals/mission/MissionUI.h"

#include "goals/mission/MissionPopUpWindow.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"

namespace {

using enum eMissionState;

struct SortCase {
    const char* what;
    IMissionUIData first;
    IMissionUIData second;
};

// The defaults leave a field equal on both sides, so a case names just the fields that matter to
// it.
IMissionUIData Entry(eMissionState state, int priority = 0, int64_t id = 0, int sortedIdx = 0, bool received = false) {
    IMissionUIData entry;
    entry.m_State = state;
    entry.m_uiPriority = priority;
    entry.m_DatabaseID = id;
    entry.m_SortedIdx = sortedIdx;
    entry.m_Completed = received;
    return entry;
}

TEST(MissionSort, OrdersByGroupPriorityIdAndLastPlace) {
    // Weaker keys are set against the expected order: a waiting reward of priority 9 still goes
    // before priority 1 under way, and mission 1 at place 5 before mission 2 at place 0.
    const SortCase cases[] = {
        {"a waiting reward before one under way", Entry(PreComp, 9), Entry(Non, 1)},
        {"a reward received here stays with the waiting", Entry(Comp, 1, 1, 0, true), Entry(PrePop, 2)},
        {"under way before received earlier", Entry(Non, 9), Entry(Comp, 1)},
        {"then by priority", Entry(Non, 1, 9), Entry(Non, 2, 1)},
        {"then by mission", Entry(Non, 1, 1, 5), Entry(Non, 1, 2, 0)},
        {"then by the last place", Entry(Non, 1, 1, 0), Entry(Non, 1, 1, 1)},
    };
    for (const SortCase& c : cases) {
        EXPECT_LT(MissionScroll::SortCompare(c.first, c.second), 0) << c.what;
        // Both directions are asked, as a sort needs a result that changes sign when its arguments
        // are swapped and is 0 for equals.
        EXPECT_GT(MissionScroll::SortCompare(c.second, c.first), 0) << c.what;
    }
    EXPECT_EQ(MissionScroll::SortCompare(Entry(Non, 1, 1, 2), Entry(Non, 1, 1, 2)), 0);
}

TEST(MissionTimes, SplitsTicksIntoDaysAndWhatIsLeftOrGivesEachUnitsTotal) {
    // A tick is 100 nanoseconds, ten million to the second; 2 days, 3 hours, 4 minutes and 5
    // seconds make 183845 seconds.
    const int64_t ticks = ((2 * 24 + 3) * 3600 + 4 * 60 + 5) * 10'000'000LL;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
    MissionScroll::GetTimeTickToTimes(days, hours, minutes, seconds, ticks);
    EXPECT_EQ(std::tie(days, hours, minutes, seconds), std::make_tuple(2, 3, 4, 5));
    // This version has no days and gives the whole span in each unit: 51 hours, 3064 minutes or
    // 183845 seconds.
    MissionScrollItem::GetTimeTickToTimes(hours, minutes, seconds, ticks);
    EXPECT_EQ(std::tie(hours, minutes, seconds), std::make_tuple(51, 51 * 60 + 4, (51 * 60 + 4) * 60 + 5));
}

TEST(MissionCells, AKindWithoutANameClearsTheRewardTextOfTheCellsLastMission) {
    StartGameRoot();
    const Handle<Node> node = Node::Create("Cell");
    const auto cell = node->AddComponent<MissionScrollItem>();
    // The same text is put into the cell's member and kept here, so the test can read what the
    // cell writes.
    const auto text = Field<Handle<Text>>(*cell, "m_RewardTextObj") =
        Node::Create("Reward", node)->AddComponent<Text>();
    using enum eMissionRewardCategory;
    for (const eMissionRewardCategory kind : {Stamina, Friendship}) {
        // Money writes a text first, so an empty one afterwards has been cleared and was not
        // merely left unset.
        cell->SetReward(Money, 0);
        ASSERT_NE(text->GetText(), "");
        cell->SetReward(kind, 0);
        EXPECT_EQ(text->GetText(), "") << ToInt(kind);
    }
}

TEST(MissionCells, TheCharactersIconLeavesItsNameWhichTheOwnedCharactersCellSets) {
    StartGameRoot();
    GiveChara(7, 10000);
    const Handle<Node> node = Node::Create("Cell");
    const auto cell = node->AddComponent<MissionScrollItem>();
    const auto name = Node::Create("Name", node)->AddComponent<Text>();
    // A text of the test's own shows whether a call has written over it.
    name->SetText("before");
    cell->SetCharaIcon({}, name, 10000);
    EXPECT_EQ(name->GetText(), "before");
    cell->SetChara({}, name, -1);
    EXPECT_EQ(name->GetText(), "こはる");
}

TEST(MissionPopUps, EachButtonClosesItsOwnPanelAndAnswersNobody) {
    StartGameRoot();
    const Handle<Node> root = Node::Create("PopUps");
    const auto complete = Node::Create("Complete", root)->AddComponent<MissionPopUpMissionComplete>();
    const auto exchanged = Node::Create("Exchanged", root)->AddComponent<MissionPopUpExchangeComplete>();
    const auto friendship = Node::Create("Friendship", root)->AddComponent<MissionPopUpFriendshipLevelup>();
    const auto exchange = Node::Create("Exchange", root)->AddComponent<MissionPopUpItemExchange>();
    const auto player = Node::Create("Player", root)->AddComponent<MissionPopUpPlayerInfomation>();
    const Handle<MissionPopUpWindow> all[] = {complete, exchanged, friendship, exchange, player};
    int answers = 0;
    for (const Handle<MissionPopUpWindow>& popUp : all) {
        // One counter listens to all five panels, so an answer from any of them would show at the
        // end.
        popUp->m_CallbackResult = Unowned([&](MissionPopUpWindow::eButton, MissionPopUpWindow&) { ++answers; });
    }
    const struct {
        const char* what;
        Handle<MissionPopUpWindow> popUp;
        std::function<void()> press;
    } cases[] = {
        {"complete, close", complete, [&] { complete->OnCloseButtonCallBack(); }},
        {"exchanged, close", exchanged, [&] { exchanged->OnCloseButtonCallBack(); }},
        {"friendship, close", friendship, [&] { friendship->OnCloseButtonCallBack(); }},
        {"exchange, yes", exchange, [&] { exchange->OnYesButtonCallBack(); }},
        {"exchange, close", exchange, [&] { exchange->OnCloseButtonCallBack(); }},
        {"player, close", player, [&] { player->OnCloseButtonCallBack(); }},
        {"player, adopt", player, [&] { player->OnAdoptButtonCallBack(); }},
        {"player, do not adopt", player, [&] { player->OnNoAdoptButtonCallBack(); }},
    };
    for (const auto& c : cases) {
        // The case before has closed one panel, so all are opened again, and the press waits until
        // they have come to rest.
        for (const Handle<MissionPopUpWindow>& popUp : all) {
            popUp->Open();
        }
        ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(all, [](auto& p) { return p->IsIdle(); }); }, 60));
        c.press();
        EXPECT_TRUE(RunUntil([&] { return c.popUp->IsDonePlayOut(); }, 60)) << c.what;
        for (const Handle<MissionPopUpWindow>& popUp : all) {
            // All five are looked at: the pressed one has to be closed and the other four still
            // open.
            EXPECT_EQ(popUp->IsOpen(), popUp != c.popUp) << c.what << ": " << popUp->GetNode()->Name();
        }
    }
    EXPECT_EQ(answers, 0);
}

} // namespace
