#pragma once

#include "platform/core/Result.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

/// Scrambles the body of a cache file, so that it is not plain on the disk, and detects damage. It keeps no secret.
namespace BinaryFileUtil {

/// Neither byte of the key is 0.
uint16_t MakeCipherCode();

/// These two work in place on the `size` bytes at `offset` and return the check code of the plain bytes. A range
/// outside `bytes` changes nothing and gives nothing, which equals no stored check code.
std::optional<uint16_t> CipherCode(std::span<uint8_t> bytes, int size, uint16_t key, int offset);
std::optional<uint16_t> DecodeCode(std::span<uint8_t> bytes, int size, uint16_t key, int offset);

} // namespace BinaryFileUtil

namespace BinaryFileUtility {

/// Writes the low byte of each UTF-16 unit, then a zero byte.
void WriteString(std::ostream& stream, std::string_view text);

} // namespace BinaryFileUtility
