/*
 * Drives the menu's help, item list, notification, option and profile screens through a whole
 * running game, tapping nodes by path and waiting for one to become touchable before the state is
 * compared. A tap starts a change of screen that takes several frames, so the waits keep the
 * checks from reading the old screen. NotificationJourney adds a fixture that seeds the three push
 * flags before its screen opens. The last test walks through the screens again at a narrower
 * shape, mainly for their screenshots.
 */
#include "data/player/UserDataManager.h"
#include "menu/MenuMain.h"
#include "menu/top/ItemListGroup.h"
#include "platform/web/WebView.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"
#include "support/RealThreads.h"
#include "system/NotificationController.h"
#include "ui/framework/select/ToggleSwitch.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/list/ScrollViewBase.h"

namespace {

using ePush = NotificationController::ePush;

TEST(MenuScreensJourney, HelpShowsTheShippedPageAndItsButtonGoesBack) {
    GameJourney game;
    game.StartToMenu();
    game.Tap("MenuTopUI/Help");
    game.WaitFor(ByText("つどいの遊びかた", "WebView"));
    game.RunSeconds(1);
    game.Screenshot("menu/help");
    game.Tap("Menu_HelpUI/Back");
    game.WaitUntilTouchable("MenuTopUI/Help");
    EXPECT_FALSE(game.Shows(ByText("つどいの遊びかた", "WebView")));

    // The second visit leaves through the back key instead of the screen's own button, and shows
    // that the page opens again after it was closed once.
    game.Tap("MenuTopUI/Help");
    game.WaitFor(ByText("つどいの遊びかた", "WebView"));
    game.Back();
    game.WaitUntilTouchable("MenuTopUI/Help");
}

TEST(MenuScreensJourney, TheItemListShowsWhatIsOwnedByKindAndOpensTheDetails) {
    GameJourney game;
    game.StartToMenu();
    // Counted ones of each kind, one of none, one unknown to the tables, and one over the count stop.
    SetWealth(12800,
              {{1001, 3}, {1000, 12000}, {1002, 0}, {99999, 5}, {2000, 4}, {3000, 2}, {9600, 1}, {7000, 6}, {5000, 1}});
    game.Tap("MenuTopUI/ItemList");
    const auto items = game.Get<ScrollViewBase>("Belongings/Items");
    // Reads the ids in list order at the moment of the call, so a call after a tap on a tab sees
    // that tab's entries.
    const auto ids = [&] {
        std::vector<int> listed;
        for (const Ref<ScrollItemData>& entry : items->GetDataList()) {
            listed.push_back(entry.As<ItemListScrollItemData>()->m_ItemID);
        }
        return listed;
    };
    game.WaitUntilTouchable("Belongings/Items/Cell");
    // Of the nine entries, this tab keeps two: 1002 has a count of zero, 99999 is not in the
    // tables, and the other five belong to other tabs. 1001 was given before 1000, so the result
    // also shows that the list sorts and does not keep the order it was given.
    EXPECT_EQ(ids(), (std::vector<int>{1000, 1001})) << "in the common order";
    game.Screenshot("menu/items");

    const auto group = game.Get<ItemListGroup>("Belongings");
    // One owned item belongs to each of these tabs, so comparing the whole list proves both that
    // the item is there and that nothing stayed from the tab before.
    for (const auto& [tab, id] : std::vector<std::pair<const char*, int>>{
             {"進化", 2000}, {"限界突破", 3000}, {"スフィア", 9600}, {"交換", 7000}, {"その他", 5000}}) {
        game.Tap(ByText(tab, "Belongings"));
        EXPECT_EQ(ids(), std::vector<int>{id}) << tab;
    }
    // The loop ended on the last tab. The check after reopening relies on this, as it needs a tab
    // other than the first to start from.
    EXPECT_EQ(group->Tab(), ItemListGroup::eTab::Etc);
    game.Tap("Belongings/Items/Cell");
    game.WaitUntil("the item's details", [&] { return game.Root().GetItemDetailWindow()->IsIdle(); });
    // This closes the details and leaves the list open; the next one leaves the list for the menu.
    game.Back();
    game.WaitUntilTouchable("Belongings/Items/Cell");

    game.Back();
    game.WaitUntilTouchable("MenuTopUI/ItemList");
    game.Tap("MenuTopUI/ItemList");
    EXPECT_EQ(group->Tab(), ItemListGroup::eTab::Upgrade) << "it opens on the first tab again";
}

class NotificationJourney : public testing::Test {
protected:
    // Sets the flags before the tap, so that the screen opens on them and they are the state that
    // Decide compares with and Back restores.
    void OpenWith(bool all, bool news, bool stamina) {
        NotificationController& switches = *game.Root().NotificationCtrl();
        switches.SetPushFlag(ePush::ForUIFlag, all);
        switches.SetPushFlag(ePush::InfoFromMng, news);
        switches.SetPushFlag(ePush::StaminaFull, stamina);
        game.Tap("MenuTopUI/Notification");
        game.WaitUntilTouchable("Menu_NotificationUI/Decide");
    }
    bool Flag(ePush push) { return game.Root().NotificationCtrl()->GetPushFlag(push); }
    /// A part of the nth row of the list.
    static std::string Row(int n, const std::string& part) {
        // The index counts from zero and goes at the end of the path: Row(1, "Off") gives
        // Menu_NotificationUI/List/Row/Off[1], which is in the second row.
        return "Menu_NotificationUI/List/Row/" + part + "[" + std::to_string(n) + "]";
    }

