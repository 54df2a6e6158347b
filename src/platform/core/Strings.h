#pragma once

#include "platform/core/Result.h"

#include <string_view>

namespace Strings {

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// ASCII blanks only.
std::string_view Trim(std::string_view text);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view piece);

// The whole text, blanks around it aside, must be the number. The point is always ".".
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace Strings

/// Text is UTF-8; a malformed byte reads as U+FFFD.
namespace Utf8 {

/// The character at byte `offset`, which moves past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

} // namespace Utf8

/// The lengths and cursors that the game counts are UTF-16 units. Nothing here splits a character: a place inside a
/// pair means the start of the pair, and places beyond the ends are clamped.
namespace Utf16 {

int Length(std::string_view text);
size_t ByteOffset(std::string_view text, int units);
std::string Substring(std::string_view text, int start, int length = INT32_MAX);
/// -1 when absent.
int IndexOf(std::string_view text, std::string_view piece, int start = 0);
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);

} // namespace Utf16
