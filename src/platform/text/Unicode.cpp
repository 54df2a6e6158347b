#include "platform/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/core/Strings.h"

namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t REPLACEMENT = U'\uFFFD';
/// The game's texts, and texts typed on many systems, write the wave dash as the fullwidth tilde, which the library
/// breaks as a kanji; as a wave dash it may not begin a line by the strict rules.
constexpr char32_t FULLWIDTH_TILDE = U'\uFF5E';
constexpr char32_t WAVE_DASH = U'\u301C';
/// Japanese texts write the dash as the horizontal bar (――), of ambiguous width, which the library breaks as a
/// letter: it would keep ――100 or ――Lv together. As the em dash, the pair stays whole and a line may end on either
/// side of it, as after any Japanese character.
constexpr char32_t HORIZONTAL_BAR = U'\u2015';
constexpr char32_t EM_DASH = U'\u2014';
/// The library breaks each fullwidth digit as a kanji, so that ×１００ or １００％ would come apart; a number is kept
/// whole, and with its marks, in either width.
constexpr char32_t FULLWIDTH_ZERO = U'\uFF10';
constexpr char32_t FULLWIDTH_NINE = U'\uFF19';
/// A fullwidth form's distance from the ASCII form of the same mark.
constexpr char32_t FULLWIDTH_OFFSET = U'\uFF01' - U'!';
/// The fullwidth marks that group a number's digits (１，０００, １．５, １０：００, １／２) break as Japanese
/// punctuation, after which a line may end: between two digits, of either width, they are the ASCII separators, which
/// the library keeps inside the number.
constexpr std::u32string_view FULLWIDTH_SEPARATORS = U"，．：／";
/// The fullwidth signs written before a number (＃１, ＋１０, －５) break as kanji, which a line may leave: before a
/// digit they are the ASCII signs, which the library keeps with it. ￥ and ＄ already are. The minus is the minus
/// sign, a prefix as ＋ is, and not the ASCII hyphen, before which the library lets no line end: 気温は | －５度.
constexpr std::u32string_view FULLWIDTH_PREFIXES = U"＃＋－";
constexpr char32_t FULLWIDTH_MINUS = U'－';
constexpr char32_t MINUS_SIGN = U'\u2212';
/// What is written after a number as its unit, and breaks as a kanji that a line may begin with: the yen, which is
/// money's postfix as ¢ is, and the squared units (㌔, ㍍, ㎏, ㎝). After a digit each breaks as the percent sign.
bool IsUnit(char32_t code) {
    return code == U'円' || (code >= U'\u3300' && code <= U'\u3357') || (code >= U'\u3371' && code <= U'\u33DF');
}
constexpr char32_t AS_POSTFIX = U'%';
/// Japanese writes quotations in the curly quotes as well as in brackets. The library breaks them as quotes, which it
/// keeps with what stands on either side of them, wherever they are; around Japanese words they are the opening and
/// closing brackets that they stand for. An apostrophe (don’t) or an English quotation keeps the library's rules.
/// Input methods often type one mark on both sides (彼は”こんにちは”と, それは’推し’です, ＂はい＂), so whether a mark
/// opens or closes is read from where it stands, not from its shape: each family of marks is a pair, counted through a
/// paragraph.
constexpr char32_t FULLWIDTH_QUOTATION_MARK = U'＂';
constexpr std::u32string_view DOUBLE_QUOTES = U"“”＂";
constexpr std::u32string_view SINGLE_QUOTES = U"‘’";
constexpr std::u32string_view OPENING_SHAPES = U"“‘";
constexpr std::u32string_view CLOSING_SHAPES = U"”’";
constexpr char32_t AS_OPENING = U'「';
constexpr char32_t AS_CLOSING = U'」';
/// A fullwidth stop after a Latin abbreviation and before a number (Ｎｏ．１, Ｖｅｒ．１．２．３) breaks as Japanese
/// punctuation, after which a line may end, and the library breaks each fullwidth letter as a kanji: the abbreviation
/// is taken as its ASCII form, which the library keeps whole with its number, as it keeps No.1.
constexpr char32_t FULLWIDTH_FULL_STOP = U'．';
constexpr char32_t FULLWIDTH_CAPITAL_A = U'Ａ';
constexpr char32_t FULLWIDTH_CAPITAL_Z = U'Ｚ';
constexpr char32_t FULLWIDTH_SMALL_A = U'ａ';
constexpr char32_t FULLWIDTH_SMALL_Z = U'ｚ';

