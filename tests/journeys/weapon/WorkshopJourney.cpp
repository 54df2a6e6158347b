/*
 * Checks the workshop's top screen: which tiles are open, how the weapon storage is extended, and
 * where the shortcut and the back button lead. The fixture sets the gems and the storage limit,
 * arrives by the header's shortcut and waits for a tile to take touches. Profile gives the tests
 * direct access to the same user data that the screen works with, so a test can change a value
 * between two taps.
 */
#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::HasSubstr;

constexpr const char* TILES = "Shop_ShopWeaponTopUI/Main/Tiles/";
constexpr const char* EXTEND = "player/weapon/limit/add";

// Builds the full path of a tile or of a node below it, such as "Evolution/Mask".
std::string Tile(const char* name) {
    return std::string(TILES) + name;
}

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheShortCut(GameJourney& game, GlobalUI::eShortCutButton to) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    // The shortcut is started by a direct call and not by a tap, so nothing else holds it back
    // while the header is still busy.
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(to);
}

class WorkshopJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        // With no unlimited gems the price can come from the limited ones alone: 100 before, 90 in
        // the server's answer.
        Profile().SetUnlimitedGem(0);
        Profile().SetLimitedGem(100);
        Profile().SetWeaponLimit(100);
        TakeTheShortCut(game, GlobalUI::eShortCutButton::ShopWeapon);
        game.WaitUntilUncovered("Shop");
        game.WaitUntilTouchable(Tile("LimitExtend"));
    }

    static UserData& Profile() { return *UserDataManager::Current().GetUserData(); }

    GameJourney game;
};

TEST_F(WorkshopJourney, WithoutACharacterWeaponEvolvingAndSkillsAreLocked) {
    EXPECT_EQ(game.TextOf("Header/Title"), "武器工房");
    game.RunSeconds(1);
    game.Screenshot("shop/workshop_top");
    EXPECT_FALSE(game.CanTouch(Tile("Evolution")));
    // The capitals are those of the node's name; the path must match it exactly.
    EXPECT_FALSE(game.CanTouch(Tile("SKillLvUp")));
    EXPECT_TRUE(game.Shows(Tile("Evolution/Mask")));
    EXPECT_FALSE(game.TextOf(Tile("Evolution/Mask/Note")).empty());
}

TEST_F(WorkshopJourney, TheWeaponStorageGrowsForGemsUpToItsMost) {
    const CommonMessageWindow& window = *game.Root().CmnMsgWindow();
    Profile().SetWeaponLimitCount(Profile().WeaponLimitCount());
    game.Server().Answer(EXTEND, R"({"player": {"weaponLimit": 110, "weaponLimitCount": 1, "limitedGem": 90}})");
    game.Tap(Tile("LimitExtend"));
    game.WaitUntil("the question", [&] { return !window.WindowList().empty(); });
    EXPECT_THAT(window.WindowList().front().m_SubText, HasSubstr("100"));
    game.AnswerMessage("Yes");
    game.AnswerMessage();
    EXPECT_EQ(game.Server().CountOf(EXTEND), 1);
    EXPECT_EQ(Profile().WeaponLimit(), 110);

    // Two refusals, each with its own cause: first the count is far too high while 90 gems are
    // left, then the count is 0 again but no gem remains. The request count must stay at 1 through
    // both.
    Profile().SetWeaponLimitCount(1000);
    game.Tap(Tile("LimitExtend"));
    game.AnswerMessage();
    Profile().SetWeaponLimitCount(0);
    Profile().SetLimitedGem(0);
    game.Tap(Tile("LimitExtend"));
    game.AnswerMessage();
    EXPECT_EQ(game.Server().CountOf(EXTEND), 1) << "refused before any request";
    // A tile that takes touches again shows that the last message no longer covers the screen.
    EXPECT_TRUE(game.CanTouch(Tile("Create")));
}

TEST_F(WorkshopJourney, TheWorkshopsOwnShortCutStaysAndBackLeadsToTheShopTop) {
    TakeTheShortCut(game, GlobalUI::eShortCutButton::ShopWeapon);
    // Gives a wrong change of screen time to begin before the tiles are checked.
    game.RunSeconds(1);
    EXPECT_TRUE(game.CanTouch(Tile("Create")));
    EXPECT_FALSE(game.Root().GetGlobalUI()->IsSelectedShortCut());

    // The shop's top was skipped on the way in, yet back has to lead there.
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Shop_ShopTopUI/Main/Tiles/Weapon");
    EXPECT_EQ(game.TextOf("Header/Title"), "ショップ");
}

} // namespace
