/*
 * Plays the ability board's release cut-in from preparation to its end, once cut short by a skip
 * and once left alone. The tests advance frames and call the cut-in's Update themselves, and both
 * go through the same preparation before they part ways.
 */
#include "assets/sound/SoundManager.h"
#include "platform/audio/AudioEngine.h"
#include "support/Journey.h"
#include "support/ServedGame.h"
#include "weapon/ability/AbilityBoardReleaseCutIn.h"

namespace {

using testing::Contains;

class AbilityCutIn : public ServedGame {
protected:
    /// Runs the cut-in's frames until `done`.
    void RunUntil(std::string_view what, const std::function<bool()>& done) {
        // Update runs before the condition is tested, so `done` sees the state of the current
        // frame.
        screen.WaitUntil(what, [&] {
            cutIn.Update();
            return done();
        });
    }

    void PlayPrepared() {
        // The ability screen's scene holds the mixing sounds.
        game.SoundMng()->LoadCueSheet(eSoundCueSheetDB::Mix);
        cutIn.Prepare({}, 0, 0, 0);
        // A preparation error ends the wait too, so the assertion below reports it at once instead
        // of the wait running on.
        RunUntil("the preparation", [&] {
            return (cutIn.IsCompletePrepare() || cutIn.IsPrepareError()) && !game.SoundMng()->IsLoadingCueSheets();
        });
        ASSERT_TRUE(cutIn.IsCompletePrepare());
        cutIn.Play();
    }

    Journey screen;
    AbilityBoardReleaseCutInScene cutIn;
};

TEST_F(AbilityCutIn, ASkipFadesItOutAtOnceAndItPlaysUntilTheFadeHasEnded) {
    PlayPrepared();
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), Contains("mix_abilityboard"));
    screen.RunSeconds(0.2f);
    cutIn.Update();
    cutIn.OnSkip();
    EXPECT_TRUE(cutIn.Skipped());
    EXPECT_TRUE(cutIn.IsPlaying()) << "until the fade has ended";
    int frames = 0;
    // The increment counts every poll and is never zero, so the result rests on IsPlaying alone.
    RunUntil("the end", [&] { return ++frames && !cutIn.IsPlaying(); });
    EXPECT_LT(frames, 30) << "a 0.3 s fade";
    cutIn.Destroy();
}

TEST_F(AbilityCutIn, WithoutATapItFadesOnceItsClipHasEnded) {
    PlayPrepared();
    screen.RunSeconds(1.0f);
    cutIn.Update();
    EXPECT_TRUE(cutIn.IsPlaying());
    RunUntil("the end", [&] { return !cutIn.IsPlaying(); });
    EXPECT_FALSE(cutIn.Skipped());
    cutIn.Destroy();
}

} // namespace