/// A sample of each script whose words the library finds with a dictionary of its own, loaded on first need.
constexpr std::u32string_view DICTIONARY_SCRIPTS = U"ภาษาไทย ພາສາລາວ ភាសាខ្មែរ မြန်မာဘာသာ";

/// The text as the library reads it, in UTF-16, and the code point that each of its units begins or continues.
struct LibraryText {
    icu::UnicodeString units;
    std::vector<int> codePointAt;

    template <typename Codes, typename Map>
    LibraryText(const Codes& codes, Map map) {
        codePointAt.reserve(codes.size() * 2 + 1);
        for (int index = 0; const char32_t code : codes) {
            const char32_t mapped = map(code);
            units.append(static_cast<UChar32>(mapped));
            codePointAt.insert(codePointAt.end(), U16_LENGTH(mapped), index++);
        }
        codePointAt.push_back(static_cast<int>(codes.size()));
    }
};

/// Any code point that UTF-16 cannot carry (a surrogate, or past the last) reads as the replacement character.
char32_t AsScalar(char32_t code) {
    return code > LAST_CODE_POINT || U_IS_SURROGATE(code) ? REPLACEMENT : code;
}

int LineClassOf(char32_t code) {
    return u_getIntPropertyValue(static_cast<UChar32>(AsScalar(code)), UCHAR_LINE_BREAK);
}

bool IsDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= FULLWIDTH_ZERO && code <= FULLWIDTH_NINE);
}

