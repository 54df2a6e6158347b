/*
 * Checks the two kinds of tutorial help over a running menu: tips that are paged through in a
 * window, and the guide that blocks touches. The tip test goes through one tip to its end, with
 * the callbacks writing into a string that shows their order, and then interrupts another by
 * returning to the title. The guide test puts the guide over the menu and switches a single button
 * between blocked and touchable.
 */
#include "support/GameJourney.h"

#include "net/APIUtility.h"
#include "platform/ui/Image.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "system/tutorial/TutorialTipsUI.h"

namespace {

TEST(TutorialJourney, ATipIsPagedThroughAndDoesNotReturn) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    TutorialManager& tutorial = *game.Root().TutorialMng();
    constexpr auto TIP = eTutorialTipsListDB::FIRST_QUEST;
    std::string calls;
    // The callback for the end is passed first and the one for the opening second, but they must
    // run the other way round, which gives "opened done".
    ASSERT_TRUE(tutorial.OpenTipsWindowIfNotOccurred(TIP, Unowned([&] { calls += "done"; }),
                                                     Unowned([&] { calls += "opened "; })));

    game.WaitUntilTouchable("TipsWindow/Next");
    EXPECT_FALSE(game.Shows("TipsWindow/Previous"));
    EXPECT_FALSE(game.Shows("TipsWindow/Close"));
    game.Back();
    // Gives a window that wrongly obeyed the back key the time to vanish before it is looked for.
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("TipsWindow/Next")) << "the back key does not skip pages that must be read";
    const auto picture = game.Get<Image>("TipsWindow/Picture");
    const auto first = picture->GetSprite();
    game.Screenshot("tutorial/tip_first");

    game.Tap("TipsWindow/Next");
    game.WaitUntilTouchable("TipsWindow/Close");
    EXPECT_EQ(game.TextOf("TipsWindow/TitleBar"), "クエスト");
    EXPECT_NE(picture->GetSprite(), first);
    game.RunSeconds(1);
    game.Screenshot("tutorial/tip_last");
    // Dragging to the right turns back a page. The first picture returns, and Close goes, as only
    // the last page offers it.
    game.Drag("TipsWindow/Viewport", {400, 0});
    game.WaitUntilGone("TipsWindow/Close");
    EXPECT_EQ(picture->GetSprite(), first);

    game.Tap("TipsWindow/Next");
    game.WaitUntilTouchable("TipsWindow/Close");
    // On the last page the back key does close the window, unlike on the first.
    game.Back();
    game.WaitUntil("the window to close", [&] { return !game.Root().GetTutorialTipsUI()->IsOpen(); });
    EXPECT_EQ(calls, "opened done");
    EXPECT_EQ(game.Server().Last("player/tutorial/tip/add")["tipId"], "101");
    // The tip now counts as seen, so the manager refuses to open it again and says so with false.
    EXPECT_FALSE(tutorial.OpenTipsWindowIfNotOccurred(TIP));

    game.Root().GetTutorialTipsUI()->Open(eRetireTipsListDB::Retire_000, {}, Unowned([&] { calls += " again"; }));
    game.WaitUntilTouchable("TipsWindow/Close");
    game.Screenshot("tutorial/retire_tip");
    // The title is forced while a tip is open. The window must go, and the callback passed to it
    // must not run, so the string stays as it was.
    APIUtility::ReturnTitle();
    game.WaitForTitle();
    EXPECT_FALSE(game.Shows("TipsWindow/Book"));
    EXPECT_EQ(calls, "opened done");
}

TEST(TutorialJourney, TheGuideLeavesOnlyItsTargetTouchable) {
    GameJourney game;
    game.StartToMenu();
    game.WaitUntilTouchable("MenuTopUI/Option");
    const Handle<Node> button = game.WaitFor("MenuTopUI/Option");
    TutorialMessage& guide = *game.Root().GetTutorialMessage();
    guide.Open(eTutorialMessageListDB::BTL_ATTACK);
    guide.SetEnableArrow(true);
    guide.SetArrowOffset(button, {-64, 48, 0});
    guide.SetArrowDirection(TutorialMessage::eArrowDirection::RightBottom);
    guide.SetEnableTrace(true);
    // The trace runs from x -560 to x -320, hence the expected width of 240.
    guide.SetTracePosition({-560, -240}, {-320, 0});
    game.RunFrames(2);
    EXPECT_FALSE(game.CanTouch(button));
    EXPECT_NEAR(game.WaitFor("TutorialGuide/Trace")->Size().x, 240, 1);

    // While the guide is open, the button takes touches only through an enabled target on it.
    // Disabling the target blocks the button again, although the component stays attached.
    const auto target = button->AddComponent<TutorialTarget>();
    target->SetEnable(true);
    game.WaitUntilTouchable(button);
    game.Screenshot("tutorial/guide");
    target->SetEnable(false);
    game.RunFrames(2);
    EXPECT_FALSE(game.CanTouch(button));
    // Clearing the guide frees the button even though its target is still disabled: the block
    // belongs to the guide and not to the button.
    guide.Clear();
    game.WaitUntilTouchable(button);
}

} // namespace
