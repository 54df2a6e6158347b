/*
 * Turns numbers, dates, spans, enumerators and texts into text by a pattern. FormatList walks the
 * pattern and hands what stands between braces to Placeholder, which picks the argument, has
 * ToText write it and pads the result. ToText sends dates and spans to TimeText and numbers to
 * NumberText, which tries StandardNumber first and falls back to PicturedNumber. Apart from
 * hexadecimal, both work on a Decimal, so rounding, grouping and the sign are settled on decimal
 * digits.
 */
#include "platform/core/Format.h"

namespace {

using Kind = FormatArgument::Kind;

/// Bounds what a pattern from outside can make us allocate.
constexpr int MAX_WIDTH = 999;
constexpr int MAX_PRECISION = 99;

/// A number as decimal digits, which round half away from zero as they read.
struct Decimal {
    bool isNegative = false;
    std::string whole;
    std::string fraction;

    // Takes the shortest digits that read back as the same number. A single is converted as a
    // single, so 0.1f gives "0.1" and not the longer digits of its double. Fixed notation of the
    // smallest doubles needs over 300 places, hence the large buffer.
    explicit Decimal(const FormatArgument& value) {
        char buffer[400];
        char* const limit = std::end(buffer);
        const std::chars_format fixed = std::chars_format::fixed;
        char* end = value.kind == Kind::Single ? std::to_chars(buffer, limit, static_cast<float>(value.real), fixed).ptr
                    : value.kind == Kind::Double ? std::to_chars(buffer, limit, value.real, fixed).ptr
                                                 : std::to_chars(buffer, limit, value.integer).ptr;
        isNegative = buffer[0] == '-';
        char* point = std::find(buffer, end, '.');
        whole.assign(buffer + isNegative, point);
        // Without a point, `point` equals `end` and the fraction stays empty.
        fraction.assign(point + (point != end), end);
    }

    bool IsZero() const { return (whole + fraction).find_first_not_of('0') == std::string::npos; }

    // Moves the point two places right by moving digits: 0.256 becomes whole "025" and fraction
    // "6". Digits drops the leading zero later.
    void TimesHundred() {
        fraction.resize(std::max<size_t>(fraction.size(), 2), '0');
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
    }

    // Looks at the first dropped digit alone, then carries from the last kept place leftwards
    // through the fraction into the whole part. 9.995 to two places: "99" turns into "00", "9"
    // into "0", and the carry left over puts a "1" in front, giving 10.00.
    void Round(size_t places) {
        bool carry = fraction.size() > places && fraction[places] >= '5';
        fraction.resize(places, '0');
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        whole.insert(0, carry ? "1" : "");
        // A number that rounds to nothing loses its sign, so -0.004 to two places is "0.00".
        isNegative = isNegative && !IsZero();
    }

    // Rounds in place, then writes at least `leastWhole` digits before the point and between
    // `leastPlaces` and `mostPlaces` after it, dropping trailing zeros in between. Zero has no
    // whole digits of its own, so with `leastWhole` 0 the value 0.5 is written ".5".
    std::string Digits(size_t leastWhole, size_t leastPlaces, size_t mostPlaces, bool isGrouped) {
        Round(mostPlaces);
        std::string text = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
        text.insert(0, leastWhole - std::min(leastWhole, text.size()), '0');
        // Goes from right to left, so an insertion does not shift the places still to come:
        // 1234567 gets a comma at 4, then at 1.
        for (int place = Count(text) - 3; isGrouped && place > 0; place -= 3) {
            text.insert(place, ",");
        }
        // For a fraction of zeros the search gives npos, and adding 1 wraps it to 0.
        const size_t places = std::max(fraction.find_last_not_of('0') + 1, leastPlaces);
        return places == 0 ? text : text + "." + fraction.substr(0, places);
    }

