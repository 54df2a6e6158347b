#pragma once

#include <vector>

#include "pack/sound/Instrument.h"
#include "pack/sound/Signal.h"

/// A piece of music or a sound effect, as notes in time.
struct Score {
    struct Note {
        double start = 0;
        double seconds = 0;
        int pitch = 0;
        int endPitch = 0;
        float velocity = 1;
    };
    struct Track {
        Instrument instrument;
        float volume = 1;
        /// -1 is left, 1 is right.
        float pan = 0;
        std::vector<Note> notes;
    };

    std::vector<Track> tracks;
    double seconds = 0;
    bool loop = false;
    /// Music is levelled by its average and played with a human touch; an effect is levelled by its peak.
    bool isMusic = false;
    float reverb = 0;
    /// Relative to the standard level of music or of effects.
    float loudness = 1;

    Signal Render() const;
};
