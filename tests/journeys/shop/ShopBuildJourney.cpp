#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "system/TutorialManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::HasSubstr;

constexpr const char* TILES = "Shop_ShopBuildTopUI/Main/Tiles/";
constexpr const char* EXTEND = "player/room_object/limit/add";

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheShortCut(GameJourney& game, GlobalUI::eShortCutButton to) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(to);
}

class ShopBuildJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        Profile().SetUnlimitedGem(0);
        Profile().SetLimitedGem(100);
        Profile().SetRoomObjectLimit(50);
        Profile().SetRoomObjectLimitCount(998);
        TakeTheShortCut(game, GlobalUI::eShortCutButton::ShopBuild);
        game.WaitUntilUncovered("Shop");
        game.WaitUntilTouchable(std::string(TILES) + "LimitExtend");
    }

    static UserData& Profile() { return *UserDataManager::Current().GetUserData(); }

    GameJourney game;
};

TEST_F(ShopBuildJourney, TheFurnitureStorageGrowsForGemsUpToItsMost) {
    EXPECT_EQ(game.TextOf("Header/Title"), "建築");
    game.RunSeconds(1);
    game.Screenshot("shop/build_top");
    game.Server().Answer(EXTEND, R"({"player": {"roomObjectLimit": 60, "roomObjectLimitCount": 999,
        "limitedGem": 90}})");

    game.Tap(std::string(TILES) + "LimitExtend");
    const CommonMessageWindow& window = *game.Root().CmnMsgWindow();
    game.WaitUntil("the question", [&] { return !window.WindowList().empty(); });
    const std::string sub = window.WindowList().front().m_SubText;
    EXPECT_THAT(sub, HasSubstr("50 → 60"));
    EXPECT_THAT(sub, HasSubstr("100 → 90"));
    EXPECT_THAT(game.AnswerMessage("Yes"), HasSubstr("10個使って"));
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("増やしました"));
    EXPECT_EQ(game.Server().CountOf(EXTEND), 1);
    EXPECT_EQ(Profile().RoomObjectLimitCount(), 999);

    Profile().SetRoomObjectLimitCount(1000);
    game.Tap(std::string(TILES) + "LimitExtend");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("これ以上"));

    Profile().SetRoomObjectLimitCount(0);
    Profile().SetLimitedGem(5);
    game.Tap(std::string(TILES) + "LimitExtend");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("10個必要"));
    EXPECT_EQ(game.Server().CountOf(EXTEND), 1) << "refused before any request";
    EXPECT_TRUE(game.CanTouch(std::string(TILES) + "Buy"));
}

TEST_F(ShopBuildJourney, BuyingBeforeTheRoomWasShownAsksFirstAndBackLeadsToTheShopTop) {
    ASSERT_FALSE(game.Root().TutorialMng()->IsOccurredTips(eTutorialTipsListDB::Room_003));
    game.Tap(std::string(TILES) + "Buy");
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("ルームに移動"));
    game.WaitUntilTouchable(std::string(TILES) + "Buy");

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Shop_ShopTopUI/Main/Tiles/Build");
    EXPECT_EQ(game.TextOf("Header/Title"), "ショップ");
}

} // namespace
