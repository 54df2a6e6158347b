#pragma once

#include "platform/core/Result.h"

#include <string>

/// Unpredictable values for keys and identifiers. They do not draw from the game's seeded random source.
namespace SecureRandom {

Bytes NewBytes(size_t count);

/// A version 4 GUID in its 36-character, lower-case form.
std::string NewGuid();

} // namespace SecureRandom
