/*
 * Follows one cut-in from load to destroy and listens to the voice it requests. The request id
 * joins the two sides: the scene gives it out after Play, the voice controller is asked about it,
 * and a skip sets it back to -1.
 */
#include "assets/sound/VoiceController.h"
#include "contentroom/RoomObjectAppearCutInScene.h"
#include "support/ServedGame.h"

namespace {

class RoomObjectAppearCutIn : public ServedGame {};

TEST_F(RoomObjectAppearCutIn, PlaysItsLineUntilSkippedAndADestroyAfterTheSkipStopsNothingMore) {
    RoomObjectAppearCutInScene cutIn;
    cutIn.Prepare({}, {});
    // A failed load also ends the wait, so the assertion below reports it without using up the
    // limit.
    ASSERT_TRUE(RunUntil(
        [&] {
            cutIn.Update();
            return cutIn.IsCompletePrepare() || cutIn.IsPrepareError();
        },
        60));
    ASSERT_TRUE(cutIn.IsCompletePrepare()) << "the cut-in's bundle loads";

    cutIn.Play();
    const int voice = cutIn.VoiceRequestID();
    ASSERT_NE(voice, -1);
    VoiceController& voices = *game.VoiceCtrl();
    ASSERT_TRUE(RunUntil([&] { return voices.IsPlaying(voice); }, 30)) << "the keeper's line plays";

    cutIn.OnSkip();
    EXPECT_FALSE(voices.IsPlaying(voice));
    EXPECT_EQ(cutIn.VoiceRequestID(), -1);

    // A line requested since belongs to someone else, and the cut-in's destroy leaves it alone.
    const int other = voices.Request(eSoundCueSheetDB::Voice_Original_003, "voice_215");
    ASSERT_TRUE(RunUntil([&] { return voices.IsPlaying(other); }, 30));
    cutIn.Destroy();
    EXPECT_TRUE(voices.IsPlaying(other));
}

} // namespace
