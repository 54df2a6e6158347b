/*
 * Plain text helpers, and conversion between UTF-8, code points and UTF-16. All decoding goes
 * through Utf8::Next and all encoding to UTF-8 through Utf8::Append, so the handling of malformed
 * input is settled in those two. Byte offsets and UTF-16 positions are different measures:
 * ByteOffset turns a position into an offset, and Length turns the text before an offset into a
 * position. Nothing is kept between calls.
 */
#include "platform/core/Strings.h"

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters by themselves.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < HIGH_SURROGATE || code > 0xDFFF);
}
int UnitsOf(char32_t character) {
    return character >= FIRST_PAIRED ? 2 : 1;
}

// std::from_chars accepts neither leading blanks nor a plus, so both are taken off first. "+-5"
// keeps its plus and fails; otherwise it would read as -5. Empty text, an overflow and leftovers
// such as the "x" of "12x" give nullopt.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Strings::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // Bytes of longer UTF-8 sequences lie outside both letter ranges and pass through
        // unchanged.
        if (letter >= fromA && letter < fromA + 26) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return shifted;
}

} // namespace

std::vector<std::string> Strings::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest after the last separator is a piece even when empty: "a," gives "a" and "", and an
    // empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Strings::Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        text.append(i == 0 ? "" : separator).append(pieces[i]);
    }
    return text;
}

std::string Strings::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. The search goes on
    // behind each match and never looks into the inserted `to`.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::string_view Strings::Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // In a text of blanks alone the search gives npos, which the minimum turns into the full size.
    // The next line then relies on npos + 1 being 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string Strings::ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string Strings::ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}
bool Strings::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}
bool Strings::Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
std::optional<int> Strings::ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> Strings::ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> Strings::ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> Strings::ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

// Needs `offset` < text.size(). The offset moves by at least the lead byte even on failure, so
// loops over a text end. The leading one bits of the lead give the length: E2 82 AC has three, its
// low bits give 2, and two steps of six bits make 0x20AC.
char32_t Utf8::Next(std::string_view text, size_t& offset) {
    constexpr char32_t SMALLEST_BY_LENGTH[] = {0, 0, 0x80, 0x800, FIRST_PAIRED};
    const auto lead = static_cast<uint8_t>(text[offset++]);
    const size_t length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // One leading bit marks a continuation byte without a lead. A sequence cut off by the end of
    // the text fails here too, before its missing bytes are read.
    if (length == 1 || length > 4 || offset + length - 1 > text.size()) {
        return REPLACEMENT;
    }
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(offset, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            // Only the lead has been consumed, so the byte that broke the sequence is read afresh
            // by the next call.
            return REPLACEMENT;
        }
        code = code << 6 | (byte & 0x3F);
    }
    offset += length - 1;
    // Rejects a character written longer than needed, such as C0 80 for 0, and encoded surrogates.
    // The whole sequence is consumed by now and yields one replacement.
    return code >= SMALLEST_BY_LENGTH[length] && IsCharacter(code) ? code : REPLACEMENT;
}

void Utf8::Append(std::string& text, char32_t character) {
    constexpr char32_t LEAD_BY_TAIL[] = {0, 0xC0, 0xE0, 0xF0};
    const char32_t code = IsCharacter(character) ? character : REPLACEMENT;
    // `tail` counts the bytes after the lead. 0x20AC has two: the lead is 0xE0 | 2, then 0x82 and
    // 0xAC follow, the highest bits first.
    int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < FIRST_PAIRED ? 2 : 3;
    text += static_cast<char>(LEAD_BY_TAIL[tail] | code >> 6 * tail);
    while (tail-- > 0) {
        text += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

int Utf16::Length(std::string_view text) {
    int units = 0;
    for (size_t offset = 0; offset < text.size();) {
        units += UnitsOf(Utf8::Next(text, offset));
    }
    return units;
}

size_t Utf16::ByteOffset(std::string_view text, int units) {
    size_t offset = 0;
    // `offset` trails `next` and catches up only after a character has fitted whole. With units =
    // 1 before a character of two units, the count drops to -1 and the break leaves `offset` at
    // its start.
    for (size_t next = 0; units > 0 && next < text.size(); offset = next) {
        units -= UnitsOf(Utf8::Next(text, next));
        if (units < 0) {
            break;
        }
    }
    return offset;
}

std::string Utf16::Substring(std::string_view text, int start, int length) {
    start = std::max(start, 0);
    const size_t from = ByteOffset(text, start);
    // The cap on the length keeps the sum within int: the default INT32_MAX with a start of 5
    // would overflow. A negative length gives an empty text.
    const size_t to = ByteOffset(text, start + Clamp(length, 0, INT32_MAX - start));
    return std::string(text.substr(from, to - from));
}

// The search runs on bytes, and the result is counted in units from the beginning of the text, not
// from `start`.
int Utf16::IndexOf(std::string_view text, std::string_view piece, int start) {
    const size_t found = text.find(piece, ByteOffset(text, start));
    return found == std::string_view::npos ? -1 : Length(text.substr(0, found));
}

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Utf8::Decode(text)) {
        if (character < FIRST_PAIRED) {
            units += static_cast<char16_t>(character);
            continue;
        }
        // For 0x1F600 the difference is 0xF600: its upper bits, 0x3D, give 0xD83D and its low ten
        // bits, 0x200, give 0xDE00. FIRST_PAIRED has no low ten bits, so the second line needs no
        // subtraction.
        units += static_cast<char16_t>(HIGH_SURROGATE + ((character - FIRST_PAIRED) >> 10));
        units += static_cast<char16_t>(LOW_SURROGATE + (character & 0x3FF));
    }
    return units;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // Only a high half directly followed by a low one is joined, and `++i` skips the second. A
        // lone half goes to Append as it is and becomes U+FFFD.
        if ((code & 0xFC00) == HIGH_SURROGATE && i + 1 < units.size() && (units[i + 1] & 0xFC00) == LOW_SURROGATE) {
            code = FIRST_PAIRED + ((code & 0x3FF) << 10 | (units[++i] & 0x3FF));
        }
        Utf8::Append(text, code);
    }
    return text;
}
