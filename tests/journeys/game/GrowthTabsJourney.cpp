#include "character/detail/CharaDetailPlayer.h"
#include "data/player/UserDataManager.h"
#include "support/GameJourney.h"

namespace {

/// The detail's growth tabs wait for the growth screens: without them a tap on any of them changes nothing, for a
/// card that can still evolve and for one that cannot.
TEST(GrowthTabsJourney, TheDetailsGrowthTabsStayShutAndTheScreenStaysUsable) {
    GameJourney game;
    game.StartToMenu();
    game.Tap("MenuTopUI/CharaList");
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    for (const int card : {10000, 10310}) {
        SCOPED_TRACE(card);
        CharaDetailPlayer::Inst()->Open(UserDataManager::Current().GetUserCharaDataByCharaID(card)->MngID(), false);
        game.WaitUntilTouchable("StatusTab/Breakdown");
        for (const char* tab : {"強化", "限界突破", "進化"}) {
            EXPECT_FALSE(game.CanTouch(ByText(tab, "Categories"))) << tab;
            game.TapRegardless(ByText(tab, "Categories"));
            game.RunSeconds(0.5f);
        }
        EXPECT_TRUE(game.CanTouch("StatusTab/Breakdown"));
        game.Tap("GlobalUI/Back");
        game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    }
}

} // namespace