    // Reads the sign after Round may have cleared it, so the text must come from Digits on this
    // same number, as it does when passed as the argument.
    std::string Signed(const std::string& text) const { return isNegative ? "-" + text : text; }
};

// Reads one letter and an optional digit count, such as "D2" or "N0". Returns none for anything
// else, and NumberText then takes the pattern as a picture. The pattern must not be empty.
std::optional<std::string> StandardNumber(const FormatArgument& value, std::string_view pattern) {
    const std::optional<int> given = Strings::ParseInt(pattern.substr(1));
    if (pattern.size() > 1 && (!given || *given < 0 || *given > MAX_PRECISION)) {
        return std::nullopt;
    }
    Decimal number(value);
    const size_t places = given.value_or(2);
    switch (pattern[0]) {
    case 'D':
    case 'd': return number.Signed(number.Digits(std::max(given.value_or(1), 1), 0, 0, false));
    case 'F':
    case 'f': return number.Signed(number.Digits(1, places, places, false));
    case 'N':
    case 'n': return number.Signed(number.Digits(1, places, places, true));
    case 'P':
    case 'p': number.TimesHundred(); return number.Signed(number.Digits(1, places, places, true)) + " %";
    case 'X':
    case 'x': {
        // A negative number that fits 32 bits is written as 32 bits, so -1 gives eight digits
        // "ffffffff" and not sixteen.
        const bool isNegativeInt = value.integer < 0 && value.integer >= INT32_MIN;
        const uint64_t bits =
            isNegativeInt ? static_cast<uint32_t>(value.integer) : static_cast<uint64_t>(value.integer);
        const std::string digits = fmt::format("{:0{}x}", bits, std::max(given.value_or(1), 1));
        return pattern[0] == 'X' ? Strings::ToUpper(digits) : digits;
    }
    default: return std::nullopt;
    }
}

/// A picture such as "#,0.0%": one run of digit places between literal texts; ";" parts positive, negative and zero.
std::string PicturedNumber(Decimal number, std::string_view pattern) {
    // Counts in list cells are drawn with a picture as they scroll in, so the parts are read in place.
    constexpr size_t PARTS = 3;
    std::array<std::string_view, PARTS> sections;
    size_t count = 0;
    for (std::string_view rest = pattern; count < PARTS; ++count) {
        const size_t semicolon = rest.find(';');
        sections[count] = rest.substr(0, semicolon);
        if (semicolon == std::string_view::npos) {
            // The break skips the loop's own increment, so the last section is counted here.
            ++count;
            break;
        }
        rest.remove_prefix(semicolon + 1);
    }
    const size_t wanted = number.IsZero() ? 2 : number.isNegative ? 1 : 0;
    // A missing or empty section falls back to the first one.
    const size_t chosen = wanted < count && !sections[wanted].empty() ? wanted : 0;
    const std::string_view picture = sections[chosen];
    const size_t first = picture.find_first_of("#0");
    if (first == std::string::npos) {
        return std::string(picture);
    }
    // The sign may stand anywhere in the section and is itself copied as literal text: 0.256 by
    // "0.0%" gives "25.6%".
    if (Strings::Contains(picture, "%")) {
        number.TimesHundred();
    }
    // A point directly before the first digit place belongs to the number, so ".00" writes 0.5 as
    // ".50".
    const size_t start = first > 0 && picture[first - 1] == '.' ? first - 1 : first;
    const size_t end = picture.find_last_of("#0") + 1;
    // A point after the last digit place is literal text, and `end` then stands for the missing
    // one.
    const size_t point = std::min(picture.find('.', start), end);
    const std::string_view whole = picture.substr(start, point - start);
    const std::string_view places = point < end ? picture.substr(point + 1, end - point - 1) : "";
    // Each "0" before the point demands a digit, the last "0" after it sets the places that must
    // show, and "#" merely allows one. 1234.5 by "#,0.0#" asks for one whole digit, one to two
    // places and grouping, and gives "1,234.5".
    const std::string digits = number.Digits(std::count(whole.begin(), whole.end(), '0'), places.find_last_of('0') + 1,
                                             places.size(), Strings::Contains(whole, ","));
    const std::string text = std::string(picture.substr(0, start)) + digits + std::string(picture.substr(end));
    // The sections for negative and zero write their own sign: -5 by "+0;-0;0" is "-5", the minus
    // being literal text.
    return chosen == 0 ? number.Signed(text) : text;
}

std::string NumberText(const FormatArgument& value, std::string_view pattern) {
    // Integers and enumerators leave `real` at 0 and so pass this test.
    if (!std::isfinite(value.real)) {
        return std::isnan(value.real) ? "NaN" : value.real > 0 ? "Infinity" : "-Infinity";
    }
    if (pattern.empty()) {
        Decimal number(value);
        return number.Signed(number.Digits(1, 0, number.fraction.size(), false));
    }
    const std::optional<std::string> standard = StandardNumber(value, pattern);
    return standard ? *standard : PicturedNumber(Decimal(value), pattern);
}

/// A run of one letter in a date or span pattern. None when the letter stands for itself.
std::optional<std::string> TimeField(const FormatArgument& value, char letter, size_t count) {
    // Indexed by the day of the week, so the enumerators must count from Sunday as 0.
    constexpr const char* WEEKDAYS[] = {"日", "月", "火", "水", "木", "金", "土"};
    const bool isDate = value.kind == Kind::Date;
    const DateTime date(value.integer);
    // Fields are cut from the size of a span, so a negative one is written without a sign.
    const TimeSpan time(value.integer < 0 ? -value.integer : value.integer);
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, count); };
    switch (letter) {
    case 'y': return padded(count <= 2 ? date.Year() % 100 : date.Year());
    case 'M': return padded(date.Month());
    case 'd':
        return !isDate ? padded(time.Days()) : count <= 2 ? padded(date.Day()) : WEEKDAYS[ToInt(date.GetDayOfWeek())];
    case 'H': return padded(time.Hours());
    // Maps hours to a twelve-hour clock without a zero: 0 gives 12, 12 stays 12 and 13 gives 1.
    case 'h': return padded(isDate ? (time.Hours() + 11) % 12 + 1 : time.Hours());
    case 'm': return padded(time.Minutes());
    case 's': return padded(time.Seconds());
    // Ticks are padded to seven digits and then cut, not rounded: 1234567 ticks by "fff" give
    // "123".
    case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TICKS_PER_SECOND).substr(0, count);
    default: return std::nullopt;
    }
}

