#include "platform/web/HtmlPage_Lists.h"
#include "platform/web/HtmlPage_Style.h"

#include <array>
#include <limits>
#include <litehtml/litehtml.h>

namespace {

/// How a style writes a number.
enum class System {
    /// In its digits, in place value: `一〇`.
    Numeric,
    /// In its letters, as a spreadsheet's columns count: `aa` after `z`.
    Alphabetic,
    /// Roman numerals.
    Roman,
    /// Japanese informal kanji: `十一`, `百五`, `千二百`.
    JapaneseInformal,
    /// Chinese informal kanji, which `cjk-ideographic` stands for: `十一`, `一百零五`.
    ChineseInformal,
};

enum class Style : uint8_t {
    Decimal,
    DecimalLeadingZero,
    LowerAlpha,
    UpperAlpha,
    LowerGreek,
    LowerRoman,
    UpperRoman,
    CjkDecimal,
    Hiragana,
    Katakana,
    HiraganaIroha,
    KatakanaIroha,
    JapaneseInformal,
    CjkIdeographic,
};

/// A counter style as browsers define it: its system and symbols, the numbers that it writes, the style that writes
/// those outside them, its sign for a negative number and its suffix.
struct CounterStyle {
    std::string_view name;
    System system;
    /// One symbol a code point; for the kanji systems, the digits from nought to nine.
    std::u32string_view symbols;
    int64_t least;
    int64_t most;
    Style fallback;
    std::u32string_view negative;
    std::u32string_view suffix;
};

constexpr int64_t NO_BOUND = std::numeric_limits<int64_t>::max();
constexpr int64_t KANJI_RANGE = 9999;
constexpr int64_t ROMAN_RANGE = 3999;

constexpr std::u32string_view DIGITS = U"0123456789";
constexpr std::u32string_view FULL_STOP = U".";
constexpr std::u32string_view IDEOGRAPHIC_COMMA = U"、";

// In the order of `Style`. The layout library knows some of these names and writes no text for any of the Japanese
// ones, nor knows `cjk-decimal` and `japanese-informal`.
constexpr std::array STYLES{
    CounterStyle{"decimal", System::Numeric, DIGITS, -NO_BOUND, NO_BOUND, Style::Decimal, U"-", FULL_STOP},
    CounterStyle{"decimal-leading-zero", System::Numeric, DIGITS, -NO_BOUND, NO_BOUND, Style::Decimal, U"-", FULL_STOP},
    CounterStyle{"lower-alpha", System::Alphabetic, U"abcdefghijklmnopqrstuvwxyz", 1, NO_BOUND, Style::Decimal, U"-",
                 FULL_STOP},
    CounterStyle{"upper-alpha", System::Alphabetic, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, NO_BOUND, Style::Decimal, U"-",
                 FULL_STOP},
    CounterStyle{"lower-greek", System::Alphabetic, U"αβγδεζηθικλμνξοπρστυφχψω", 1, NO_BOUND, Style::Decimal, U"-",
                 FULL_STOP},
    CounterStyle{"lower-roman", System::Roman, U"ivxlcdm", 1, ROMAN_RANGE, Style::Decimal, U"-", FULL_STOP},
    CounterStyle{"upper-roman", System::Roman, U"IVXLCDM", 1, ROMAN_RANGE, Style::Decimal, U"-", FULL_STOP},
    CounterStyle{"cjk-decimal", System::Numeric, U"〇一二三四五六七八九", 0, NO_BOUND, Style::Decimal, U"-",
                 IDEOGRAPHIC_COMMA},
    CounterStyle{"hiragana", System::Alphabetic,
                 U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわゐゑをん", 1,
                 NO_BOUND, Style::Decimal, U"-", IDEOGRAPHIC_COMMA},
    CounterStyle{"katakana", System::Alphabetic,
                 U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲン", 1,
                 NO_BOUND, Style::Decimal, U"-", IDEOGRAPHIC_COMMA},
    CounterStyle{"hiragana-iroha", System::Alphabetic,
                 U"いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせす", 1,
                 NO_BOUND, Style::Decimal, U"-", IDEOGRAPHIC_COMMA},
    CounterStyle{"katakana-iroha", System::Alphabetic,
                 U"イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセス", 1,
                 NO_BOUND, Style::Decimal, U"-", IDEOGRAPHIC_COMMA},
    CounterStyle{"japanese-informal", System::JapaneseInformal, U"〇一二三四五六七八九", -KANJI_RANGE, KANJI_RANGE,
                 Style::CjkDecimal, U"マイナス", IDEOGRAPHIC_COMMA},
    CounterStyle{"cjk-ideographic", System::ChineseInformal, U"零一二三四五六七八九", -KANJI_RANGE, KANJI_RANGE,
                 Style::CjkDecimal, U"負", IDEOGRAPHIC_COMMA},
};

const CounterStyle& Of(Style style) {
    return STYLES[static_cast<size_t>(style)];
}

/// What the style names stand for that are written the same: `lower-latin` is `lower-alpha`.
std::string_view Canonical(std::string_view name) {
    if (Strings::EqualsIgnoreCase(name, "lower-latin"))
        return "lower-alpha";
    if (Strings::EqualsIgnoreCase(name, "upper-latin"))
        return "upper-alpha";
    return name;
}

std::u32string Numeric(std::u32string_view digits, uint64_t number) {
    std::u32string text;
    do {
        text.insert(text.begin(), digits[number % digits.size()]);
        number /= digits.size();
    } while (number > 0);
    return text;
}

std::u32string Alphabetic(std::u32string_view letters, uint64_t number) {
    std::u32string text;
    for (; number > 0; number = (number - 1) / letters.size())
        text.insert(text.begin(), letters[(number - 1) % letters.size()]);
    return text;
}

/// `symbols` holds the letters for one, five, ten, fifty, a hundred, five hundred and a thousand.
std::u32string Roman(std::u32string_view symbols, uint64_t number) {
    constexpr std::pair<uint64_t, std::array<int, 2>> VALUES[] = {
        {1000, {6, -1}}, {900, {4, 6}}, {500, {5, -1}}, {400, {4, 5}}, {100, {4, -1}}, {90, {2, 4}}, {50, {3, -1}},
        {40, {2, 3}},    {10, {2, -1}}, {9, {0, 2}},    {5, {1, -1}},  {4, {0, 1}},    {1, {0, -1}},
    };
    std::u32string text;
    for (const auto& [value, letters] : VALUES) {
        for (; number >= value; number -= value) {
            for (const int letter : letters) {
                if (letter >= 0)
                    text += symbols[static_cast<size_t>(letter)];
            }
        }
    }
    return text;
}

/// In kanji digits with the markers of tens, hundreds and thousands after each digit that is not nought, as Chinese
/// and Japanese write numbers up to 9,999 informally. Japanese leaves out every nought, and the one before each
/// marker (`千百十一`); Chinese writes one nought for each run of them between digits, and leaves out the one before
/// ten only from ten to nineteen (`一千一百一十一`, `一百零五`, `十五`).
std::u32string Kanji(std::u32string_view digits, uint64_t number, bool isJapanese) {
    constexpr std::u32string_view MARKERS = U" 十百千";
    if (number == 0)
        return std::u32string(1, digits[0]);
    std::u32string text;
    bool isNoughtDue = false;
    for (int place = 3; place >= 0; --place) {
        uint64_t power = 1;
        for (int i = 0; i < place; ++i)
            power *= 10;
        const uint64_t digit = number / power % 10;
        if (digit == 0) {
            isNoughtDue = !isJapanese && !text.empty();
            continue;
        }
        if (std::exchange(isNoughtDue, false))
            text += digits[0];
        const bool dropsTheOne =
            digit == 1 && place > 0 && (isJapanese || (place == 1 && number >= 10 && number <= 19));
        if (!dropsTheOne)
            text += digits[digit];
        if (place > 0)
            text += MARKERS[static_cast<size_t>(place)];
    }
    return text;
}

/// The number in `style`, or in its fallback where it lies outside the style's range; no suffix.
std::u32string Represent(const CounterStyle& style, int64_t number) {
    if (number < style.least || number > style.most)
        return Represent(Of(style.fallback), number);
    const uint64_t size = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    std::u32string text;
    switch (style.system) {
    case System::Numeric: text = Numeric(style.symbols, size); break;
    case System::Alphabetic: text = Alphabetic(style.symbols, size); break;
    case System::Roman: text = Roman(style.symbols, size); break;
    case System::JapaneseInformal: text = Kanji(style.symbols, size, true); break;
    case System::ChineseInformal: text = Kanji(style.symbols, size, false); break;
    }
    // Padded to two digits, the negative sign counted among them.
    if (&style == &Of(Style::DecimalLeadingZero) && text.size() + (number < 0 ? 1 : 0) < 2)
        text.insert(text.begin(), U'0');
    return number < 0 ? std::u32string(style.negative) + text : text;
}

} // namespace

