#include "data/player/UserDataManager.h"
#include "menu/MenuMain.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Mixer.h"
#include "support/FrameReads.h"
#include "support/GameJourney.h"
#include "support/TestDevice.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/UIBackGroundHandler.h"

namespace {

using testing::HasSubstr;

constexpr const char* LIBRARY = "MenuTopUI/Library";

/// A button of the top menu or the header, and what it leads to without a server.
struct Press {
    std::string button;
    /// What shows once the screen that it opens has settled; empty where it opens no screen.
    std::string opens;
    enum class Then { GoBack, AnswerNo, CommunicationError } then = Then::GoBack;
    /// Tapped before going back: the tips of a first visit.
    std::string dismiss = {};
};

/// Presses the button and comes back to the top menu: by the back key from a screen, by No from a question, and
/// through the title from the communication error.
void PressAndComeBack(GameJourney& game, const Press& press) {
    SCOPED_TRACE(press.button);
    using enum Press::Then;
    game.Tap(press.button);
    if (!press.opens.empty()) {
        game.WaitUntilTouchable(press.opens);
    }
    if (!press.dismiss.empty()) {
        game.Tap(press.dismiss);
    }
    switch (press.then) {
    case GoBack:
        for (int presses = 0; !game.CanTouch(LIBRARY) && presses < 4; ++presses) {
            game.Back();
            game.RunSeconds(1);
        }
        break;
    case AnswerNo: game.AnswerMessage("No"); break;
    case CommunicationError:
        EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
        game.WaitForTitle();
        game.EnterMenu();
        break;
    }
    game.WaitUntilTouchable(LIBRARY);
}

TEST(TopMenuJourney, EveryButtonOfTheMenuAndTheHeaderWorksOrEndsAtTheTitle) {
    GameJourney game;
    game.StartToMenu();
    using enum Press::Then;
    const std::vector<Press> presses{
        {"MenuTopUI/Library", "MenuLibraryUI/ADV"},
        {"MenuTopUI/CharaList", "Edit_CharaListUI/Sort"},
        {"MenuTopUI/UserInfomation", "TipsWindow/Close", GoBack, "TipsWindow/Close"},
        {"MenuTopUI/ItemList", "Belongings/Items"},
        {"MenuTopUI/Friend", "", CommunicationError},
        {"MenuTopUI/Option", "Menu_OptionUI/Ok"},
        {"MenuTopUI/Help", "Menu_HelpUI/Back"},
        {"MenuTopUI/Dock/Notification", "Menu_NotificationUI/Decide"},
        {"MenuTopUI/Dock/Purchase", "", CommunicationError},
        {"MenuTopUI/Dock/PlayerMoveConfiguration", "Choice/ByPassword"},
        {"MenuTopUI/Dock/Ask", "", AnswerNo},
        {"MenuTopUI/Dock/Site", "", AnswerNo},
        {"MenuTopUI/Dock/Twitter", "", AnswerNo},
        {"Header/AddStamina", "StaminaShopUI/Choices/Choice"},
        // Without a declared age the age window comes first, and declaring one asks the server.
        {"Header/AddGem", "AgeConfirmWindow/Age2", CommunicationError, "AgeConfirmWindow/Age2"},
        {"MenuTopUI/Dock/Title", "", AnswerNo},
    };
    for (const Press& press : presses) {
        PressAndComeBack(game, press);
    }
    EXPECT_TRUE(TestDevice::Get().openedAddresses.empty());
    EXPECT_FALSE(game.Shows("Header/Toggle")) << "without a server the shortcuts stay closed";
}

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

// One press, one thing: with the item list open, the key closes the list and asks nothing; the next press asks.
TEST(TopMenuJourney, TheBackKeyClosesTheItemListWithoutAskingToQuit) {
    GameJourney game;
    game.StartToMenu();
    game.Tap("MenuTopUI/ItemList");
    game.WaitUntilTouchable("Belongings/Items");
    game.Back();
    game.WaitUntilTouchable(LIBRARY);
    EXPECT_FALSE(game.Root().CmnMsgWindow()->IsActive());
    game.Back();
    EXPECT_EQ(game.AnswerMessage("No"), "ゲームの終了\nゲームを終了しますか？");
    EXPECT_FALSE(World::IsQuitRequested());
}

// The menu's background is built in and loads in the frame that opens it: read ahead while the menu loads, it costs
// that frame no read.
TEST(TopMenuJourney, TheMenuOpensOnItsBackgroundWithoutAFrameReadingIt) {
    GameJourney game;
    game.StartToTitle();
    Files::StartTally();
    game.EnterMenu();
    const std::vector<std::string> reads = TalliedReadsOf(Resources::FileOf("texture/background/BG_Menu_Com_02_13"));
    Files::StopTally();
    EXPECT_EQ(reads, std::vector<std::string>());
    const auto shown = game.Root().BackGroundManager()->GetHandler(UIBackGroundManager::eBackGroundOrderID::Low);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->FilePath(), "BG_Menu_Com_02_13");
}

} // namespace
