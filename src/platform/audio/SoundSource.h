#pragma once

#include <cstdint>
#include <span>

/// The shape of a run of 16-bit samples. A frame is one sample of each channel.
struct SoundFormat {
    static constexpr int64_t NO_LOOP = -1;

    int rate = 0;
    int channels = 0;
    int64_t frames = 0;
    /// The frame at which the sound goes on after its last one.
    int64_t loopStart = NO_LOOP;

    bool IsLooped() const { return loopStart != NO_LOOP; }
    double Seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0; }
};

/// Samples that the mixer can play. Both calls may come from the audio thread.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    virtual SoundFormat Format() const = 0;
    /// Fills `samples`, interleaved, from `firstFrame` on. Whatever cannot be had is silence.
    virtual void Read(int64_t firstFrame, std::span<int16_t> samples) const = 0;
};
