/*
 * Starts the prologue from the library and judges it by what can be seen and heard: the loudest
 * sample tells a playing movie from a paused one. The constructor returns once the picture is
 * enabled, so both tests begin with the movie running. One test questions the skip button and the
 * other touches nothing until the list is back.
 */
#include "assets/movie/MovieCanvas.h"
#include "platform/audio/AudioEngine.h"
#include "platform/ui/RawImage.h"
#include "support/LibraryJourney.h"

namespace {

constexpr const char* QUESTION = "ムービーのスキップ\nムービーをスキップしますか？";

/// From the library's list of movies to the prologue.
struct MovieJourney : LibraryJourney {
    MovieJourney() {
        AudioEngine::Get().Listen();
        game.Tap("MenuLibraryUI/OPMovie");
        game.Tap("MenuLibraryOPMovieUI/Cell[1]");
        game.WaitForScene("MoviePlay");
        game.WaitUntil("the first picture", [&] { return Picture().IsEnabled(); });
    }

    RawImage& Picture() { return *game.Get<RawImage>("MoviePlay/Picture"); }
    MovieCanvas& Canvas() { return *World::FindComponent<MovieCanvas>(); }

    /// The loudest sample heard in the next `seconds`.
    float Loudness(float seconds) {
        // What was heard before the call is thrown away, so only the coming seconds count.
        AudioEngine::Get().TakeHeard();
        game.RunSeconds(seconds);
        float loudest = 0;
        // Samples swing both ways, so -0.3 counts as 0.3. With no samples the result stays 0.
        for (const float sample : AudioEngine::Get().TakeHeard())
            loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }

    void ShowSkipButton() {
        // Tapping only while the button is out of reach lets this be called in either state.
        if (!game.CanTouch("MoviePlay/Skip"))
            game.TapScreen();
        game.WaitUntilTouchable("MoviePlay/Skip");
    }
};

TEST_F(MovieJourney, AMovieIsSeenAndHeardAndNoGoesOnWhereYesLeaves) {
    EXPECT_GT(Loudness(1.5f), 0.02f);
    EXPECT_FALSE(game.CanTouch("MoviePlay/Skip")) << "only a tap brings the button up";
    game.Screenshot("movie/playing");

    ShowSkipButton();
    game.Screenshot("movie/skip_button");
    game.Tap("MoviePlay/Skip");
    game.WaitUntilTouchable("MessageWindow/Buttons/No");
    game.Screenshot("movie/question");
    EXPECT_TRUE(Canvas().IsPaused());
    // This second is run outside the measurement, because Loudness discards it.
    game.RunSeconds(1);
    EXPECT_LT(Loudness(0.5f), 0.001f) << "a paused movie is silent, once the window's own sound is over";

    EXPECT_EQ(game.AnswerMessage("No"), QUESTION);
    EXPECT_FALSE(Canvas().IsPaused());
    EXPECT_GT(Loudness(1), 0.02f);

    ShowSkipButton();
    game.Tap("MoviePlay/Skip");
    EXPECT_EQ(game.AnswerMessage("Yes"), QUESTION);
    game.WaitForScene("Menu");
    game.WaitUntilTouchable("MenuLibraryOPMovieUI/Cell[1]");
}

TEST_F(MovieJourney, AMovieWatchedToItsEndReturnsToTheList) {
    game.WaitForScene("Menu");
    // The limit is 900 frames, all without a tap.
    game.WaitUntilTouchable("MenuLibraryOPMovieUI/Cell[1]", 30 * 30);
}

} // namespace