std::string TimeText(const FormatArgument& value, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        // The length of the run of equal letters chooses the form of a field, as in "yy" and
        // "yyyy".
        size_t taken = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        if (pattern[0] == '\\' && pattern.size() > 1) {
            text += pattern[1];
            taken = 2;
        } else if (const size_t close = pattern.find('\'', 1); pattern[0] == '\'' && close != std::string_view::npos) {
            text += pattern.substr(1, close - 1);
            taken = close + 1;
        } else {
            text += TimeField(value, pattern[0], taken).value_or(std::string(pattern.substr(0, taken)));
        }
        pattern.remove_prefix(taken);
    }
    return text;
}

/// What stands between the braces: index[,width][:pattern].
std::optional<std::string> Placeholder(std::string_view body, std::span<const FormatArgument> arguments) {
    const size_t colon = std::min(body.find(':'), body.size());
    // A comma counts as the width's mark only before the colon, so the one in "0:#,0" stays part
    // of the pattern.
    const size_t comma = std::min(body.find(','), colon);
    const std::optional<int> index = Strings::ParseInt(body.substr(0, comma));
    const std::optional<int> width = comma < colon ? Strings::ParseInt(body.substr(comma + 1, colon - comma - 1)) : 0;
    if (!index || !HasIndex(arguments, *index) || !width || *width < -MAX_WIDTH || *width > MAX_WIDTH) {
        return std::nullopt;
    }
    const std::string text = ToText(arguments[*index], body.substr(std::min(colon + 1, body.size())));
    // The width counts UTF-16 units, not bytes. A longer text is kept whole, and a negative width
    // pads on the right.
    const std::string padding(std::max(std::abs(*width) - Utf16::Length(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string ToText(const FormatArgument& value, std::string_view pattern) {
    switch (value.kind) {
    case Kind::Text: return std::string(value.text);
    case Kind::Date: return TimeText(value, pattern.empty() ? "yyyy/MM/dd HH:mm:ss" : pattern);
    case Kind::Span: return TimeText(value, pattern.empty() ? "hh:mm:ss" : pattern);
    case Kind::Enum:
        return pattern.empty() ? EnumNames::NameOf(*value.enumType, value.integer) : NumberText(value, pattern);
    default: return NumberText(value, pattern);
    }
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        // The inserted text is not scanned again, so braces inside an argument are plain text.
        // When a placeholder fails, just its "{" is copied and the scan goes on behind it, which
        // leaves "{9}" as written if there is no such argument.
        const auto filled = isEscape || close == std::string_view::npos
                                ? std::nullopt
                                : Placeholder(pattern.substr(1, close - 1), arguments);
        text += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? close + 1 : isEscape ? 2 : 1);
    }
    return text;
}
