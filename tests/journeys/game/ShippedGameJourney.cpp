// The game as shipped has no server: every way into what needs one ends in the communication error and a clean title.
#include "platform/scene/Scene.h"
#include "platform/web/WebRequest.h"
#include "support/GameJourney.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"

namespace {

using enum GlobalUI::eShortCutButton;

constexpr const char* COMMUNICATION_ERROR = "通信エラー\n通信エラーが発生しました。\nタイトルに戻ります。";
constexpr int ROUNDS = 3;

/// Pages through the tips window that a first visit shows, and closes it.
constexpr const char* READ_THE_TIPS = "TipsWindow";

struct WayIn {
    const char* feature;
    GlobalUI::eShortCutButton destination;
    /// What the player taps then, on the way to the first request.
    std::vector<const char*> taps;
    /// What shows instead of the error when the way in opens a screen that needs no server; none for the error.
    const char* offlineScreen = nullptr;
};

/// Each new feature's door from the menu. A battle is reached through its quest, a growth through the growth menu.
/// The party edit's shortcut opens the edit scene on the character list that the shipped game has always had: it
/// sends nothing, and without a server no play leads from it to the party screens.
const std::vector<WayIn> WAYS_IN = {
    {"town", Home, {}},
    {"battle via quest", Quest, {}},
    {"party edit", Edit, {}, "Edit_CharaListUI/Sort"},
    {"growth", Upgrade, {"Edit_EditTopUI/Main/Menu/Viewport/Content/Upgrade", READ_THE_TIPS}},
    {"room", Room, {}},
    {"gacha", Gacha, {}},
    {"weapons", ShopWeapon, {"Shop_ShopWeaponTopUI/Main/Tiles/Create", READ_THE_TIPS}},
    {"shop's trades", ShopTrade, {}},
    {"shop's buildings", ShopBuild, {"Shop_ShopBuildTopUI/Main/Tiles/Buy", "MessageWindow/Buttons/Yes"}},
    {"market", Market, {}},
    // The missions' window opens only over what a login has fetched: without one it stays shut, and the menu stays.
    {"missions", Mission, {}, "MenuTopUI/Title"},
    {"training", Training, {}},
    {"presents", Present, {}},
    {"content room", ContentRoom, {}},
};

/// The header's shortcut is the one step that is not a tap: its menu stays shut in this game, whose destinations all
/// need a server. Every other step is a tap.
void TakeTheShortCut(GameJourney& game, GlobalUI::eShortCutButton destination) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    // The missions open as a window over the screen; the rest leave it for their scene.
    destination == Mission ? header->OnShortCutButtonCallBack(destination) : header->StartShortCut(destination);
}

void ReadTheTips(GameJourney& game) {
    game.WaitUntilTouchable("TipsWindow/Viewport");
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
}

/// By the header's back button to the menu's top, and from there to the title.
void LeaveForTheTitle(GameJourney& game) {
    game.WaitUntil("the menu's top", [&] {
        if (game.CanTouch("MenuTopUI/Title")) {
            return true;
        }
        if (game.CanTouch("GlobalUI/Back")) {
            game.Tap("GlobalUI/Back");
        }
        game.RunFrames(4);
        return false;
    });
    game.Tap("MenuTopUI/Title");
    game.AnswerMessage("Yes");
}

TEST(ShippedGameJourney, EveryWayIntoTheServersFeaturesEndsAtACleanTitleThreeTimesRunning) {
    GameJourney game;
    game.StartToTitle();
    for (int round = 0; round < ROUNDS; ++round) {
        for (const auto& [feature, destination, taps, offlineScreen] : WAYS_IN) {
            const std::string way = fmt::format("the way into the {}, round {}", feature, round + 1);
            SCOPED_TRACE(way);
            try {
                game.EnterMenu();
                TakeTheShortCut(game, destination);
                for (const char* tap : taps) {
                    tap == READ_THE_TIPS ? ReadTheTips(game) : game.Tap(tap);
                }
                if (offlineScreen) {
                    game.WaitUntilTouchable(offlineScreen);
                    LeaveForTheTitle(game);
                    game.WaitForTitle();
                } else {
                    EXPECT_EQ(game.AnswerMessage(), COMMUNICATION_ERROR);
                    game.WaitForTitle();
                }
            } catch (const std::runtime_error& error) {
                FAIL() << way << error.what();
            }

            EXPECT_EQ(Scenes::Loaded().size(), 1u) << "only the title is left";
            EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
            EXPECT_FALSE(game.Root().InputBlock()->IsBlockInput());
            EXPECT_FALSE(game.Root().ConnectingIcon()->IsOpenConnecting());
            EXPECT_FALSE(game.Root().GetLoadingUI()->IsOverlay());
            EXPECT_TRUE(game.Root().CmnMsgWindow()->WindowList().empty());
            EXPECT_FALSE(game.Root().GetGlobalUI()->IsOpen());
            for (const auto overlay : {eOverlaySceneID::Filter, eOverlaySceneID::Sort, eOverlaySceneID::Info}) {
                EXPECT_FALSE(game.Root().OverlayUIMng()->IsOpen(overlay));
            }
        }
    }
    EXPECT_EQ(WebRequest::SentCount(), 0);
}

} // namespace
