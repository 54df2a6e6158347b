#pragma once

#include "pack/sound/ScoreReader.h"
#include "platform/audio/SoundBank.h"

using Tunes = OrderedMap<std::string, Score>;

/// A cue sheet whose sources have been read and checked. Only Render takes time.
struct SheetPlan {
    std::string name;
    bool isBuiltIn = false;
    bool isStreamed = false;
    std::vector<Cue> cues;
    std::vector<std::function<Signal()>> waves;

    /// These two throw ValueError, with the line, on a mistake.
    static SheetPlan FromSheet(std::string name, const Value& source, const Instruments& instruments,
                               const Tunes& tunes);
    /// One sheet for each speaker.
    static std::vector<SheetPlan> FromVoices(const Value& source);

    SoundBank::Encoded Render() const;
};
