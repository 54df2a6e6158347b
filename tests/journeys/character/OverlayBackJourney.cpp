#include "platform/ui/RectUtility.h"
#include "support/GameJourney.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"

namespace {

bool IsOpen(eOverlaySceneID id) {
    return GameSystem::Inst()->OverlayUIMng()->IsOpen(id);
}

class OverlayBackJourney : public testing::Test {
protected:
    /// The character list with its filter shown, then closed by the back key: it is playing out.
    void CloseTheFilter() {
        game.StartToMenu();
        game.Tap("MenuTopUI/CharaList");
        game.Tap("Edit_CharaListUI/Filter");
        game.WaitUntil("the filter", [] { return IsOpen(eOverlaySceneID::Filter); });
        game.RunSeconds(1);
        game.Back();
        ASSERT_TRUE(IsOpen(eOverlaySceneID::Filter));
    }

    GameJourney game;
};

// Found by the random walker: the list's sort button took a tap while the filter played out, and the sort opened over
// the closing filter.
TEST_F(OverlayBackJourney, TheListTakesNoTapWhileTheFilterCloses) {
    ASSERT_NO_FATAL_FAILURE(CloseTheFilter());
    const Vector2 sort = RectUtility::ScreenRect(game.WaitFor("Edit_CharaListUI/Sort")).Center();
    while (IsOpen(eOverlaySceneID::Filter)) {
        game.TapAt(sort);
        ASSERT_FALSE(IsOpen(eOverlaySceneID::Sort));
    }
    game.RunSeconds(1);
    EXPECT_FALSE(IsOpen(eOverlaySceneID::Sort));
    // Once the filter has gone, the same tap opens the sort, and the back key closes it over the list.
    game.Tap("Edit_CharaListUI/Sort");
    game.WaitUntil("the sort", [] { return IsOpen(eOverlaySceneID::Sort); });
    game.RunSeconds(1);
    game.Back();
    game.WaitUntil("the sort to close", [] { return !IsOpen(eOverlaySceneID::Sort); });
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
}

// An overlay opened while the one below it was still closing outlives it: the back key then closes that overlay, and
// only the next one leaves the list.
TEST_F(OverlayBackJourney, TheBackKeyClosesTheOverlayOnTopFirst) {
    ASSERT_NO_FATAL_FAILURE(CloseTheFilter());
    game.WaitFor("Edit_CharaListUI/Sort")->GetComponent<CustomButton>()->ExecuteClick();
    game.WaitUntil("the filter to end and the sort to show",
                   [] { return !IsOpen(eOverlaySceneID::Filter) && IsOpen(eOverlaySceneID::Sort); });
    game.RunSeconds(1);
    game.Back();
    game.WaitUntil("the sort to close", [] { return !IsOpen(eOverlaySceneID::Sort); });
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    game.RunSeconds(1);
    EXPECT_TRUE(game.CanTouch("Edit_CharaListUI/Sort")) << "the back key left the list under the sort";
    game.Back();
    game.WaitUntilTouchable("MenuTopUI/CharaList");
    // The list opens again, and so does its sort.
    game.Tap("MenuTopUI/CharaList");
    game.Tap("Edit_CharaListUI/Sort");
    game.WaitUntil("the sort", [] { return IsOpen(eOverlaySceneID::Sort); });
}

} // namespace
