#pragma once

#include "platform/core/Serialize.h"
#include "platform/core/Value.h"

#include <cstdint>

/// JSON to and from Value. Keys keep their order, and 64-bit integers are exact. Safe on any thread.
namespace Json {

enum class Style { Compact, Indented };

/// What a text from outside may make the parser build.
struct Limits {
    size_t maxBytes = SIZE_MAX;
    /// Scalars and containers alike; a map's keys are not counted apart.
    size_t maxValues = SIZE_MAX;
};

/// Fails for anything but one complete, well-formed value of a sane depth.
Result<Value> Parse(std::string_view text);
/// Fails as well, with the reason, for a text longer than the limit or one that holds more values.
Result<Value> Parse(std::string_view text, const Limits& limits);

/// Bytes are written as a list of numbers, and a number that is not finite as null.
std::string Write(const Value& value, Style style = Style::Compact);

/// A record straight from a text: `Json::Read<Manifest>(text)`.
template <class T>
Result<T> Read(std::string_view text) {
    const Result<Value> value = Parse(text);
    if (!value)
        return value.Failed();
    T data{};
    if (const Status status = FromValue(*value, data); !status)
        return status.Failed();
    return data;
}

} // namespace Json