bool IsIn(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

/// Of the widths of Japanese: wide, fullwidth or the halfwidth katakana.
bool IsEastAsian(char32_t code) {
    const int width = u_getIntPropertyValue(static_cast<UChar32>(AsScalar(code)), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH || width == U_EA_HALFWIDTH;
}

bool IsLatinLetter(char32_t code) {
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
}

bool IsFullwidthLetter(char32_t code) {
    return (code >= FULLWIDTH_CAPITAL_A && code <= FULLWIDTH_CAPITAL_Z) ||
           (code >= FULLWIDTH_SMALL_A && code <= FULLWIDTH_SMALL_Z);
}

bool EndsParagraph(char32_t code) {
    return code == U'\n' || code == U'\r' || code == U'\u2028' || code == U'\u2029';
}

/// Whether a quotation mark standing after `code` can only open a quotation: at a paragraph's start, after a space or
/// after an opening bracket.
bool NothingBefore(std::optional<char32_t> code) {
    if (!code || EndsParagraph(*code) || u_isUWhiteSpace(static_cast<UChar32>(*code)))
        return true;
    return LineClassOf(*code) == U_LB_OPEN_PUNCTUATION;
}

/// Whether a quotation mark standing before `code` can only close a quotation: at a paragraph's end, before a space,
/// a closing bracket or a sentence's pause or end.
bool NothingAfter(std::optional<char32_t> code) {
    if (!code || EndsParagraph(*code) || u_isUWhiteSpace(static_cast<UChar32>(*code)))
        return true;
    switch (LineClassOf(*code)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION: return true;
    default: return false;
    }
}

/// What the line rules take a quotation mark as. A mark in its own shape opens or closes beside a Japanese word, and
/// keeps the library's rules beside a Latin one (“Hello”, which the library keeps whole). One whose role is read from
/// where it stands is a bracket beside either: the library breaks the fullwidth mark (＂Hello＂) as an ideograph,
/// after which a line may end, and in Japanese text a mark of one shape typed on both sides (彼は”Hello”と) as its
/// shape says, which would end a line with the mark that opens. An apostrophe keeps the library's rules, which hold it
/// to both neighbours (It’s, ’90s).
enum class QuoteRole : char { Library, Opening, Closing };

/// A family of quotation marks, whose marks pair with one another.
const std::u32string_view* FamilyOf(char32_t code) {
    if (IsIn(DOUBLE_QUOTES, code))
        return &DOUBLE_QUOTES;
    if (IsIn(SINGLE_QUOTES, code))
        return &SINGLE_QUOTES;
    return nullptr;
}

/// A letter of a script written with spaces between its words, in which an apostrophe stands inside a word.
bool IsWordLetter(char32_t code) {
    return u_isalpha(static_cast<UChar32>(AsScalar(code))) && !IsEastAsian(code);
}

/// Whether the quotation mark at `at` stands beside a Japanese character, or is the fullwidth mark, which only
/// Japanese text types (＂OK＂).
bool TouchesJapanese(std::u32string_view codes, size_t at) {
    return codes[at] == FULLWIDTH_QUOTATION_MARK || (at > 0 && IsEastAsian(codes[at - 1])) ||
           (at + 1 < codes.size() && IsEastAsian(codes[at + 1]));
}

/// Marks of a family, counted once for a whole paragraph, so that a paragraph of many quotations costs time that grows
/// only with its length.
struct Marks {
    /// The latest of them, and whether any before it differs.
    std::optional<char32_t> only;
    bool isMixed = false;
    int count = 0;

    void Add(char32_t code) {
        isMixed |= only && *only != code;
        only = code;
        ++count;
    }
};

/// A family's marks in a paragraph, apostrophes left out: those that touch a Japanese character, and all of them.
struct FamilyMarks {
    Marks touching;
    Marks all;

    /// Whether the family's marks were typed as one mark on both sides: the mark that has no shape (＂), or two or
    /// more of one shape (”…”) with none of the other beside Japanese words. A quotation of a Latin word touches
    /// Japanese on one side (！”Thank you” と), and one of its marks is counted with the other.
    bool TypedAsOneMark(char32_t code) const {
        if (!IsIn(OPENING_SHAPES, code) && !IsIn(CLOSING_SHAPES, code))
            return true;
        return !touching.isMixed && (touching.count >= 2 || (!all.isMixed && all.count >= 2));
    }
};

/// The English words written with an apostrophe for the letters left out at their start.
constexpr std::array<std::u32string_view, 5> ELIDED_WORDS = {U"em", U"tis", U"twas", U"til", U"cause"};

/// Whether the mark at `at` stands for letters or digits left out at the start of a word: a decade or a year in two
/// digits (’90s, ’99), or a word such as ’em.
bool Elides(std::u32string_view paragraph, size_t at) {
    const std::u32string_view rest = paragraph.substr(at + 1);
    const auto isAsciiDigit = [](char32_t code) { return code >= U'0' && code <= U'9'; };
    if (rest.size() >= 2 && isAsciiDigit(rest[0]) && isAsciiDigit(rest[1])) {
        const std::u32string_view after = rest.substr(rest.size() > 2 && rest[2] == U's' ? 3 : 2);
        const bool goesOn = !after.empty() && (IsDigit(after[0]) || IsWordLetter(after[0]) ||
                                               (IsIn(U".,:/", after[0]) && after.size() > 1 && IsDigit(after[1])));
        return !goesOn;
    }
    return std::ranges::any_of(ELIDED_WORDS, [&](std::u32string_view word) {
        if (rest.size() < word.size() || (rest.size() > word.size() && IsWordLetter(rest[word.size()])))
            return false;
        // At a sentence's start too: ’Cause.
        return (rest[0] == word[0] || rest[0] == word[0] - (U'a' - U'A')) &&
               rest.substr(1, word.size() - 1) == word.substr(1);
    });
}

/// Which of a paragraph's single marks are apostrophes, which pair with no other: one between two letters (It’s,
/// don’t), or between a number and an s, as a decade is written (80’s; but 第3’A’ is a quotation); and one that elides
/// (’90s) where no quotation is open, unless it opens the one that the next mark closes (’99’), as the marks after it
/// pair among themselves (これは’90sの’推し’, ’90sと’00s).
std::vector<char> Apostrophes(std::u32string_view paragraph) {
    enum Kind : char { None, Apostrophe, MayElide, Quote };
    std::vector<char> kinds(paragraph.size(), None);
    const auto isDecade = [&](size_t i) {
        return i > 0 && paragraph[i - 1] >= U'0' && paragraph[i - 1] <= U'9' && i + 1 < paragraph.size() &&
               paragraph[i + 1] == U's' && (i + 2 == paragraph.size() || !IsWordLetter(paragraph[i + 2]));
    };
    int quotes = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (FamilyOf(paragraph[i]) != &SINGLE_QUOTES)
            continue;
        const bool letterBefore = i > 0 && IsWordLetter(paragraph[i - 1]);
        const bool inWord = letterBefore || (i > 0 && IsDigit(paragraph[i - 1]));
        if ((letterBefore && i + 1 < paragraph.size() && IsWordLetter(paragraph[i + 1])) || isDecade(i))
            kinds[i] = Apostrophe;
        else
            kinds[i] = !inWord && Elides(paragraph, i) ? MayElide : Quote;
        quotes += kinds[i] == Quote;
    }
    // Each mark that may elide, with the quotation marks after it and whether the next of the family's marks is one.
    std::vector<char> apostrophes(paragraph.size());
    int before = 0;
    std::optional<size_t> eliding;
    const auto decide = [&](bool nextIsQuote) {
        if (!eliding)
            return;
        apostrophes[*eliding] = before % 2 == 0 && !(nextIsQuote && quotes % 2 == 1);
        before += !apostrophes[*eliding];
        eliding.reset();
    };
    for (size_t i = 0; i < paragraph.size(); ++i) {
        apostrophes[i] = kinds[i] == Apostrophe;
        if (kinds[i] == MayElide) {
            decide(false);
            eliding = i;
        } else if (kinds[i] == Quote) {
            decide(true);
            --quotes;
            ++before;
        }
    }
    decide(false);
    return apostrophes;
}

/// How each quotation mark breaks. A mark typed in its own shape (“はい”) is what its shape says beside the Japanese
/// word that it stands at. Where a paragraph's marks were typed as one mark on both sides (彼は”こんにちは”と), where a
/// mark stands tells first (”はい opens, はい”。 closes), and between two words a mark opens where its family has no
/// quotation open in the paragraph and closes the one that is. A mark beside no Japanese character keeps the
/// library's rules, unless where it stands it can only open; so does an apostrophe, which is no quotation's mark.
std::vector<QuoteRole> QuoteRoles(std::u32string_view codes) {
    std::vector<QuoteRole> roles(codes.size(), QuoteRole::Library);
    for (size_t begin = 0; begin < codes.size();) {
        size_t end = begin;
        while (end < codes.size() && !EndsParagraph(codes[end]))
            ++end;
        const std::u32string_view paragraph = codes.substr(begin, end - begin);
        const std::vector<char> apostrophes = Apostrophes(paragraph);
        FamilyMarks doubles;
        FamilyMarks singles;
        for (size_t i = 0; i < paragraph.size(); ++i) {
            const std::u32string_view* family = FamilyOf(paragraph[i]);
            if (!family || apostrophes[i])
                continue;
            FamilyMarks& marks = family == &DOUBLE_QUOTES ? doubles : singles;
            marks.all.Add(paragraph[i]);
            if (TouchesJapanese(paragraph, i))
                marks.touching.Add(paragraph[i]);
        }
        bool doubleOpen = false;
        bool singleOpen = false;
        for (size_t i = 0; i < paragraph.size(); ++i) {
            const std::u32string_view* family = FamilyOf(paragraph[i]);
            if (!family || apostrophes[i])
                continue;
            const std::optional<char32_t> before = i > 0 ? std::optional(AsScalar(paragraph[i - 1])) : std::nullopt;
            const std::optional<char32_t> after =
                i + 1 < paragraph.size() ? std::optional(AsScalar(paragraph[i + 1])) : std::nullopt;
            const bool onlyOpens = NothingBefore(before) && !NothingAfter(after);
            const bool onlyCloses = NothingAfter(after) && !NothingBefore(before);
            bool& open = family == &DOUBLE_QUOTES ? doubleOpen : singleOpen;
            QuoteRole& role = roles[begin + i];
            if ((family == &DOUBLE_QUOTES ? doubles : singles).TypedAsOneMark(paragraph[i])) {
                open = onlyOpens || onlyCloses ? onlyOpens : !open;
                if (TouchesJapanese(paragraph, i) || onlyOpens)
                    role = open ? QuoteRole::Opening : QuoteRole::Closing;
            } else if (TouchesJapanese(paragraph, i)) {
                // In its own shape it is a bracket on the side of its Japanese word only: “Hello” after は keeps the
                // library's rules.
                open = IsIn(OPENING_SHAPES, paragraph[i]);
                if (open ? after && IsEastAsian(*after) : before && IsEastAsian(*before))
                    role = open ? QuoteRole::Opening : QuoteRole::Closing;
            } else if (onlyOpens) {
                // The library's Japanese rules end a line after ” before a Latin letter (彼は ”|Hello”, (”|Hi”): a
                // mark that can only open, at a paragraph's start or after a space or a bracket, opens in any text.
                role = QuoteRole::Opening;
            }
        }
        begin = end + 1;
    }
    return roles;
}

/// Where a fullwidth stop follows a Latin abbreviation and comes before a number (Ｎｏ．１), each of its code points as
/// its ASCII form; zero elsewhere.
std::u32string Abbreviations(std::u32string_view codes) {
    std::u32string ascii(codes.size(), U'\0');
    for (size_t i = 1; i + 1 < codes.size(); ++i) {
        if (codes[i] != FULLWIDTH_FULL_STOP || !IsDigit(codes[i + 1]))
            continue;
        if (!IsLatinLetter(codes[i - 1]) && !IsFullwidthLetter(codes[i - 1]))
            continue;
        ascii[i] = U'.';
        for (size_t j = i; j > 0 && IsFullwidthLetter(codes[j - 1]); --j)
            ascii[j - 1] = codes[j - 1] - FULLWIDTH_OFFSET;
    }
    return ascii;
}

/// What each code point is passed to the line rules as, where Japanese breaks otherwise than the library's rules.
/// A mark is taken as a number's only beside a digit, so that the same mark keeps its own rules in a sentence
/// (所持数：２３／必要数：４, 円形).
std::u32string ForBreaking(std::u32string_view codes, Unicode::LineRules rules) {
    std::u32string mapped(codes.size(), U'\0');
    const std::vector<QuoteRole> quotes = QuoteRoles(codes);
    const std::u32string abbreviations = Abbreviations(codes);
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = AsScalar(codes[i]);
        const bool afterDigit = i > 0 && IsDigit(codes[i - 1]);
        const bool beforeDigit = i + 1 < codes.size() && IsDigit(codes[i + 1]);
        if (code >= FULLWIDTH_ZERO && code <= FULLWIDTH_NINE)
            mapped[i] = U'0' + (code - FULLWIDTH_ZERO);
        else if (abbreviations[i] != U'\0')
            mapped[i] = abbreviations[i];
        else if (beforeDigit && code == FULLWIDTH_MINUS)
            mapped[i] = MINUS_SIGN;
        else if ((afterDigit && beforeDigit && IsIn(FULLWIDTH_SEPARATORS, code)) ||
                 (beforeDigit && IsIn(FULLWIDTH_PREFIXES, code)))
            mapped[i] = code - FULLWIDTH_OFFSET;
        else if (afterDigit && IsUnit(code))
            mapped[i] = AS_POSTFIX;
        else if (code == HORIZONTAL_BAR)
            mapped[i] = EM_DASH;
        else if (quotes[i] == QuoteRole::Opening)
            mapped[i] = AS_OPENING;
        else if (quotes[i] == QuoteRole::Closing)
            mapped[i] = AS_CLOSING;
        else if (rules == Unicode::LineRules::Strict && code == FULLWIDTH_TILDE)
            mapped[i] = WAVE_DASH;
        else
            mapped[i] = code;
    }
    return mapped;
}

