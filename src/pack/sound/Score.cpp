/*
 * Mixes the notes of a score into one signal. Render adds the tracks one by one, then applies the
 * reverb, trims the tail, closes the loop and sets the level. The level comes last because it is
 * measured on the finished sound.
 */
#include "pack/sound/Score.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "pack/sound/Reverb.h"

namespace {

// Music sits well below effects and voices, so that all three at full volume neither mask each other nor clip.
constexpr float MUSIC_RMS = 0.085f;
constexpr float MUSIC_PEAK = 0.7f;
constexpr float EFFECT_PEAK = 0.5f;

constexpr float VELOCITY_SPREAD = 0.1f;
constexpr double TIMING_SPREAD = 0.004;

void AddTrack(const Score::Track& track, bool humanise, Signal& mix) {
    // Keeps the power even across the stage: pan -1 gives gains of 1 and 0, the middle gives 0.707
    // twice.
    const float angle = (track.pan + 1) * TWO_PI / 8;
    const float gains[] = {track.volume * std::cos(angle), track.volume * std::sin(angle)};
    // Music repeats few different notes many times.
    std::map<std::tuple<int, int, size_t>, std::vector<float>> played;
    Noise touch(static_cast<uint32_t>(track.notes.size()));

    for (const Score::Note& note : track.notes) {
        std::vector<float>& samples = played[{note.pitch, note.endPitch, ToFrames(note.seconds)}];
        if (samples.empty()) {
            samples = track.instrument.Play(static_cast<float>(note.pitch), static_cast<float>(note.endPitch),
                                            static_cast<float>(note.seconds));
        }
        const float velocity = note.velocity * (humanise ? 1 + VELOCITY_SPREAD * touch.Next() : 1);
        const size_t first = ToFrames(note.start + (humanise ? TIMING_SPREAD * (1 + touch.Next()) : 0));
        // Must come before the output pointer is taken, since growing the vector can move its
        // samples.
        mix.samples.resize(std::max(mix.samples.size(), (first + samples.size()) * mix.channels));
        for (int channel = 0; channel < mix.channels; ++channel) {
            float* output = &mix.samples[first * mix.channels + channel];
            const float gain = gains[channel] * velocity;
            for (size_t i = 0; i < samples.size(); ++i)
                output[i * mix.channels] += gain * samples[i];
        }
    }
}

} // namespace

Signal Score::Render() const {
    Signal mix;
    mix.channels = isMusic || reverb > 0 ? 2 : 1;
    for (const Track& track : tracks)
        AddTrack(track, isMusic, mix);
    if (reverb > 0)
        AddReverb(mix, reverb);
    mix.TrimTail();
    if (loop)
        mix.CloseLoop(ToFrames(seconds));

    const float peak = mix.Peak();
    // Silence is left alone, as its peak cannot be divided by. For music the smaller gain wins: an
    // average of 0.1 and a peak of 0.9 ask for 0.85 and 0.78, so the peak decides.
    if (peak > 0)
        mix.Scale(loudness * (isMusic ? std::min(MUSIC_RMS / mix.Rms(), MUSIC_PEAK / peak) : EFFECT_PEAK / peak));
    return mix;
}