    GameJourney game;
};

TEST_F(NotificationJourney, DecideSendsOnlyWhatChanged) {
    // Without this answer a changed switch would end in the communication error, as the test
    // without a server shows.
    game.Server().Answer("player/push_notification/set");
    game.StartToMenu();
    OpenWith(true, false, true);
    game.Screenshot("menu/notification");
    // Row 0 is the news switch, which starts off. On and then Off brings it back, so there is no
    // difference to send although two taps were made.
    game.Tap(Row(0, "On"));
    game.Tap(Row(0, "Off"));
    game.Tap("Menu_NotificationUI/Decide");
    game.WaitUntilTouchable("MenuTopUI/Notification");
    EXPECT_EQ(game.Server().CountOf("player/push_notification/set"), 0) << "back where it was";

    OpenWith(true, false, true);
    game.Tap(Row(0, "On"));
    game.Tap(Row(1, "Off"));
    game.Tap("Menu_NotificationUI/Decide");
    game.WaitUntilTouchable("MenuTopUI/Notification");
    // The flags started as on, off, on for master, news and stamina. The taps turn news on and
    // stamina off, so the single 0 belongs to stamina and is expected in flag2.
    const Value sent = game.Server().Last("player/push_notification/set");
    EXPECT_EQ(sent["flag1"], 1);
    EXPECT_EQ(sent["flag2"], 0);
    EXPECT_EQ(sent["flag3"], 1);
}

TEST(MenuScreensJourney, WithoutAServerAChangedSwitchEndsInTheCommunicationErrorAndTheTitle) {
    GameJourney game;
    game.StartToMenu();
    game.Tap("MenuTopUI/Notification");
    // The flags are not seeded here, so the test reads the master switch and taps its other side.
    // Tapping the side it is on would change nothing, and Decide would have nothing to send.
    const bool wasOn = game.Root().NotificationCtrl()->GetPushFlag(ePush::ForUIFlag);
    game.Tap(wasOn ? "Menu_NotificationUI/All/Off" : "Menu_NotificationUI/All/On");
    game.Tap("Menu_NotificationUI/Decide");
    EXPECT_EQ(game.AnswerMessage(), "通信エラー\n通信エラーが発生しました。\nタイトルに戻ります。");
    game.WaitForTitle();
}

TEST_F(NotificationJourney, TheMasterSwitchRulesTheOthersAndBackDropsTheChanges) {
    game.StartToMenu();
    OpenWith(false, true, false);
    EXPECT_FALSE(game.CanTouch(Row(0, "On"))) << "greyed while all are off";
    // The master switch takes both others with it, stamina included, which started off. The flags
    // change right away, before Decide.
    game.Tap("Menu_NotificationUI/All/On");
    EXPECT_TRUE(Flag(ePush::InfoFromMng) && Flag(ePush::StaminaFull));
    EXPECT_TRUE(game.Get<ToggleSwitch>(Row(1, "Switch"))->IsOn());
    game.Tap("Menu_NotificationUI/All/Off");
    EXPECT_FALSE(Flag(ePush::InfoFromMng) || Flag(ePush::StaminaFull));
    // Leaves all three on, so that Back has something to undo: the flags must return to off, on,
    // off as OpenWith set them.
    game.Tap("Menu_NotificationUI/All/On");
    game.Tap("Menu_NotificationUI/Back");
    game.WaitUntilTouchable("MenuTopUI/Notification");
    EXPECT_FALSE(Flag(ePush::ForUIFlag));
    EXPECT_TRUE(Flag(ePush::InfoFromMng));
    EXPECT_FALSE(Flag(ePush::StaminaFull));
}

TEST(MenuScreensJourney, EachScreenFitsAFourByThreeScreen) {
    GameJourney game;
    game.StartToMenu();
    // Resized once the menu is up, so the menu itself has to fit the new shape as well as the
    // screens opened from it.
    game.Resize(1024, 768);
    SetWealth(12800, {{1000, 3}, {1001, 12}, {1010, 5}, {1020, 1}, {1030, 40}, {1040, 2}, {1050, 7}});
    game.Tap("MenuTopUI/ItemList");
    game.WaitUntilTouchable("Belongings/Items/Cell");
    game.Screenshot("menu/items-4x3");
    game.Back();

    // Pairs a menu button with the node that tells its screen is ready. The button's name also
    // names the screenshot, so Option gives menu/option-4x3.
    const std::vector<std::pair<std::string, std::string>> screens{
        {"Option", "Menu_OptionUI/Ok"}, {"Notification", "Menu_NotificationUI/Decide"}, {"Help", "Menu_HelpUI/Back"}};
    for (const auto& [button, ready] : screens) {
        game.Tap("MenuTopUI/" + button);
        game.WaitUntilTouchable(ready);
        if (button == "Help") {
            // Laid out again for the new width, in real time.
            ASSERT_TRUE(WaitInTime([&] { return !game.Get<WebView>("WebView")->IsLoading(); }, REAL_TIME_WAIT,
                                   [&] { game.RunFrames(); }))
                << "the page at its new width";
        }
        game.RunSeconds(1);
        game.Screenshot("menu/" + Strings::ToLower(button) + "-4x3");
        game.Back();
        game.WaitUntilTouchable("MenuTopUI/" + button);
    }
    game.Tap("MenuTopUI/UserInfomation");
    // The first visit to the profile in a run opens with tips on top, which have to be closed
    // before the name can be edited.
    game.Tap(ByText("閉じる"));
    game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
    game.Screenshot("menu/profile-4x3");
}

} // namespace
