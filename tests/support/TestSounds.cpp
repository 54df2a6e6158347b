/*
 * Writes cues whose samples all hold one value into a pair of bank files, and steps the audio
 * engine to read back one sample of what it plays.
 */
#include "support/TestSounds.h"

#include "assets/sound/SoundDefine.h"
#include "platform/audio/AudioEngine.h"
#include "platform/device/Files.h"

#include <gtest/gtest.h>

namespace TestSounds {

void WriteBank(const std::string& pathWithoutExtension, const std::vector<SteadyCue>& cues) {
    constexpr int RATE = 8000;
    std::vector<Cue> written;
    std::vector<SoundBank::Wave> waves;
    for (const SteadyCue& cue : cues) {
        const auto addWave = [&](float level) {
            // Cut to a whole number of frames: 0.5 seconds at 8000 a second gives 4000 samples. A
            // level of 0.25 becomes 8191 in each, so levels must stay within -1 to 1 to fit.
            const auto frames = static_cast<int64_t>(cue.seconds * RATE);
            waves.push_back({{RATE, 1, frames, cue.loop ? 0 : SoundFormat::NO_LOOP},
                             std::vector<int16_t>(frames, static_cast<int16_t>(level * INT16_MAX))});
            return static_cast<uint32_t>(waves.size() - 1);
        };
        written.push_back({cue.name, cue.category, cue.releaseMs, {{"", "", addWave(cue.level)}}});
        if (cue.otherLevel != 0)
            written.back().tracks.push_back({SoundDefine::CV_SELECTOR, "other", addWave(cue.otherLevel)});
    }
    const SoundBank::Encoded files = SoundBank::Encode(written, waves, true);
    // A failed assertion returns from this function alone; the calling test runs on.
    ASSERT_TRUE(Files::WriteText(pathWithoutExtension + SoundDefine::EXT_CBK, files.bank));
    ASSERT_TRUE(Files::WriteText(pathWithoutExtension + SoundDefine::EXT_WBK, files.waves));
}

float LevelAfter(double seconds) {
    AudioEngine::Get().Listen();
    AudioEngine::Get().Advance(seconds);
    return AudioEngine::Get().TakeHeard().back();
}

} // namespace TestSounds
