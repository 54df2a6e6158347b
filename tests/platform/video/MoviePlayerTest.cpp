/*
 * Plays a one-second movie through a MoviePlayer and checks the picture, the sound level and the
 * player's state together. The fixture writes the encoded movie to the data folder and hands its
 * path to the player. Most checks go through After, which lets sound time pass between two updates
 * and turns what is seen and heard into a short string. The device test instead lets an audio
 * device drive a MovieController in real time, and the last two make playback fail.
 */
#include "platform/video/MoviePlayer.h"

#include "pack/sound/MovieEncoder.h"
#include "pack/sound/Signal.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Threads.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/video/MovieController.h"
#include "support/RealThreads.h"
#include "support/TestSounds.h"
#include "support/WorldTest.h"

namespace {

constexpr int SIDE = 32;

/// One second: red and at level 0.2 in its first half, blue and at 0.4 in its second. The top half is always white.
const Bytes& TwoColourMovie() {
    // Encoded once, on first use, and shared by the tests that follow.
    static const Bytes movie = [] {
        Signal sound{2, std::vector<float>(SYNTH_RATE * 2, 0.4f)};
        // Samples of the two channels are interleaved, so SYNTH_RATE of them fill half a second,
        // not a whole one.
        std::fill_n(sound.samples.begin(), SYNTH_RATE, 0.2f);
        std::vector<uint32_t> pixels(SIDE * SIDE, 0xFFFFFFFF);
        const auto draw = [&](int frame) {
            // At 20 frames a second, frames 0 to 9 are the first half second. The view returned
            // points into the one buffer that the next call paints over.
            std::fill(pixels.begin() + SIDE * SIDE / 2, pixels.end(), frame < 10 ? 0xFFFF0000 : 0xFF0000FF);
            return ByteView(reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * 4);
        };
        return *EncodeMovie({SIDE, SIDE, 20, 20}, draw, sound);
    }();
    return movie;
}

class MoviePlayerTest : public testing::Test {
protected:
    MoviePlayerTest() {
        EXPECT_TRUE(Files::Write(path, TwoColourMovie()));
        player.SetFile(path);
    }

    /// The colour shown and the level heard after `seconds`.
    std::string After(double seconds) {
        // The first update lets a Play or pause just asked for take hold before time passes; the
        // second brings the texture up to where the sound has got to.
        player.Update();
        const float level = TestSounds::LevelAfter(seconds);
        player.Update();
        // Rows count from the bottom, so (4, 4) lies in the coloured half and (4, SIDE - 4) in the
        // white one.
        const Color bottom = player.GetTexture()->GetPixel(4, 4);
        return fmt::format("{} {:.1f}",
                           bottom.r > 0.9f && bottom.b < 0.1f   ? "red"
                           : bottom.b > 0.9f && bottom.r < 0.1f ? "blue"
                                                                : "?",
                           level);
    }

    std::string path = Device::DataFolder() + "/movie.mvf";
    MoviePlayer player;
};

TEST_F(MoviePlayerTest, PictureKeepsInStepWithSoundThroughAPause) {
    player.Play();
    EXPECT_TRUE(player.IsActive());
    EXPECT_EQ(After(0.47), "red 0.2");
    EXPECT_GT(player.GetTexture()->GetPixel(4, SIDE - 4).g, 0.9f);

    player.SetPaused(true);
    EXPECT_EQ(After(5), "red 0.0");
    EXPECT_TRUE(player.IsActive() && player.IsPaused());
    player.SetPaused(false);
    player.SetVolume(0.75f);
    // 0.47 + 0.06 is 0.53 s, just past the change, so the five paused seconds did not count; 0.4
    // at volume 0.75 is heard as 0.3.
    EXPECT_EQ(After(0.06), "blue 0.3");

    // This passes the end at 1.03 s: silence, with the last picture still shown.
    EXPECT_EQ(After(0.5), "blue 0.0");
    EXPECT_EQ(player.GetState(), MoviePlayer::State::Ended);
    player.Play();
    EXPECT_EQ(After(0.1), "red 0.2");
}

TEST_F(MoviePlayerTest, APreparedMovieWaitsAndALoopedOneGoesRound) {
    player.SetLoop(true);
    player.Prepare();
    EXPECT_EQ(After(3), "red 0.0");
    player.Play();
    // Two whole rounds and 0.25 s of the third; another 0.5 s reaches 0.75 s, in the blue half.
    EXPECT_EQ(After(2.25), "red 0.2");
    EXPECT_EQ(After(0.5), "blue 0.4");
    player.Stop();
    EXPECT_EQ(Mixer::Main().PlaybackCount(), 0u);
}

TEST_F(MoviePlayerTest, ASoundDeviceDrivesTheControllerInRealTime) {
    // Must be set before the device opens, as SDL reads the driver's name then; the dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioEngine::Get().OpenDevice());
    const Handle<Node> node = Node::Create("Movie");
    const Handle<RawImage> image = node->AddComponent<RawImage>();
    const Handle<MovieController> movie = node->AddComponent<MovieController>();
    EXPECT_FALSE(image->IsEnabled());

    movie->Player().SetFile(path);
    movie->Play();
    EXPECT_TRUE(RunUntilInTime([&] { return !movie->Player().IsActive(); }));
    AudioEngine::Get().CloseDevice();
    EXPECT_EQ(movie->Player().GetState(), MoviePlayer::State::Ended);
    EXPECT_TRUE(image->IsEnabled() && image->GetTexture());
}

TEST_F(MoviePlayerTest, AMissingOrDamagedFileFails) {
    const ByteView movie = TwoColourMovie();
    ASSERT_TRUE(Files::Write(path + ".short", movie.first(movie.size() / 2)));
    ASSERT_TRUE(Files::WriteText(path + ".text", "not a movie"));
    for (const char* suffix : {".missing", ".short", ".text"}) {
        // A new log for each file, so that a message about the one before cannot satisfy the
        // check.
        const CapturedLog log;
        player.SetFile(path + suffix);
        player.Play();
        player.Update();
        EXPECT_EQ(player.GetState(), MoviePlayer::State::Failed) << suffix;
        EXPECT_FALSE(player.IsActive());
        EXPECT_TRUE(log.Has("movie.mvf" + std::string(suffix))) << log.Text();
    }
}

// With no thread to decode on, the movie is skipped as a damaged one is, with the reason, and the next one plays.
TEST_F(MoviePlayerTest, AMovieWhoseDecoderCannotStartFailsAloneWithTheReason) {
    const CapturedLog log;
    // Refuses a single thread start, so the second Play below, with the same file, can succeed.
    Threads::RefuseNext(1);
    player.Play();
    player.Update();
    EXPECT_EQ(player.GetState(), MoviePlayer::State::Failed);
    EXPECT_FALSE(player.IsActive());
    EXPECT_TRUE(log.Has("Cannot play the movie " + path + ": no thread can be started for it (")) << log.Text();
    player.Play();
    EXPECT_EQ(After(0.1), "red 0.2");
}

} // namespace
