#pragma once

#include "platform/core/Reflection.h"

/// A timbre: sine partials and a band of noise under one envelope. Times are in seconds; a decay is the time to
/// fall to 1/e, and 0 means that the level holds.
struct Instrument {
    RECORD(Instrument);

    struct Partial {
        RECORD(Partial);
        float ratio = 1;
        float level = 1;
        float decay = 0;
    };
    /// Noise filtered around `ratio` times the note's frequency.
    struct NoiseBand {
        RECORD(NoiseBand);
        float level = 0;
        float ratio = 1;
        float q = 1;
        float decay = 0;
    };
    struct Wobble {
        RECORD(Wobble);
        float depth = 0;
        float hertz = 0;
    };
    /// How far off its pitch a note starts.
    struct Bend {
        RECORD(Bend);
        float semitones = 0;
        float decay = 0;
    };

    std::vector<Partial> partials;
    NoiseBand noise;
    float attack = 0.005f;
    float decay = 0;
    float release = 0.1f;
    /// Cents by which two more players are out of tune with the first.
    float chorus = 0;
    /// Depth in semitones. It sets in a moment after the note begins.
    Wobble vibrato;
    Wobble tremolo;
    Bend bend;

    /// One mono note, release included, that glides from `pitch` to `endPitch` while it is held.
    std::vector<float> Play(float pitch, float endPitch, float seconds) const;
};