/// An ellipsis or a two-dot leader, which comes in pairs that stay on one line (……, ‥‥).
bool IsEllipsis(char32_t code) {
    return LineClassOf(code) == U_LB_INSEPARABLE;
}

/// Whether a line may end before an ellipsis after `code`, which the line rules take as `mapped`: after a Japanese
/// character, of full width, a number or its postfix, or a closing mark. After a Latin word the ellipsis stays, as
/// English keeps it (Wait…).
bool MayEndBeforeEllipsis(char32_t code, char32_t mapped) {
    if (IsEastAsian(code) && LineClassOf(mapped) != U_LB_OPEN_PUNCTUATION)
        return true;
    switch (LineClassOf(mapped)) {
    case U_LB_IDEOGRAPHIC:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_NONSTARTER:
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_NUMERIC:
    case U_LB_POSTFIX_NUMERIC: return true;
    default: return false;
    }
}

std::unique_ptr<icu::BreakIterator> Made(icu::BreakIterator* made, UErrorCode status, const char* what) {
    std::unique_ptr<icu::BreakIterator> iterator(made);
    if (U_FAILURE(status) || !iterator) {
        throw std::runtime_error(fmt::format("The Unicode library's {} rules cannot be loaded ({}); install libicu72.",
                                             what, u_errorName(status)));
    }
    return iterator;
}

