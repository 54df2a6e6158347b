/*
 * Opens the tips window, works its buttons as a player would, and notes the callbacks in a string
 * that shows both their order and their number. The two added table rows provide cases on which
 * the closing rule depends: a tip without pages and advice with two pages. Closing takes time, so
 * the tests wait until the window reports that it is no longer open.
 */
#include "system/tutorial/TutorialTipsUI.h"

#include "data/master/DatabaseManager.h"
#include "support/GameRoot.h"
#include "support/Journey.h"

namespace {

/// The shipped tips, with two made up: one that must be read to its end but has no pages, and a second page for the
/// first advice after a lost battle.
class TutorialTipsUITest : public testing::Test {
protected:
    /// No shipped tip has it.
    static constexpr auto NO_PAGES = static_cast<eTutorialTipsListDB>(900);

    // The body runs after the members below are set up, so the game has started, and before a test
    // opens a tip. The tables are handed out as const, hence the casts.
    TutorialTipsUITest() {
        const DatabaseManager& db = DatabaseManager::Current();
        const_cast<TutorialTipsListDB&>(db.GetTutorialTipsListDB())
            .m_Params.push_back({.m_ID = NO_PAGES, .m_IsCloseAfterViewAllPages = 1});
        auto& advice = const_cast<RetireTipsListDB&>(db.GetRetireTipsListDB()).m_Params.at(0);
        // The new page reuses the first page's picture ID and needs no picture of its own.
        advice.m_Datas.push_back({advice.m_Datas.at(0).m_ImageID, "もう一度", "編成を見なおしてみましょう。"});
    }

    void WaitUntilClosed() {
        game.WaitUntil("the window to close", [&] { return !tips.IsOpen(); });
    }

    Journey game;
    GameSystem& root = StartGameRoot();
    TutorialTipsUI& tips = *root.GetTutorialTipsUI();
    std::string calls;
};

TEST_F(TutorialTipsUITest, ATipThatMustBeReadToItsEndButHasNoPagesCanStillBeClosed) {
    tips.Open(NO_PAGES, {}, Unowned([&] { calls += "closed"; }));
    game.Tap("TipsWindow/Close");
    WaitUntilClosed();
    EXPECT_EQ(calls, "closed");
}

TEST_F(TutorialTipsUITest, OnlyATutorialTipHidesItsCloseUntilItsLastPage) {
    tips.Open(eTutorialTipsListDB::FIRST_QUEST, {}, {});
    game.WaitUntilTouchable("TipsWindow/Next");
    // Next is touchable by now. The extra half second gives Close time to show up if it were
    // merely late.
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Shows("TipsWindow/Close"));
    // The same window is used again below, so the first tip has to be out of the way.
    tips.Abort();

    tips.Open(eRetireTipsListDB::Retire_000, {}, {});
    game.WaitUntilTouchable("TipsWindow/Next");
    EXPECT_TRUE(game.CanTouch("TipsWindow/Close")) << "on the first of two pages of advice";
}

TEST_F(TutorialTipsUITest, AWindowClosedAsItOpensStaysClosedAndCallsEachOnce) {
    tips.Open(eTutorialTipsListDB::FIRST_PARTY_EDIT, Unowned([&] {
                  calls += "opened ";
                  // Close is called from inside the opened callback, before Open's own work need
                  // be over.
                  tips.Close();
              }),
              Unowned([&] { calls += "closed"; }));
    WaitUntilClosed();
    // A step of the opening that still ran after the close would bring the window back within this
    // second.
    game.RunSeconds(1);
    EXPECT_FALSE(tips.IsOpen());
    EXPECT_FALSE(game.Shows("TipsWindow/Book"));
    EXPECT_EQ(calls, "opened closed");
}

} // namespace
