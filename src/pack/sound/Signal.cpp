/*
 * Measures, scales, trims and loops float samples in place, and converts them to 16-bit waves.
 * CloseLoop sets a loop start that ToWave passes on, so the length must not change between the
 * two.
 */
#include "pack/sound/Signal.h"

#include <algorithm>

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Signal::Rms() const {
    double sum = 0;
    for (const float sample : samples)
        sum += sample * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void Signal::Scale(float gain) {
    for (float& sample : samples)
        sample *= gain;
}

void Signal::TrimTail() {
    constexpr float INAUDIBLE = 0.001f;
    // The floor follows the peak: at a peak of 0.5 it is 0.0005. Pure silence is cut to nothing.
    const float floor = Peak() * INAUDIBLE;
    size_t count = samples.size();
    while (count > 0 && std::abs(samples[count - 1]) <= floor)
        --count;
    // Rounds up to a whole frame: 5 samples in stereo become 6.
    samples.resize((count + channels - 1) / channels * channels);
}

// With one channel, a length of 4 and 10 samples, samples 4 to 9 each add the one 4 before, and
// the loop starts at frame 6.
void Signal::CloseLoop(size_t length) {
    const size_t period = length * channels;
    if (samples.size() < period)
        samples.resize(period);
    // Each round adds itself to the rounds before it; from the end of the first one's tail on, the sum repeats.
    for (size_t i = period; i < samples.size(); ++i)
        samples[i] += samples[i - period];
    loopStart = static_cast<int64_t>(Frames() - length);
}

SoundBank::Wave Signal::ToWave() const {
    SoundBank::Wave wave{{SYNTH_RATE, channels, static_cast<int64_t>(Frames()), loopStart}, {}};
    wave.samples.resize(samples.size());
    // Clamping keeps loud samples from wrapping round; 1 becomes 32767 and -1 becomes -32767.
    std::ranges::transform(samples, wave.samples.begin(), [](float sample) {
        return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    });
    return wave;
}