/// The line rules' iterator, one for each thread, reused for every text.
icu::BreakIterator& LineIterator(Unicode::LineRules rules) {
    const auto make = [](const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        return Made(icu::BreakIterator::createLineInstance(icu::Locale(locale), status), status, "line");
    };
    thread_local const std::unique_ptr<icu::BreakIterator> strict = make("ja@lb=strict");
    thread_local const std::unique_ptr<icu::BreakIterator> normal = make("ja@lb=normal");
    return rules == Unicode::LineRules::Strict ? *strict : *normal;
}

icu::BreakIterator& ClusterIterator() {
    thread_local const std::unique_ptr<icu::BreakIterator> clusters = [] {
        UErrorCode status = U_ZERO_ERROR;
        return Made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status), status, "cluster");
    }();
    return *clusters;
}

/// An iterator holds on to the text that it was given: it is given an empty one before that goes.
void LetGo(icu::BreakIterator& iterator) {
    static const icu::UnicodeString NOTHING;
    iterator.setText(NOTHING);
}

} // namespace

std::vector<char> Unicode::LineBreaks(std::u32string_view codes, LineRules rules) {
    std::vector<char> breaks(codes.size());
    if (codes.empty())
        return breaks;
    const std::u32string mapped = ForBreaking(codes, rules);
    const LibraryText text(mapped, [](char32_t code) { return code; });
    icu::BreakIterator& lines = LineIterator(rules);
    lines.setText(text.units);
    for (int32_t at = lines.next(); at != icu::BreakIterator::DONE; at = lines.next())
        breaks[static_cast<size_t>(text.codePointAt[static_cast<size_t>(at)]) - 1] = true;
    LetGo(lines);
    // The library never lets a line end before an ellipsis. Japanese keeps only the pair together, and lets a line
    // begin with one that follows a Japanese character, a number or a closing mark: ちょっと | ……待って,
    // 「そう。」 | ……, 残り１００ | …….
    for (size_t i = 1; i < codes.size(); ++i) {
        if (IsEllipsis(codes[i]) && !IsEllipsis(codes[i - 1]) && MayEndBeforeEllipsis(codes[i - 1], mapped[i - 1]))
            breaks[i - 1] = true;
    }
    return breaks;
}

