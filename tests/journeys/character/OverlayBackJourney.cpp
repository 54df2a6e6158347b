#include "support/GameJourney.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"

namespace {

// Found by the random walker: the sort opened while the filter played out, so the filter's end gave the header's back
// button to the list again, and the back key left the list under the open sort. The sort's screen went with the list.
TEST(OverlayBackJourney, AnOverlayLeftByTheScreenBelowItEndsQuietly) {
    GameJourney game;
    game.StartToMenu();
    game.Tap("MenuTopUI/CharaList");
    game.Tap("Edit_CharaListUI/Filter");
    game.WaitUntil("the filter", [] { return GameSystem::Inst()->OverlayUIMng()->IsOpen(eOverlaySceneID::Filter); });
    game.RunSeconds(1);
    game.Back();
    game.TapRegardless("Edit_CharaListUI/Sort");
    game.RunSeconds(1);
    game.Back();
    game.Back();
    game.WaitUntilTouchable("MenuTopUI/CharaList");
    game.RunSeconds(2);
    EXPECT_FALSE(GameSystem::Inst()->OverlayUIMng()->IsOpen(eOverlaySceneID::Sort));
    // The list opens again, and so does its sort.
    game.Tap("MenuTopUI/CharaList");
    game.Tap("Edit_CharaListUI/Sort");
    game.WaitUntil("the sort", [] { return GameSystem::Inst()->OverlayUIMng()->IsOpen(eOverlaySceneID::Sort); });
}

} // namespace
