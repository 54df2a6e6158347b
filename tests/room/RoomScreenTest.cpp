/*
 * Checks the state behind the room's screen elements: the queue of greetings, the sliding side
 * menu, the story button and the bar for a selected piece. The components are put on bare nodes
 * and driven through the calls that buttons would make, then read back by position, active flag or
 * pressed button. The greeting queue depends on the player's residents, which have to be in the
 * user data before requests come in.
 */
#include "data/player/UserDataManager.h"
#include "room/ui/ADVButton.h"
#include "room/ui/RoomObjWindows.h"
#include "room/ui/RoomUI.h"
#include "room/ui/SlideMenu.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "town/UserFieldCharaData.h"

namespace {

using Category = RoomGreet::eCategory;

} // namespace

TEST(RoomScreen, GreetingsWaitByKindAndOneKindJoinsItsCharactersInTheRoomsOrder) {
    StartGameRoot();
    const auto residents = MakeRef<UserFieldCharaData>();
    // The slots put the residents in the order 5, 3, 9, which matches neither their ids nor the
    // order of the requests below.
    for (const auto [slot, mngID] : {std::pair{0, 5}, {1, 3}, {2, 9}}) {
        residents->AddRoomInChara(mngID, 10100 + slot, 1, slot);
    }
    UserDataManager::Current().SetUserFieldChara(residents);
    const auto screen = Node::Create("Room_RoomUI")->AddComponent<RoomUI>();
    screen->RequestGreet(3, Category::Visit);
    screen->RequestGreet(9, Category::GoHome);
    screen->RequestGreet(5, Category::WakeUp);
    screen->RequestGreet(5, Category::GoHome);
    screen->RequestGreet(3, Category::GoHome);
    // Character 7 has no slot to sort by, yet its greeting is kept.
    screen->RequestGreet(7, Category::GoHome); // not in the room: at the end
    screen->RequestGreet(9, Category::Morning);

    std::vector<std::pair<Category, std::vector<int64_t>>> waiting;
    for (const RoomUI::GreetRequest& request : screen->Greetings()) {
        waiting.emplace_back(request.m_Category, request.m_CharaMngIDs);
    }
    using Ids = std::vector<int64_t>;
    // Kinds wait in their own order, not that of the requests: Morning came last and stands first.
    // GoHome was asked for 9, 5, 3, 7 and comes out as 5, 3, 9, 7. Character 3 waits under two
    // kinds, since joining happens within a kind.
    EXPECT_EQ(waiting, (std::vector<std::pair<Category, Ids>>{{Category::Morning, Ids{9}},
                                                              {Category::WakeUp, Ids{5}},
                                                              {Category::GoHome, Ids{5, 3, 9, 7}},
                                                              {Category::Visit, Ids{3}}}));
}

TEST(RoomScreen, TheSideMenuSlidesByItsWidthAndASecondToggleTurnsItBackFromWhereItStands) {
    const auto lane = Node::Create("Lane");
    lane->SetSizeDelta({1000, 100});
    const auto node = Node::Create("Slide", lane);
    node->SetSizeDelta({400, 100});
    node->SetAnchoredPosition({-300, 0});
    const auto menu = node->AddComponent<SlideMenu>();
    // The menu takes up its closed place during the first frame. The position set above counts as
    // the open one, so closed is -300 + 400 = 100.
    RunFrames(1);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(node->AnchoredPosition(), Vector2(100, 0)) << "it starts closed, its width to the right";

    menu->ToggleSlideMenu();
    RunSeconds(0.1f);
    const float halfway = node->AnchoredPosition().x;
    EXPECT_LT(halfway, 100);
    EXPECT_GT(halfway, -300);
    // The open state flips at once, while the position still has the way back to travel.
    menu->ToggleSlideMenu();
    EXPECT_FALSE(menu->IsOpen());
    RunFrames(1);
    // A restart from the fully open place would put the menu near -300, left of the halfway point.
    EXPECT_GT(node->AnchoredPosition().x, halfway) << "the way back starts where the menu stands";
    EXPECT_LT(node->AnchoredPosition().x, 100);
    RunSeconds(SlideMenu::SLIDE_DURATION + 0.1f);
    EXPECT_TRUE(IsNear(node->AnchoredPosition(), Vector2(100, 0)));

    menu->ToggleSlideMenu();
    RunSeconds(SlideMenu::SLIDE_DURATION + 0.1f);
    EXPECT_TRUE(menu->IsOpen());
    // The interrupted slide must not shift the stored open position, so a full opening ends where
    // the node was first laid out.
    EXPECT_TRUE(IsNear(node->AnchoredPosition(), Vector2(-300, 0)));
}

TEST(RoomScreen, TheStoryButtonShowsOnlyWhenAllowedAndGivenStories) {
    const auto node = Node::Create("Story");
    const auto button = node->AddComponent<ADVButton>();
    button->SetScheduleAdvIDs({});
    EXPECT_FALSE(node->IsActiveSelf()) << "no stories to offer";
    button->SetScheduleAdvIDs({7, 8});
    EXPECT_TRUE(node->IsActiveSelf());
    // Hiding keeps the list, but the list and the permission are separate conditions, and both
    // must hold for the node to be active.
    button->SetEnableRender(false);
    EXPECT_FALSE(node->IsActiveSelf());
    button->SetScheduleAdvIDs({9});
    EXPECT_FALSE(node->IsActiveSelf()) << "new stories keep the button hidden while it may not show";
    // The button comes back with the stories given while it was hidden, without being handed them
    // again.
    button->SetEnableRender(true);
    EXPECT_TRUE(node->IsActiveSelf());
}

TEST(RoomScreen, TheSelectBarForgetsAButtonPressedWhileItWentAway) {
    StartGameRoot();
    const auto bar = Node::Create("Select")->AddComponent<RoomObjSelectWindow>();
    constexpr auto CHAIR = eRoomObjectCategory::Chair;
    bar->OpenInfo(CHAIR, 1);
    bar->OnClickPutAwayButton();
    ASSERT_EQ(bar->SelectButton(), RoomObjSelectWindow::eButton::PutAway);
    bar->Close();
    // The bar still takes a press while it closes, so a choice can be recorded after Close;
    // clearing it there alone would not be enough.
    bar->OnClickCancelButton(); // on its way out, with no piece selected
    bar->OpenEdit(CHAIR, 1, "", true);
    // Opening has to reset the choice, otherwise the late cancel would be read as an answer about
    // the piece now being edited.
    EXPECT_EQ(bar->SelectButton(), RoomObjSelectWindow::eButton::None) << "not a choice about the piece now moved";
    bar->Close();
}