bool Unicode::IsInvisible(char32_t code) {
    return code < U' ' || (code <= LAST_CODE_POINT &&
                           u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
}

std::string_view Unicode::FirstCodePoints(std::string_view text, size_t most) {
    // The places of the code points up to one past the bound, which tells whether the bound splits a cluster.
    std::u32string codes;
    std::vector<size_t> offsets;
    size_t offset = 0;
    while (offset < text.size() && codes.size() <= most) {
        offsets.push_back(offset);
        codes += Utf8::Next(text, offset);
    }
    if (codes.size() <= most)
        return text;
    const LibraryText library(codes, AsScalar);
    icu::BreakIterator& clusters = ClusterIterator();
    clusters.setText(library.units);
    const int32_t bound = library.units.moveIndex32(0, static_cast<int32_t>(most));
    size_t cut = most;
    if (!clusters.isBoundary(bound)) {
        const size_t start = static_cast<size_t>(library.codePointAt[static_cast<size_t>(clusters.preceding(bound))]);
        if (most - start <= LONGEST_CLUSTER)
            cut = start;
    }
    LetGo(clusters);
    return text.substr(0, offsets[cut]);
}

std::u32string Unicode::RightToLeft(std::u32string_view codes) {
    std::u32string drawn;
    drawn.reserve(codes.size());
    const LibraryText library(codes, AsScalar);
    icu::BreakIterator& clusters = ClusterIterator();
    clusters.setText(library.units);
    const auto codeAt = [&](int32_t unit) {
        return static_cast<size_t>(library.codePointAt[static_cast<size_t>(unit)]);
    };
    for (int32_t end = clusters.last(), start = clusters.previous(); start != icu::BreakIterator::DONE;
         end = start, start = clusters.previous()) {
        for (size_t i = codeAt(start); i < codeAt(end); ++i)
            drawn += AsScalar(codes[i]) == codes[i]
                         ? static_cast<char32_t>(u_charMirror(static_cast<UChar32>(codes[i])))
                         : codes[i];
    }
    LetGo(clusters);
    return drawn;
}

void Unicode::Prepare() {
    std::u32string sample(DICTIONARY_SCRIPTS);
    sample += U"日本語のテキスト🇯🇵👩‍👩‍👧";
    for (const LineRules rules : {LineRules::Strict, LineRules::Normal})
        (void)LineBreaks(sample, rules);
    // Cut inside the family, which makes the rules look back for its start.
    (void)FirstCodePoints(Utf8::Encode(sample), sample.size() - 2);
}
