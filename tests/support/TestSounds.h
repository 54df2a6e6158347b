#pragma once

#include "platform/audio/SoundBank.h"

/// Banks of steady levels instead of tones, so that a test can tell from one sample of the mix what is playing.
namespace TestSounds {

struct SteadyCue {
    std::string name;
    std::string category;
    float level = 0.25f;
    double seconds = 1;
    bool loop = false;
    uint32_t releaseMs = 0;
    /// When not 0, the level of a second track, labelled "other" under the voice selector.
    float otherLevel = 0;
};

/// Writes `pathWithoutExtension` + ".cbk" and ".wbk".
void WriteBank(const std::string& pathWithoutExtension, const std::vector<SteadyCue>& cues);

/// Lets `seconds` pass on the audio engine and gives the last sample heard.
float LevelAfter(double seconds);

} // namespace TestSounds
