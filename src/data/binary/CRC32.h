#pragma once

#include "platform/core/Result.h"

#include <string_view>

/// The standard CRC-32, used as a hash of names and as the check value of blocks.
namespace CRC32 {

/// Hashes the text as ASCII: each UTF-16 unit outside it counts as "?".
uint32_t Calc(std::string_view text);
uint32_t Calc(ByteView bytes);
inline uint32_t Compute(ByteView bytes) {
    return Calc(bytes);
}

} // namespace CRC32
