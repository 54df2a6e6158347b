/*
 * Plays movies through the advertisement player of a test layout and checks when a movie can be
 * set up, when it starts and how often its end is reported. The fixture's end callback counts the
 * end and then stops the player, which is the owner's part in every play. Skips come from scripted
 * taps, while stopping the canvas directly stands for a movie that runs out. Frames are run
 * between such an act and its check, so that the player can notice it.
 */
#include "system/advertise/AdvertiseMovePlayer.h"
#include "assets/movie/MovieCanvas.h"
#include "assets/movie/MoviePlayUI.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "support/GameRoot.h"
#include "support/Journey.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

/// The advertisement player over its backdrop, as the home screen holds it.
class AdvertiseMovePlayerTest : public testing::Test {
protected:
    AdvertiseMovePlayerTest() {
        const Handle<Node> root = Resources::Load<LayoutAsset>("test/AdvertiseMovie")->Instantiate();
        advertise = root->GetComponent<AdvertiseMovePlayer>();
        backdrop = root->Find("Backdrop");
        // Counts first and stops afterwards. A stop that reported the end a second time would
        // raise the count to 2 and fail the tests that expect 1.
        advertise->SetPlayEndCallback(Unowned([this] {
            ++ends;
            advertise->ForceStop();
        }));
    }

    const MovieCanvas& Canvas() const { return *advertise->movieCanvas(); }

    Journey player;
    // Initialised before the constructor's body runs, so the root is already up when the layout is
    // instantiated there.
    GameSystem& game = StartGameRoot();
    Handle<AdvertiseMovePlayer> advertise;
    Handle<Node> backdrop;
    int ends = 0;
};

TEST_F(AdvertiseMovePlayerTest, AnInstalledMoviePlaysAtOnceAndIsSkippedByTapsThenTheNextCanBeSetUp) {
    ASSERT_TRUE(advertise->Setup(MovieDefine::MV_OPENING, true));
    EXPECT_TRUE(advertise->IsDonePrepare());
    EXPECT_TRUE(Canvas().IsPlaying()) << "started within the call";
    EXPECT_TRUE(backdrop->IsActiveSelf());
    EXPECT_FALSE(advertise->Setup(MovieDefine::MV_PROLOGUE, true)) << "one movie at a time";
    EXPECT_FALSE(advertise->Play());

    // The skip button stays hidden until the screen is tapped, so each skip below takes three
    // taps: the screen, the button and an answer in the message window.
    RunFrames(2);
    EXPECT_FALSE(advertise->moviePlayUI()->IsShownSkipButton());
    player.TapScreen();
    player.Tap("AdvertiseMovie/Movie/Skip");
    player.Tap("MessageWindow/Buttons/No");
    player.WaitUntil("the movie to go on", [&] { return !Canvas().IsPaused(); });
    EXPECT_EQ(ends, 0);

    player.TapScreen();
    player.Tap("AdvertiseMovie/Movie/Skip");
    player.Tap("MessageWindow/Buttons/Yes");
    player.WaitUntil("the end", [&] { return ends > 0; });
    // The extra frames give a repeated report time to show before the count is compared with 1.
    RunFrames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Canvas().IsPlaying()) << "stopped by its owner";

    // With false as second argument the movie is prepared but waits for Play.
    EXPECT_TRUE(advertise->Setup(MovieDefine::MV_OPENING, false)) << "the next one, from the wait";
    EXPECT_TRUE(advertise->IsDonePrepare());
    EXPECT_FALSE(Canvas().IsPlaying()) << "not played until asked";
    EXPECT_TRUE(advertise->Play());
    EXPECT_TRUE(Canvas().IsPlaying());
}

TEST_F(AdvertiseMovePlayerTest, AMovieThatEndsByItselfEndsThePlayOnce) {
    ASSERT_TRUE(advertise->Setup(MovieDefine::MV_OPENING, true));
    RunFrames(2);
    advertise->movieCanvas()->Stop();
    RunFrames(3);
    EXPECT_EQ(ends, 1);

    advertise->EnableRender(false);
    EXPECT_FALSE(advertise->movieCanvas()->GetNode()->IsActiveSelf());
    EXPECT_FALSE(backdrop->IsActiveSelf());
    advertise->EnableRender(true);
    EXPECT_TRUE(backdrop->IsActiveSelf());
}

TEST_F(AdvertiseMovePlayerTest, TheEndCallbackCannotSetTheNextMovieUpButCanOnceItHasReturned) {
    // Empty until the callback has run, so the comparison with false below also fails if the
    // callback was not called.
    std::optional<bool> fromCallback;
    advertise->SetPlayEndCallback(Unowned([&] {
        // ForceStop comes first to show that even a stopped player refuses a new movie until the
        // callback has returned.
        advertise->ForceStop();
        fromCallback = advertise->Setup(MovieDefine::MV_PROLOGUE, false);
    }));
    ASSERT_TRUE(advertise->Setup(MovieDefine::MV_OPENING, true));
    RunFrames(2);
    advertise->movieCanvas()->Stop();
    RunFrames(2);
    EXPECT_EQ(fromCallback, false) << "still playing inside the callback";
    EXPECT_TRUE(advertise->IsDonePrepare());
    EXPECT_TRUE(advertise->Setup(MovieDefine::MV_PROLOGUE, false));
}

TEST_F(AdvertiseMovePlayerTest, AMovieNotYetInstalledCannotBePlayedOrReplacedWhileItIsPrepared) {
    EXPECT_FALSE(advertise->Setup("", true));
    // A name without an installed movie is accepted and stays in preparation. That pending state
    // makes both Play and a further Setup return false.
    ASSERT_TRUE(advertise->Setup("mv_none", false));
    EXPECT_FALSE(advertise->IsDonePrepare());
    EXPECT_FALSE(advertise->Play());
    EXPECT_FALSE(advertise->Setup(MovieDefine::MV_OPENING, true));
    EXPECT_FALSE(Canvas().IsPlaying());
}

} // namespace
