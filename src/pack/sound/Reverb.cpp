#include "pack/sound/Reverb.h"

#include <array>

#include "pack/sound/Signal.h"

namespace {

// Primes, so that the echoes never line up.
constexpr std::array<size_t, 4> DIFFUSER_FRAMES = {113, 163, 251, 397};
constexpr std::array<size_t, 8> LINE_FRAMES = {953, 1151, 1361, 1597, 1823, 2081, 2399, 2711};
constexpr float DIFFUSION = 0.65f;
/// The share of the treble that survives one pass through a line.
constexpr float BRIGHTNESS = 0.62f;
/// Keeps the bass, below some 200 Hz, out of the hall, where it would turn to mud.
constexpr float BASS_CUT = 0.04f;
/// Holds the fading tail above the denormal range, where arithmetic crawls.
constexpr float FLOOR = 1e-12f;

class Delay {
public:
    explicit Delay(size_t frames) : m_Samples(frames) {}

    float Oldest() const { return m_Samples[m_Cursor]; }
    void Push(float sample) {
        m_Samples[m_Cursor] = sample + FLOOR;
        if (++m_Cursor == m_Samples.size())
            m_Cursor = 0;
    }

private:
    std::vector<float> m_Samples;
    size_t m_Cursor = 0;
};

/// A feedback delay network behind a chain of all-pass diffusers.
class Hall {
public:
    /// `seconds` is the time in which the tail falls by 60 dB.
    explicit Hall(float seconds) {
        for (const size_t frames : DIFFUSER_FRAMES)
            m_Diffusers.emplace_back(frames);
        for (const size_t frames : LINE_FRAMES) {
            m_Lines.push_back({Delay(frames), std::pow(0.001f, static_cast<float>(frames) / (seconds * SYNTH_RATE))});
        }
    }

    std::array<float, 2> Next(float input) {
        input = Diffuse(input);
        float sum = 0;
        for (Line& line : m_Lines) {
            line.damped += BRIGHTNESS * (line.gain * line.delay.Oldest() - line.damped);
            sum += line.damped;
        }
        const float reflection = sum * 2 / LINE_FRAMES.size();
        std::array<float, 2> output{};
        for (size_t i = 0; i < m_Lines.size(); ++i) {
            Line& line = m_Lines[i];
            output[i % 2] += i % 4 < 2 ? line.damped : -line.damped;
            line.delay.Push(line.damped - reflection + (i % 3 == 0 ? -input : input));
        }
        return output;
    }

private:
    struct Line {
        Delay delay;
        float gain;
        float damped = 0;
    };

    float Diffuse(float sample) {
        m_Bass += BASS_CUT * (sample - m_Bass) + FLOOR;
        sample -= m_Bass;
        for (Delay& diffuser : m_Diffusers) {
            const float delayed = diffuser.Oldest();
            const float fed = sample + DIFFUSION * delayed;
            diffuser.Push(fed);
            sample = delayed - DIFFUSION * fed;
        }
        return sample;
    }

    std::vector<Delay> m_Diffusers;
    std::vector<Line> m_Lines;
    float m_Bass = 0;
};

} // namespace

void AddReverb(Signal& signal, float amount) {
    const float seconds = 0.4f + 4 * amount;
    const float wet = amount * 0.5f;
    Hall hall(seconds);
    signal.samples.resize(signal.samples.size() + ToFrames(seconds) * 2);
    for (size_t i = 0; i < signal.samples.size(); i += 2) {
        const auto [left, right] = hall.Next((signal.samples[i] + signal.samples[i + 1]) / 2);
        signal.samples[i] += wet * left;
        signal.samples[i + 1] += wet * right;
    }
}
