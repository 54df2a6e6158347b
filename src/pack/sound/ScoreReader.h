#pragma once

#include "pack/sound/Score.h"
#include "platform/core/Core.h"

using Instruments = OrderedMap<std::string, Instrument>;

/// Reads a hand-written source into a record. Throws ValueError, with the line, on an unknown key or a wrong type.
template <class T>
T ReadSoundSource(const Value& source) {
    ValueReader reader;
    reader.isSource = true;
    T record{};
    reader.Read(source, &record, *Reflection::FieldTypeOf<T>);
    return record;
}

/// Lays the note lists of a tune or an effect out in time. Throws ValueError, with the line, on a mistake.
Score ReadScore(const Value& source, const Instruments& instruments);
