/*
 * Plays the game with no server answers set up: a changed notification switch ends in the
 * communication error and at the title, and the game can be entered again. The sent count and the
 * open sockets show that no request left the process.
 */
#include "support/GameJourney.h"

#include "platform/web/WebRequest.h"
#include "system/NotificationController.h"

#include <filesystem>

namespace {

using ePush = NotificationController::ePush;

/// The sockets that this process holds open.
int OpenSockets() {
    int sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // With an error code the call returns an empty path on failure instead of throwing, so an
        // unreadable entry is not counted.
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:")) {
            ++sockets;
        }
    }
    return sockets;
}

void ChangeANotificationSwitch(GameJourney& game) {
    game.Tap("MenuTopUI/Notification");
    const bool wasOn = game.Root().NotificationCtrl()->GetPushFlag(ePush::ForUIFlag);
    game.Tap(wasOn ? "Menu_NotificationUI/All/Off" : "Menu_NotificationUI/All/On");
    game.Tap("Menu_NotificationUI/Decide");
}

TEST(ShippedServerJourney, EveryRequestEndsAtTheTitleAndTheGameGoesOnWithoutANetwork) {
    // Counted before the game exists, so sockets it opens and keeps show as a difference.
    const int socketsBefore = OpenSockets();
    GameJourney game;
    game.StartToMenu();
    for (int round = 0; round < 2; ++round) {
        ChangeANotificationSwitch(game);
        game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
        if (round == 0) {
            game.Screenshot("data/communication_error");
        }
        EXPECT_EQ(game.AnswerMessage(), "通信エラー\n通信エラーが発生しました。\nタイトルに戻ります。");
        game.WaitForTitle();
        game.EnterMenu();
    }
    EXPECT_EQ(WebRequest::SentCount(), 0);
    EXPECT_EQ(OpenSockets(), socketsBefore);
}

} // namespace
