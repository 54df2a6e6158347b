/*
 * Renders one note as mono samples by adding up sine partials and a band of filtered noise. Play
 * first works out pitch and loudness for the whole note at coarse control points, then hands that
 * same list to AddPartial and AddNoise, which add into one zeroed buffer. Both walk the list in
 * step with the output, a block of frames per point, so the list must hold one point more than
 * there are blocks.
 */
#include "pack/sound/Instrument.h"

#include <algorithm>
#include <array>

#include "pack/sound/Signal.h"

FIELDS(Instrument::Partial, ratio, level, decay);
FIELDS(Instrument::NoiseBand, level, ratio, q, decay);
FIELDS(Instrument::Wobble, depth, hertz);
FIELDS(Instrument::Bend, semitones, decay);
FIELDS(Instrument, partials, noise, attack, decay, release, chorus, vibrato, tremolo, bend);

namespace {

/// Pitch and envelopes are worked out once in so many frames.
constexpr size_t CONTROL_FRAMES = 16;
constexpr float VIBRATO_ONSET = 0.35f;
constexpr float HIGHEST_PARTIAL = 0.45f * SYNTH_RATE;
constexpr float INAUDIBLE = 0.0003f;
constexpr int SINE_BITS = 13;

// One turn of a sine in 8192 steps, read with the top 13 bits of a 32-bit phase, so that the phase
// wraps at the end of a turn by itself.
const std::array<float, 1 << SINE_BITS> SINE = [] {
    std::array<float, 1 << SINE_BITS> table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = std::sin(TWO_PI * static_cast<float>(i) / table.size());
    return table;
}();

struct Control {
    float hertz;
    float level;
};

float Decayed(float time, float decay) {
    return decay > 0 ? std::exp(-time / decay) : 1;
}

float DecayPerControl(float decay) {
    return Decayed(static_cast<float>(CONTROL_FRAMES) / SYNTH_RATE, decay);
}

// The attack rises fast and flattens: halfway through, 0.5 * (2 - 0.5) gives 0.75. The release is
// squared, so halfway through a quarter is left. An attack of 0 skips the division.
float LevelAt(const Instrument& instrument, float time, float held) {
    const float attack = time < instrument.attack ? time / instrument.attack : 1;
    const float release = time > held ? std::max(1 - (time - held) / instrument.release, 0.0f) : 1;
    const float tremolo =
        1 - instrument.tremolo.depth * 0.5f * (1 - std::cos(TWO_PI * instrument.tremolo.hertz * time));
    return attack * (2 - attack) * release * release * tremolo * Decayed(time, instrument.decay);
}

// In semitones. A bend whose decay is 0 stays for the whole note, since Decayed then gives 1.
float PitchOffsetAt(const Instrument& instrument, float time) {
    const float onset = std::min(time / VIBRATO_ONSET, 1.0f);
    return instrument.bend.semitones * Decayed(time, instrument.bend.decay) +
           instrument.vibrato.depth * onset * std::sin(TWO_PI * instrument.vibrato.hertz * time);
}

void AddPartial(const Instrument::Partial& partial, uint32_t phase, const std::vector<Control>& controls,
                float* output) {
    constexpr float PHASE_PER_HERTZ = 4294967296.0f / SYNTH_RATE;
    const float decay = DecayPerControl(partial.decay);
    float level = partial.level;
    for (size_t i = 0; i + 1 < controls.size() && level > INAUDIBLE; ++i, level *= decay, output += CONTROL_FRAMES) {
        const float hertz = controls[i].hertz * partial.ratio;
        // Near half the sample rate a partial would fold back as a false tone, so this block gets
        // nothing from it. The loop header still moves level and output on, and the partial
        // returns if the pitch comes down.
        if (hertz > HIGHEST_PARTIAL)
            continue;
        const auto step = static_cast<uint32_t>(hertz * PHASE_PER_HERTZ);
        float gain = level * controls[i].level;
        // The gain runs in a straight line to the value at which the next block starts, so there
        // is no jump between blocks.
        const float gainStep = (level * decay * controls[i + 1].level - gain) / CONTROL_FRAMES;
        for (size_t frame = 0; frame < CONTROL_FRAMES; ++frame, phase += step, gain += gainStep) {
            output[frame] += gain * SINE[phase >> (32 - SINE_BITS)];
        }
    }
}

void AddNoise(const Instrument::NoiseBand& band, Noise noise, const std::vector<Control>& controls, float* output) {
    const float decay = DecayPerControl(band.decay);
    BandPass filter;
    float level = band.level;
    for (size_t i = 0; i + 1 < controls.size() && level > INAUDIBLE; ++i, level *= decay, output += CONTROL_FRAMES) {
        const float hertz = controls[i].hertz * band.ratio;
        filter.Tune(hertz, band.q);
        // A narrow band lets little through; this keeps every band about as loud as a partial of the same level.
        const float gain = level * controls[i].level * std::sqrt(0.25f * SYNTH_RATE * band.q / hertz);
        for (size_t frame = 0; frame < CONTROL_FRAMES; ++frame)
            output[frame] += gain * filter.Next(noise.Next());
    }
}

} // namespace

std::vector<float> Instrument::Play(float pitch, float endPitch, float seconds) const {
    // For 1000 frames this gives 62 + 2 = 64 points, hence 63 blocks or 1008 samples; the last
    // point is only interpolated towards.
    std::vector<Control> controls(ToFrames(seconds + release) / CONTROL_FRAMES + 2);
    for (size_t i = 0; i < controls.size(); ++i) {
        const float time = static_cast<float>(i * CONTROL_FRAMES) / SYNTH_RATE;
        const float glided = std::lerp(pitch, endPitch, std::min(time / seconds, 1.0f));
        controls[i] = {PitchToHertz(glided + PitchOffsetAt(*this, time)), LevelAt(*this, time, seconds)};
    }

    std::vector<float> samples((controls.size() - 1) * CONTROL_FRAMES);
    Noise random(static_cast<uint32_t>(pitch * 7919));
    for (const Partial& partial : partials) {
        if (chorus == 0) {
            AddPartial(partial, 0, controls, samples.data());
            continue;
        }
        // The first player leads, so that the beating between the three never cancels the note.
        AddPartial({partial.ratio, partial.level * 0.7f, partial.decay}, 0, controls, samples.data());
        for (const float cents : {chorus, -0.8f * chorus}) {
            // Converting a negative float straight to unsigned is undefined; going through the
            // signed type wraps it to a valid phase.
            const auto phase = static_cast<uint32_t>(static_cast<int32_t>(random.Next() * (1 << 30)));
            const Partial detuned{partial.ratio * SemitonesToRatio(cents / 100), partial.level * 0.28f, partial.decay};
            AddPartial(detuned, phase, controls, samples.data());
        }
    }
    AddNoise(noise, random, controls, samples.data());
    return samples;
}
