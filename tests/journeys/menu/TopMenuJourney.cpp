#include "data/player/UserDataManager.h"
#include "menu/MenuMain.h"
#include "platform/audio/Mixer.h"
#include "support/GameJourney.h"
#include "support/TestDevice.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

TEST(TopMenuJourney, OpensWithMusicAndAsksBeforeTheBrowserAndTheTitle) {
    GameJourney game;
    game.StartToMenu();
    game.WaitUntilTouchable("MenuTopUI/Library");
    game.RunSeconds(1);
    game.Screenshot("menu/top");
    EXPECT_EQ(MenuMain::GetLaunchChildScene(), MenuMain::eLaunchChildScene::Top);
    EXPECT_FALSE(Mixer::Main().SoundingCues("BGM").empty());

    UserDataManager::Current().GetUserData()->SetMyCode("A&b=1 #");
    for (const char* page : {"Ask", "Site", "Twitter"}) {
        for (const char* answer : {"No", "Yes"}) {
            game.Tap(std::string("MenuTopUI/") + page);
            game.AnswerMessage(answer);
        }
    }
    EXPECT_EQ(TestDevice::Get().openedAddresses,
              (std::vector<std::string>{"https://tsudoi.example/contact?code=A%26b%3D1%20%23",
                                        "https://tsudoi.example/", "https://tsudoi.example/social"}));

    game.Tap("MenuTopUI/Dock/Title");
    game.AnswerMessage("No");
    game.Tap("MenuTopUI/Dock/Title");
    game.AnswerMessage("Yes");
    game.WaitForTitle();
    EXPECT_EQ(MenuMain::GetLaunchChildScene(), MenuMain::eLaunchChildScene::Invalid);
    game.EnterMenu();
    game.WaitUntilTouchable("MenuTopUI/Library");
}

TEST(TopMenuJourney, TheBackKeyQuitsOnlyAfterAYes) {
    GameJourney game;
    game.StartToMenu();
    game.Tap("MenuTopUI/Site");
    game.AnswerMessage("Yes");

    game.Back();
    game.WaitUntilTouchable("MessageWindow/Buttons/Yes");
    game.Back();
    game.RunSeconds(1);
    EXPECT_FALSE(game.Root().CmnMsgWindow()->IsActive());
    EXPECT_FALSE(World::IsQuitRequested());

    game.Back();
    EXPECT_EQ(game.AnswerMessage("Yes"), "ゲームの終了\nゲームを終了しますか？");
    EXPECT_TRUE(World::IsQuitRequested());
}

} // namespace
