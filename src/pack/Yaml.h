#pragma once

#include "platform/core/Value.h"

class SourceFile;

/// Follows aliases and `<<` merges. Throws ValueError for bad YAML and for a key that a map holds twice.
Value ParseYaml(const SourceFile& file);

/// What an unquoted scalar stands for: a flag, a number or a text. "007" stays a text.
Value ParseScalar(const std::string& text);

/// Adds to `map` the entries that it lacks, from a map or a list of maps.
void MergeMissing(Value& map, const Value& from);

/// Throws ValueError unless `map` is a map with only these keys. `what` names it: "a recipe".
void ExpectKeys(const Value& map, std::string_view what, std::initializer_list<std::string_view> keys);

inline Value AtPlace(Value value, int place) {
    value.SetLine(place);
    return value;
}
