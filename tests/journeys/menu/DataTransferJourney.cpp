/*
 * Plays the menu's screen for moving a player's data to another device, by a password or by a
 * linked account. SetUp opens the screen and waits for its first choice, so each test begins
 * there. A test sets the server's answer before the tap that sends the request; where none is set,
 * the request ends in a communication error. What was sent is read back from the test server, and
 * what the game remembers afterwards from the login manager.
 */
#include "menu/transfer/MenuPlayerMoveConfigurationUI.h"
#include "platform/core/Json.h"
#include "platform/ui/Text.h"
#include "support/GameJourney.h"
#include "support/TestDevice.h"
#include "system/session/LoginManager.h"

namespace {

using testing::HasSubstr;

constexpr const char* MOVE = "player/move/get";
constexpr const char* SCREEN = "Menu_PlayerMoveConfigurationUI";

class DataTransferJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        game.Tap("MenuTopUI/Dock/PlayerMoveConfiguration");
        game.WaitUntilTouchable("Choice/ByPassword");
    }

    GameJourney game;
};

TEST_F(DataTransferJourney, GivesAnIdForAPasswordAndForgetsThePassword) {
    game.RunSeconds(1);
    game.Screenshot("menu/transfer");
    game.Tap("Choice/ByPassword");
    game.Type("Typed/Field", "abc");
    // A button that has to stay out of reach gives nothing to wait for, so two frames pass before
    // it is looked at.
    game.RunFrames(2);
    EXPECT_FALSE(game.CanTouch("Password/Decide")) << "four letters at least";
    game.Type("Typed/Field", "abcd");
    game.WaitUntilTouchable("Password/Decide");
    game.Back();
    game.WaitUntilTouchable("Choice/ByPassword");
    EXPECT_EQ(game.Server().CountOf(MOVE), 0);

    game.Server().Answer(MOVE, R"({"moveCode": "MV12345678", "moveDeadline": "2024-05-31 18:05"})");
    game.Tap("Choice/ByPassword");
    game.Type("Typed/Field", "lantern7");
    game.RunSeconds(1);
    game.Screenshot("menu/transfer_password");
    const auto screen = game.Get<MenuPlayerMoveConfigurationUI>(SCREEN);
    // Empty until the listener is called, so that an event that never comes fails the comparison
    // with true just as one that comes too early does.
    std::optional<bool> endedWhenTold;
    screen->m_OnClickInputPasswordDecideButton +=
        Unowned([&](const std::string&) { endedWhenTold = screen->IsMenuEnd(); });
    game.Tap("Password/Decide");
    game.WaitUntilTouchable("Result/Close");
    EXPECT_EQ(endedWhenTold, true) << "the password window has ended when it tells the password";
    game.RunSeconds(1);
    game.Screenshot("menu/transfer_result");
    EXPECT_EQ(Json::Write(game.Server().Last(MOVE)), R"({"password":"lantern7"})");
    EXPECT_EQ(game.TextOf("Result/Id/Value"), "MV12345678");
    EXPECT_TRUE(game.Get<Text>("Result/Id/Value")->IsServed()) << "the id is the server's";
    EXPECT_FALSE(game.Get<Text>("Result/Secret/Value")->IsServed()) << "the password is the player's";
    EXPECT_EQ(game.TextOf("Result/Secret/Value"), "lantern7");
    // The deadline is served with dashes and shown with slashes.
    EXPECT_EQ(game.TextOf("Result/Until/Value"), "2024/05/31 18:05");

    game.Tap("Result/Close");
    game.WaitUntilTouchable("MenuTopUI/Library");
    EXPECT_EQ(game.Root().GetLoginManager()->MovePassward(), "");
    EXPECT_EQ(game.Root().GetLoginManager()->MoveCode(), "MV12345678");
}

TEST_F(DataTransferJourney, TheBackKeyClosesTheResultAndTheScreenGoesOnceItHasPlayedOut) {
    game.Server().Answer(MOVE, R"({"moveCode": "MV12345678", "moveDeadline": "2024-05-31 18:05"})");
    game.Tap("Choice/ByPassword");
    game.Type("Typed/Field", "lantern7");
    game.Tap("Password/Decide");
    game.WaitUntilTouchable("Result/Close");
    const auto screen = game.Get<MenuPlayerMoveConfigurationUI>(SCREEN);
    game.Back();
    // True from the start, so that a screen that is gone before the first look fails the test
    // instead of passing unseen.
    bool wasPlayingOut = true;
    game.WaitUntil("the screen to go", [&] {
        if (!screen) {
            return true;
        }
        // Written anew at each look, so what remains is the state at the last look before the
        // screen went.
        wasPlayingOut = screen->IsPlaying();
        return false;
    });
    EXPECT_FALSE(wasPlayingOut) << "the result window was cut off";
    game.WaitUntilTouchable("MenuTopUI/Library");
}

TEST_F(DataTransferJourney, LinksTheAccountOnlyAfterAYes) {
    game.Tap("Choice/ByAccount");
    game.AnswerMessage("No");
    game.WaitUntilTouchable("Choice/ByAccount");

    // The test device has no account yet, so this yes ends in a failed sign-in and leads back to
    // the choices, from where it can be tried again.
    game.Tap("Choice/ByAccount");
    game.AnswerMessage("Yes");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("サインインできませんでした"));
    game.WaitUntilTouchable("Choice/ByAccount");

    TestDevice::Get().signIn.account = {.id = "42", .displayName = "こはる"};
    game.Server().Answer("player/set");
    game.Tap("Choice/ByAccount");
    game.AnswerMessage("Yes");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("連携しました"));
    EXPECT_FALSE(Json::Write(game.Server().Last("player/set")["linkId"]).empty());
    game.WaitUntilTouchable("Choice/Close");
    game.Back();
    game.WaitUntilTouchable("MenuTopUI/Library");
}

TEST_F(DataTransferJourney, WithoutAServerThePasswordEndsAtTheTitle) {
    game.Tap("Choice/ByPassword");
    game.Type("Typed/Field", "lantern7");
    game.Tap("Password/Decide");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    game.WaitForTitle();
    EXPECT_EQ(game.Root().GetLoginManager()->MovePassward(), "");
}

} // namespace