std::optional<ListMarker> WriteListMarker(std::string_view name, int number) {
    const std::string_view canonical = Canonical(name);
    for (const CounterStyle& style : STYLES) {
        if (Strings::EqualsIgnoreCase(style.name, canonical)) {
            return ListMarker{.text = Utf8::Encode(Represent(style, number) + std::u32string(style.suffix)),
                              .isSpaced = style.suffix == FULL_STOP};
        }
    }
    return std::nullopt;
}

const char* ListTypeStyle(std::string_view tag, std::string_view type) {
    const bool isBulleted = tag == "ul" || tag == "li";
    const bool isNumbered = tag == "ol" || tag == "li";
    constexpr std::pair<std::string_view, const char*> NUMBERS[] = {
        {"1", "decimal"}, {"a", "lower-alpha"}, {"A", "upper-alpha"}, {"i", "lower-roman"}, {"I", "upper-roman"},
    };
    for (const auto& [name, style] : NUMBERS) {
        if (isNumbered && type == name)
            return style;
    }
    for (const char* shape : {"disc", "circle", "square", "none"}) {
        if (isBulleted && Strings::EqualsIgnoreCase(type, shape))
            return shape;
    }
    return nullptr;
}

std::string WithListStyleTypes(std::string_view css, SheetText holds) {
    return WithDeclarationsRewritten(css, holds, [](std::string_view name, std::string_view value) {
        std::optional<std::string> written;
        const bool isShorthand = name == "list-style";
        const StyleValue read = ReadStyleValue(value);
        if ((!isShorthand && name != "list-style-image") || !read.isValid)
            return written;
        // The name of a style that the library does not know as the page writes it, and the picture.
        std::string named;
        std::string_view picture;
        for (const std::string_view part : read.parts) {
            if (UrlAddress(part) && picture.empty())
                picture = part;
            else if (isShorthand && WriteListMarker(part, 1) &&
                     !litehtml::value_in_list(std::string(part), list_style_type_strings))
                named = Strings::ToLower(part);
        }
        // A picture whose address holds a `;` or a `!`, which the library cuts the declaration at (a `;` outside
        // quotes, a `!` anywhere), in quotes with its marks escaped, as `UrlAddress` reads them; and with its braces
        // and stars escaped as `WithMarksKeptInStrings` wrote them, which the library ends a rule or begins a comment
        // at, quotes or not.
        std::string address(picture);
        if (!picture.empty() && picture.find_first_of(";!") != std::string_view::npos) {
            address = "url(\"";
            const std::string decoded = *UrlAddress(picture);
            for (const char code : decoded)
                address += code == '\\' || code == '"' || code == '!' || code == '\n' || code == '{' || code == '}' ||
                                   code == '*'
                               ? fmt::format("\\{:x} ", static_cast<int>(code))
                               : std::string(1, code);
            address += "\")";
        }
        const std::string_view weight = read.isImportant ? " !important" : "";
        if (!isShorthand) {
            if (address != picture)
                written = fmt::format("list-style-image:{}{}", address, weight);
            return written;
        }
        if (named.empty() && picture.empty())
            return written;
        // The library reads a picture in the shorthand only where it begins it, and takes any name that it does not
        // know after one for the picture's: so it is written again after the shorthand.
        const size_t at = picture.empty() ? 0 : static_cast<size_t>(picture.data() - value.data());
        written = fmt::format("list-style:{}{}{}", value.substr(0, at), address, value.substr(at + picture.size()));
        if (!named.empty())
            *written += fmt::format(";list-style-type:{}{}", named, weight);
        if (!picture.empty())
            *written += fmt::format(";list-style-image:{}{}", address, weight);
        return written;
    });
}

std::optional<int> IntegerAttribute(const char* value) {
    if (!value)
        return std::nullopt;
    std::string_view text = value;
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\n\f\r")));
    const bool isNegative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    // A number past the largest wraps, as the count of the items after it does.
    uint32_t number = 0;
    for (size_t at = 0; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        number = number * 10 + static_cast<uint32_t>(text[at] - '0');
    return static_cast<int>(isNegative ? 0u - number : number);
}
