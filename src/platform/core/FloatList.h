#pragma once

#include "platform/core/Value.h"

/// Vectors, colours and the like as Values.
namespace FloatList {

Value Write(std::initializer_list<float> numbers);

/// Reads a list of at least `least` numbers, or a map by `names`; what is absent stays as it is.
void Read(const Value& value, size_t least, std::initializer_list<std::pair<const char*, float*>> names);

} // namespace FloatList
