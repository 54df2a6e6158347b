/*
 * Plays the opening under an overlay with a skip button and follows taps, the back key, the skip
 * question and its answers. The canvas and the skip UI come from the same overlay node, and the UI
 * pauses and resumes the canvas around the question. Tests act through taps or the back key, let
 * frames or seconds pass, and then read the button, the message window, the canvas and the number
 * of skips. The skip callback only counts, so the movie stays as the UI left it.
 */
#include "assets/movie/MovieCanvas.h"
#include "assets/movie/MoviePlayUI.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/input/InputFeed.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/Journey.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

using eSkipMode = MoviePlayUI::eSkipMode;

/// The opening, under a skip button in the tap mode.
class MovieTest : public testing::Test {
protected:
    MovieTest() {
        const Handle<Node> overlay = Resources::Load<LayoutAsset>("test/MovieOverlay")->Instantiate();
        canvas = overlay->GetComponent<MovieCanvas>();
        ui = overlay->GetComponent<MoviePlayUI>();
        ui->SetExecSkip(Unowned([this] { ++skips; }));
        canvas->SetFile(MovieDefine::MV_OPENING);
        canvas->SetLoop(false);
        canvas->Play();
        // Set once the movie plays, because a movie that has stopped turns the tap mode into
        // Disable.
        ui->SetSkipMode(eSkipMode::Tap);
        RunFrames(2);
    }

    void TapScreen() { player.Tap("MovieOverlay"); }
    static void PressBack() {
        InputFeed::PressBack();
        RunFrames(2);
    }
    bool Asks() const { return game.CmnMsgWindow()->IsActive(); }

    Journey player;
    // This initializer starts the root before the constructor's body loads the overlay, which
    // needs it.
    GameSystem& game = StartGameRoot();
    Handle<MovieCanvas> canvas;
    Handle<MoviePlayUI> ui;
    int skips = 0;
};

TEST_F(MovieTest, ATapShowsTheSkipButtonForFiveSecondsWhichASecondTapDoesNotProlong) {
    EXPECT_FALSE(ui->IsShownSkipButton());
    TapScreen();
    EXPECT_TRUE(ui->IsShownSkipButton());
    // The second tap comes at 2 s. At 4.5 s the button still shows and at 5.3 s it is gone, so the
    // five seconds run from the first tap; counted from the second they would last until 7 s.
    RunSeconds(2);
    TapScreen();
    RunSeconds(2.5f);
    EXPECT_TRUE(ui->IsShownSkipButton());
    RunSeconds(0.8f);
    EXPECT_FALSE(ui->IsShownSkipButton());
}

TEST_F(MovieTest, TheBackKeyShowsTheButtonThenPressesItAndOnlyAsksInTheAlwaysMode) {
    PressBack();
    EXPECT_TRUE(ui->IsShownSkipButton());
    EXPECT_FALSE(Asks());
    PressBack();
    EXPECT_TRUE(Asks());
    EXPECT_TRUE(canvas->IsPaused());
    player.WaitUntilTouchable("MessageWindow/Buttons/No");
    PressBack();
    player.WaitUntil("the question to close", [&] { return !Asks(); });
    // A key press that counted both as the answer and as a new press would open the question again
    // within these frames.
    RunFrames(2);
    EXPECT_FALSE(Asks()) << "the back key answers No, and asks nothing more";
    EXPECT_FALSE(canvas->IsPaused());
    EXPECT_EQ(skips, 0);

    ui->SetSkipMode(eSkipMode::Disable);
    PressBack();
    EXPECT_FALSE(ui->IsShownSkipButton());
    EXPECT_FALSE(Asks());

    // The button needs no first press to appear in this mode, so a single press asks.
    ui->SetSkipMode(eSkipMode::Always);
    PressBack();
    EXPECT_TRUE(Asks());
}

TEST_F(MovieTest, NoResumesTheMovieAndTheCountdownAndYesSkipsOnceLeavingItPaused) {
    TapScreen();
    player.Tap("MovieOverlay/Skip");
    EXPECT_TRUE(Asks());
    EXPECT_EQ(player.TextOf("MessageWindow/Buttons/Yes"), "スキップ");
    EXPECT_EQ(player.TextOf("MessageWindow/Buttons/No"), "続きを見る");
    // Longer than the five seconds of the countdown, so a countdown that ran on behind the
    // question would have hidden the button.
    RunSeconds(6);
    EXPECT_TRUE(ui->IsShownSkipButton()) << "the countdown waits for the answer";
    EXPECT_TRUE(canvas->IsPaused());

    player.Tap("MessageWindow/Buttons/No");
    player.WaitUntil("the movie to go on", [&] { return !canvas->IsPaused(); });
    // At most five seconds were left when the question opened, so the resumed countdown must be
    // over by now.
    RunSeconds(5);
    EXPECT_FALSE(ui->IsShownSkipButton());

    TapScreen();
    player.Tap("MovieOverlay/Skip");
    player.Tap("MessageWindow/Buttons/Yes");
    player.WaitUntil("the question to close", [&] { return !Asks(); });
    EXPECT_EQ(skips, 1);
    // A paused movie still counts as playing. After a Yes the UI leaves it in that state, and
    // ending it is up to whoever gave the skip callback.
    EXPECT_TRUE(canvas->IsPaused());
    EXPECT_TRUE(canvas->IsPlaying());
}

TEST_F(MovieTest, AnEndedMovieClosesTheQuestionAndTheTapModeButNotTheAlwaysMode) {
    TapScreen();
    player.Tap("MovieOverlay/Skip");
    ASSERT_TRUE(Asks());
    // The UI is not told of the stop by the test; it has to notice it in the frames that follow
    // and withdraw its question.
    canvas->Stop();
    player.WaitUntil("the question to close", [&] { return !Asks(); });
    EXPECT_EQ(ui->SkipMode(), eSkipMode::Disable);
    EXPECT_FALSE(ui->IsShownSkipButton());

    ui->SetSkipMode(eSkipMode::Always);
    RunFrames(2);
    EXPECT_TRUE(ui->IsShownSkipButton());
    ui->OpenSkipWindow();
    RunFrames(2);
    EXPECT_FALSE(Asks()) << "nothing is left to skip";
}

TEST_F(MovieTest, WithoutACanvasTheTapModeStaysAndTheButtonStillAsks) {
    // Empties the UI's own handle by the field's name, as if the layout had no canvas.
    Field<Handle<MovieCanvas>>(*ui, "m_MovieCanvas") = {};
    RunFrames(2);
    EXPECT_EQ(ui->SkipMode(), eSkipMode::Tap) << "nothing says that a movie has stopped";
    TapScreen();
    player.Tap("MovieOverlay/Skip");
    EXPECT_TRUE(Asks());
    // Taps do not count while the question is open. Giving them back after a No must not depend on
    // a canvas being there.
    EXPECT_FALSE(ui->IsEnableInput());
    player.Tap("MessageWindow/Buttons/No");
    player.WaitUntil("taps to count again after a No with no movie to resume", [&] { return ui->IsEnableInput(); });
    EXPECT_EQ(skips, 0);
}

TEST_F(MovieTest, AFileNameKeepsTheExtensionItHas) {
    canvas->Stop();
    // The fixture gives the bare name, this test the name with its extension. Were the extension
    // added a second time, no such file would be found and nothing would play.
    canvas->SetFile(std::string(MovieDefine::MV_OPENING) + MovieDefine::EXT_MVF);
    canvas->Play();
    RunSeconds(1);
    EXPECT_TRUE(canvas->IsPlaying());
}

} // namespace
