#pragma once

#include "platform/core/Result.h"

#include <optional>
#include <string>

/// The standard alphabet, padded with "=", without line breaks.
namespace Base64 {

std::string Encode(ByteView data);

/// White space is skipped; any other stray character, or a wrong length, gives nothing.
std::optional<Bytes> Decode(std::string_view text);

} // namespace Base64
