#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/audio/SoundBank.h"

/// The sample rate of everything that the synthesiser makes.
constexpr int SYNTH_RATE = 32000;
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

inline size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SYNTH_RATE));
}

inline float SemitonesToRatio(float semitones) {
    return std::exp2(semitones / 12);
}

/// `pitch` is in semitones, with the A above middle C at 69.
inline float PitchToHertz(float pitch) {
    return 440 * SemitonesToRatio(pitch - 69);
}

/// Sound in the making: interleaved samples, full scale at 1.
struct Signal {
    int channels = 1;
    std::vector<float> samples;
    int64_t loopStart = SoundFormat::NO_LOOP;

    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    float Rms() const;
    void Scale(float gain);
    /// Cuts off the inaudible end.
    void TrimTail();
    /// Makes a seamless loop of the first `length` frames. What rings on past them is heard over the beginning of
    /// each later round, but not of the first.
    void CloseLoop(size_t length);
    SoundBank::Wave ToWave() const;
};

/// The same hiss for the same seed, so that packing twice gives the same bytes.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_State(seed) {}

    /// In [-1, 1).
    float Next() {
        m_State = m_State * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int32_t>(m_State)) / 2147483648.0f;
    }

private:
    uint32_t m_State;
};

/// A state-variable band-pass filter with a gain of 1 at its centre. It stays stable while it is retuned.
class BandPass {
public:
    void Tune(float hertz, float q) {
        constexpr float HIGHEST = 0.4f * SYNTH_RATE;
        m_Frequency = std::tan(TWO_PI / 2 * std::fmin(hertz, HIGHEST) / SYNTH_RATE);
        m_Damping = 1 / q;
        m_Norm = 1 / (1 + m_Frequency * (m_Frequency + m_Damping));
    }
    float Next(float input) {
        const float band = m_Norm * (m_Band + m_Frequency * (input - m_Low));
        m_Band = 2 * band - m_Band;
        m_Low += 2 * m_Frequency * band;
        return band * m_Damping;
    }

private:
    float m_Frequency = 0;
    float m_Damping = 1;
    float m_Norm = 1;
    float m_Band = 0;
    float m_Low = 0;
};
