#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

constexpr const char* TOP = "Shop_ShopTopUI/Main/Tiles/";

/// The one step that is not a tap: the shop opens on its top menu, as the quest screens' shop button opens it when
/// no event group is chosen.
void OpenTheShop(GameJourney& game) {
    game.Root().GetSceneLoader()->TransitSceneAsync(eSceneID::Shop);
    game.WaitUntilUncovered("Shop");
}

/// The header's shortcut, whose window stays shut without a server.
void TakeTheShortCut(GameJourney& game, GlobalUI::eShortCutButton to) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(to);
}

TEST(ShopSceneJourney, TheTopMenuShowsItsFourAreasAndLeavesByTheHeader) {
    GameJourney game;
    game.StartToMenu();
    OpenTheShop(game);
    game.WaitUntilTouchable(std::string(TOP) + "Market");
    EXPECT_EQ(game.TextOf("Header/Title"), "ショップ");
    EXPECT_EQ(game.TextOf(std::string(TOP) + "Trade/Label"), "交換所");
    game.RunSeconds(1);
    game.Screenshot("shop/top");

    TakeTheShortCut(game, GlobalUI::eShortCutButton::Library);
    game.WaitUntilUncovered("Menu");
    EXPECT_FALSE(game.Shows("Shop_ShopTopUI"));
}

TEST(ShopSceneJourney, TurningBackAtTheAgeWindowKeepsTheTopMenu) {
    GameJourney game;
    game.StartToMenu();
    UserDataManager::Current().GetUserData()->SetAge(eAgeType::None);
    OpenTheShop(game);
    game.Tap(std::string(TOP) + "Market");
    game.Tap(ByText("キャンセル", "AgeConfirmWindow"));
    game.WaitUntilTouchable(std::string(TOP) + "Trade");
    EXPECT_TRUE(game.Shows("Shop_ShopTopUI"));
}

} // namespace
