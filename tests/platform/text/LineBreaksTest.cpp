#include "platform/text/Unicode.h"

#include "platform/render/Texture.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/web/HtmlPage.h"
#include "support/WorldTest.h"

namespace {

/// The text with a bar wherever a line may end before the text does.
std::string Marked(std::string_view text, Unicode::LineRules rules) {
    const std::u32string codes = Utf8::Decode(text);
    const std::vector<char> breaks = Unicode::LineBreaks(codes, rules);
    std::string marked;
    for (size_t i = 0; i < codes.size(); ++i) {
        Utf8::Append(marked, codes[i]);
        if (breaks[i] && i + 1 < codes.size())
            marked += '|';
    }
    return marked;
}

/// The size of the game's text and of a page's in the tables below: large, so that a page's widths, whole pixels
/// summed word by word, are far within half a letter of the sums of advances.
constexpr float SIZE = 100;

float WidthOf(std::u32string_view codes) {
    float ems = 0;
    for (const char32_t code : codes)
        ems += Font::Get(false).Advance(code);
    return ems * SIZE;
}

/// The code points of the first line of `text` laid out `width` wide by the game's rules.
size_t FirstLineOfGameText(std::u32string_view text, float width) {
    const TextLayout layout(Utf8::Encode(text), {.size = SIZE, .rich = false}, {width, 0});
    return static_cast<size_t>(layout.Lines().front().end);
}

/// The code points of the first line of `text` laid out `width` pixels wide by a page.
size_t FirstLineOfPageText(std::u32string_view text, float width) {
    const std::string html = fmt::format(R"(<div style="width: {}px; font-size: {}px">{})", static_cast<int>(width),
                                         static_cast<int>(SIZE), Utf8::Encode(text));
    const HtmlPage page(html, {4000, 600},
                        {.picture = [](const std::string&) { return Ref<Texture>(); },
                         .styleSheet = [](const std::string&) { return std::string(); }});
    std::string first;
    std::optional<float> top;
    for (const HtmlPage::Item& item : page.Items()) {
        if (item.text.empty() || (top && *top != item.place.y))
            continue;
        first += item.text;
        top = item.place.y;
    }
    return Utf8::Decode(first).size();
}

/// A class of characters of the W3C's Requirements for Japanese Text Layout, as Japanese text writes them: a few of
/// each, and what must stand beside one for it to be what it is (a postfix or a unit comes after a number, a prefix
/// before one).
struct CharacterClass {
    const char* name;
    std::vector<std::string> samples;
    std::string lead = {};
    std::string tail = {};
};

const CharacterClass CLASSES[] = {
    {"opening brackets", {"「", "（", "『", "【", "〔", "〈", "《", "“", "‘"}},
    {"closing brackets", {"」", "）", "』", "】", "〕", "〉", "》", "”", "’"}},
    {"wave dash and double hyphen", {"〜", "～", "゠"}},
    {"hyphens", {"‐", "–"}},
    {"dividing punctuation", {"！", "？", "‼", "⁉"}},
    {"middle dots", {"・", "：", "；"}},
    {"full stops", {"。", "．"}},
    {"commas", {"、", "，"}},
    {"inseparable dashes", {"――", "——"}},
    {"inseparable leaders", {"……", "‥‥"}},
    {"iteration marks", {"々", "ゝ", "ゞ", "ヽ", "ヾ", "〻"}},
    {"prolonged sound mark", {"ー"}},
    {"small kana", {"ぁ", "っ", "ゃ", "ァ", "ッ", "ャ", "ㇰ"}},
    // With the count's mark that the game writes, ×３, and the signs, ＋１００, －１００.
    {"prefixed abbreviations", {"￥", "¥", "＄", "$", "＃", "#", "№", "×", "＋", "－"}, "", "１００"},
    // With the yen, money's postfix after a number as ¢ is.
    {"postfixed abbreviations", {"％", "%", "‰", "℃", "°", "円"}, "１００"},
    {"ideographic space", {"　"}},
    {"hiragana", {"あ", "の"}},
    {"katakana", {"ア", "カ"}},
    {"ideographs", {"漢", "字"}},
    {"grouped numerals", {"1,000", "1.5", "10:00", "1/2", "7"}},
    {"fullwidth grouped numerals", {"１，０００", "１．５", "１０：００", "１／２", "７", "1，000", "１,０００"}},
    {"unit symbols", {"㌔", "㎏", "㍍", "㎝"}, "１００"},
    {"Western words", {"Wait", "Lv"}},
};

/// For each class before (a row) and each after it (a column, in the order of CLASSES):
///   | JLREQ lets a line end between them, and so do the game's rules and a page's;
///   - it does not, nor do they;
///   n it does not, nor do the game's rules, but a page's do, as browsers' normal rules do for Japanese: before a small
///     kana or the prolonged sound mark (JLREQ's looser settings allow these too), and before 〜, ～ and ゠;
///   h the space hangs past the edge of the line that it ends, so that no line begins with it;
///   e JLREQ allows it, but a Latin word keeps its ellipsis, as English sets it (Wait…), in both rule sets;
///   . Japanese does not write them side by side: not checked.
/// By JLREQ no line begins with a closing bracket, a hyphen, dividing punctuation, a middle dot, a full stop, a comma,
/// an iteration mark, the prolonged sound mark or a small kana (their columns), none ends with an opening bracket (its
/// row), a doubled dash or leader stays whole, and a number keeps its prefix, its postfix, its unit and a Latin word
/// written with it (Lv100, 100kg).
const char* const PAIRS[] = {
    //                     (  )  ～ ‐  ！ ・ 。 、 ―― …… 々 ー ぁ ￥ ％ 　 あ ア 漢 1  １ ㌔ Ab
    /* opening        */ "-  -  -  -  -  -  -  -  -  -  -  -  -  -  .  -  -  -  -  -  -  .  -",
    /* closing        */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* wave dash      */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* hyphens        */ "|  -  n  -  -  -  -  -  .  .  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* dividing       */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* middle dots    */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* full stops     */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* commas         */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* dashes         */ "|  -  n  -  -  -  -  -  -  .  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* leaders        */ "|  -  n  -  -  -  -  -  .  -  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* iteration      */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* prolonged      */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* small kana     */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* prefixed       */ ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  -  -  .  .",
    /* postfixed      */ "|  -  n  -  -  -  -  -  |  |  -  n  n  .  .  h  |  |  |  .  .  .  .",
    /* ideo. space    */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* hiragana       */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* katakana       */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* ideographs     */ "|  -  n  -  -  -  -  -  |  |  -  n  n  |  .  h  |  |  |  |  |  .  |",
    /* numerals       */ "|  -  n  -  -  -  -  -  |  |  -  n  n  .  -  h  |  |  |  .  .  -  -",
    /* fullwidth num. */ "|  -  n  -  -  -  -  -  |  |  -  n  n  .  -  h  |  |  |  .  .  -  -",
    /* units          */ "|  -  n  -  -  -  -  -  |  |  -  n  n  .  .  h  |  |  |  .  .  .  .",
    /* Western words  */ "|  -  n  -  -  -  -  -  |  e  -  n  n  .  .  h  |  |  |  -  -  .  .",
};

TEST(LineBreaks, EveryPairOfJapaneseClassesBreaksAsJLREQAllowsInTheGamesTextsAndAPages) {
    constexpr size_t COUNT = std::size(CLASSES);
    static_assert(std::size(PAIRS) == COUNT);
    const std::u32string before = U"ああ";
    for (size_t row = 0; row < COUNT; ++row) {
        std::string cells(PAIRS[row]);
        std::erase(cells, ' ');
        ASSERT_EQ(cells.size(), COUNT) << CLASSES[row].name;
        for (size_t column = 0; column < COUNT; ++column) {
            const char cell = cells[column];
            if (cell == '.')
                continue;
            const CharacterClass& first = CLASSES[row];
            const CharacterClass& second = CLASSES[column];
            for (const std::string& a : first.samples) {
                for (const std::string& b : second.samples) {
                    // The line is full at the second sample's first character: it ends after the first sample where a
                    // line may end between them, or else earlier, at the break between the two あ.
                    const std::u32string head = before + Utf8::Decode(first.lead + a);
                    const std::u32string next = Utf8::Decode(b + second.tail);
                    const std::u32string text = head + next + U"あ";
                    const float width = WidthOf(head) + WidthOf(next.substr(0, 1)) / 2;
                    const std::string pair =
                        fmt::format("{} ({}) then {} ({})", first.lead + a, first.name, b + second.tail, second.name);
                    EXPECT_EQ(FirstLineOfGameText(text, width) == head.size(), cell == '|')
                        << pair << ", by the game's rules";
                    EXPECT_EQ(FirstLineOfPageText(text, std::floor(width)) == head.size(), cell == '|' || cell == 'n')
                        << pair << ", by a page's";
                }
            }
        }
    }
}

TEST(LineBreaks, NoLineBreaksInsideANumberAWordOrAPairInTheGamesTextsOrAPages) {
    for (const CharacterClass& kind : CLASSES) {
        for (const std::string& sample : kind.samples) {
            const std::u32string whole = Utf8::Decode(kind.lead + sample + kind.tail);
            if (whole.size() < 2)
                continue;
            // Too narrow for the whole after あ, wide enough for it alone: it goes to the next line whole.
            const std::u32string text = U"あ" + whole;
            const float width = WidthOf(text) - SIZE / 10;
            EXPECT_EQ(FirstLineOfGameText(text, width), 1u) << Utf8::Encode(whole) << ", by the game's rules";
            EXPECT_EQ(FirstLineOfPageText(text, std::floor(width)), 1u) << Utf8::Encode(whole) << ", by a page's";
        }
    }
}

TEST(LineBreaks, BreakJapaneseAsAReaderExpectsByTheGamesRulesAndAPages) {
    struct Case {
        const char* text;
        const char* strict;
        const char* normal;
    };
    const Case cases[] = {
        // A count, a rarity, a price, a share, a number and a fraction, each whole with its mark.
        {"ジュエル×100", "ジュ|エ|ル|×100", "ジ|ュ|エ|ル|×100"},
        {"★5確定", "★5|確|定", "★5|確|定"},
        {"¥100と100%", "¥100|と|100%", "¥100|と|100%"},
        {"No.1の1/2", "No.1|の|1/2", "No.1|の|1/2"},
        // Tailored: the library breaks fullwidth digits as kanji.
        {"×１００の１００％", "×１００|の|１００％", "×１００|の|１００％"},
        {"第１章", "第|１|章", "第|１|章"},
        // Tailored: a number grouped by fullwidth marks, in either width, is whole with its marks: the library breaks
        // the marks as Japanese punctuation, the yen and the squared units as kanji.
        {"代金は￥１，２００と¥１，２００", "代|金|は|￥１，２００|と|¥１，２００",
         "代|金|は|￥１，２００|と|¥１，２００"},
        {"ジュエル×１，０００個", "ジュ|エ|ル|×１，０００|個", "ジ|ュ|エ|ル|×１，０００|個"},
        {"１０：００～１２：００", "１０：００～|１２：００", "１０：００|～|１２：００"},
        {"1，000の１．５％", "1，000|の|１．５％", "1，000|の|１．５％"},
        {"１００円と１００㌔と＋１０", "１００円|と|１００㌔|と|＋１０", "１００円|と|１００㌔|と|＋１０"},
        // Beside no digit the same marks keep their own rules.
        {"所持数：２３／必要数：４の円", "所|持|数：|２３|／|必|要|数：|４|の|円",
         "所|持|数：|２３|／|必|要|数：|４|の|円"},
        // A doubled dash and the ellipses stay on one line; a line may begin with either, but not inside it.
        {"夜ふかしな――ね", "夜|ふ|か|し|な|――|ね", "夜|ふ|か|し|な|――|ね"},
        // Tailored: the library breaks the horizontal bar as a letter, which a number or a word would hold on to.
        {"――１００――Lv", "――|１００|――|Lv", "――|１００|――|Lv"},
        // Tailored: the library keeps an ellipsis on the line of what it follows.
        {"ちょっと……待って", "ちょっ|と|……|待っ|て", "ち|ょ|っ|と|……|待|っ|て"},
        {"「そう。」……ね", "「そ|う。」|……|ね", "「そ|う。」|……|ね"},
        {"あ‥‥い！……", "あ|‥‥|い！|……", "あ|‥‥|い！|……"},
        // After an opening mark or a Latin word it stays where the library keeps it.
        {"「……」Wait…", "「……」|Wait…", "「……」|Wait…"},
        // Tailored: around Japanese words the curly quotes are brackets, which the library keeps with both sides.
        {"あ“はい”と‘うん’", "あ|“は|い”|と|‘う|ん’", "あ|“は|い”|と|‘う|ん’"},
        {"“Yes” don’t", "“Yes” |don’t", "“Yes” |don’t"},
        // Tailored: input methods type one mark on both sides; where it stands says whether it opens or closes.
        {"彼は”こんにちは”と言った。", "彼|は|”こ|ん|に|ち|は”|と|言っ|た。", "彼|は|”こ|ん|に|ち|は”|と|言|っ|た。"},
        {"彼は“こんにちは“と", "彼|は|“こ|ん|に|ち|は“|と", "彼|は|“こ|ん|に|ち|は“|と"},
        {"それは’推し’です。", "そ|れ|は|’推|し’|で|す。", "そ|れ|は|’推|し’|で|す。"},
        // An apostrophe is no quotation's mark: it keeps the library's rules and pairs with none.
        {"It’s 彼の’推し’です。", "It’s |彼|の|’推|し’|で|す。", "It’s |彼|の|’推|し’|で|す。"},
        {"彼女はdon’tと言い、’推し’を選んだ。", "彼|女|は|don’t|と|言|い、|’推|し’|を|選|ん|だ。",
         "彼|女|は|don’t|と|言|い、|’推|し’|を|選|ん|だ。"},
        {"彼は’推し’と言い、It’s OKと’神’だと言った。", "彼|は|’推|し’|と|言|い、|It’s |OK|と|’神’|だ|と|言っ|た。",
         "彼|は|’推|し’|と|言|い、|It’s |OK|と|’神’|だ|と|言|っ|た。"},
        {"これは’90sの曲です。", "こ|れ|は’90s|の|曲|で|す。", "こ|れ|は’90s|の|曲|で|す。"},
        {"80’sの曲と’推し’です。", "80’s|の|曲|と|’推|し’|で|す。", "80’s|の|曲|と|’推|し’|で|す。"},
        {"’90sと’00sの曲", "’90s|と’00s|の|曲", "’90s|と’00s|の|曲"},
        // But a year quoted is a quotation, and a mark that closes one before a number closes it, as does one after a
        // number that opens one.
        {"彼は’99’と", "彼|は|’99’|と", "彼|は|’99’|と"},
        {"’推し’90s", "’推|し’|90s", "’推|し’|90s"},
        {"第3’A’と’推し’", "第|3’A’|と|’推|し’", "第|3’A’|と|’推|し’"},
        {"’00sと’99’の曲", "’00s|と|’99’|の|曲", "’00s|と|’99’|の|曲"},
        {"＂はい＂と＂うん＂", "＂は|い＂|と|＂う|ん＂", "＂は|い＂|と|＂う|ん＂"},
        {"”はい”、”そう”。", "”は|い”、|”そ|う”。", "”は|い”、|”そ|う”。"},
        // Such a mark is a bracket around a Latin word too: the library would end a line after the fullwidth mark or
        // the one that opens, and begin one with the fullwidth mark that closes.
        {"彼は＂Hello＂と言った。", "彼|は|＂Hello＂|と|言っ|た。", "彼|は|＂Hello＂|と|言|っ|た。"},
        {"彼は”Hello, はい”と", "彼|は|”Hello, |は|い”|と", "彼|は|”Hello, |は|い”|と"},
        {"＂OK＂ボタン", "＂OK＂|ボ|タ|ン", "＂OK＂|ボ|タ|ン"},
        // A mark that can only open, after a space, a bracket or at a paragraph's start, opens beside any word.
        {"彼は ”Hello” と言った。", "彼|は |”Hello” |と|言っ|た。", "彼|は |”Hello” |と|言|っ|た。"},
        {"”Hello”と言った", "”Hello”|と|言っ|た", "”Hello”|と|言|っ|た"},
        {"Say ”Hello” (”Hi”)", "Say |”Hello” |(”Hi”)", "Say |”Hello” |(”Hi”)"},
        // A Latin quotation touches Japanese on one side: its marks are counted together.
        {"ありがとう！”Thank you” と", "あ|り|が|と|う！|”Thank |you” |と", "あ|り|が|と|う！|”Thank |you” |と"},
        // Tailored: a Latin abbreviation written in fullwidth stays whole with its number, as No.1 does.
        {"ランキングＮｏ．１のギルド", "ラ|ン|キ|ン|グ|Ｎｏ．１|の|ギ|ル|ド", "ラ|ン|キ|ン|グ|Ｎｏ．１|の|ギ|ル|ド"},
        {"Ｖｅｒ．１．２．３です", "Ｖｅｒ．１．２．３|で|す", "Ｖｅｒ．１．２．３|で|す"},
        // No closing mark or pause begins a line, and no opening one ends it.
        {"「はい」と（いう）", "「は|い」|と|（い|う）", "「は|い」|と|（い|う）"},
        {"あ、い。う・え：お；か！き？く", "あ、|い。|う・|え：|お；|か！|き？|く",
         "あ、|い。|う・|え：|お；|か！|き？|く"},
        {"人々のいすゞ", "人々|の|い|すゞ", "人々|の|い|すゞ"},
        // Small kana, the long vowel mark and the wave dash begin no line by the game's rules; a page's allow them.
        {"ちょっとラーメン", "ちょっ|と|ラー|メ|ン", "ち|ょ|っ|と|ラ|ー|メ|ン"},
        {"あ〜い", "あ〜|い", "あ|〜|い"},
        // Tailored: the game's texts write the wave dash as the fullwidth tilde.
        {"あ～い", "あ～|い", "あ|～|い"},
        // Marks of ambiguous width are no kanji: between them and a number, or doubled, no line ends.
        {"※★★と100×2", "※★★|と|100×2", "※★★|と|100×2"},
        // Tailored: a fullwidth minus before a number is the minus sign, a prefix that a line may begin with, where the
        // library's hyphen would hold it to what it follows.
        {"気温は－５度と＋３度", "気|温|は|－５|度|と|＋３|度", "気|温|は|－５|度|と|＋３|度"},
        // Times, a range of them, a ratio and a share stay whole; a label's colon ends a line as Japanese punctuation.
        {"１０：００－１２：００と１：２", "１０：００－１２：００|と|１：２", "１０：００－１２：００|と|１：２"},
        {"ＨＰ：１００／２００", "Ｈ|Ｐ：|１００／２００", "Ｈ|Ｐ：|１００／２００"},
        // English, and an address written out, keep the library's rules.
        {"See https://example.com/a?b=1,2 now", "See |https://|example.com/|a?|b=1,2 |now",
         "See |https://|example.com/|a?|b=1,2 |now"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Marked(row.text, Unicode::LineRules::Strict), row.strict) << row.text;
        EXPECT_EQ(Marked(row.text, Unicode::LineRules::Normal), row.normal) << row.text;
    }
}

TEST(LineBreaks, QuotationMarksTypedAsOneMarkCostTimeThatGrowsOnlyWithTheParagraph) {
    // Whether a mark opens or closes is read from the paragraph's marks, counted once, not once for each mark. Timed
    // on this thread's processor clock, which the machine's other work does not make longer: two texts of one length
    // side by side, so that only the work tips it.
    const auto timeOf = [](std::u32string_view piece) {
        std::u32string text;
        for (int i = 0; i < 16000; ++i)
            text += piece;
        const auto start = Time::ThreadTime();
        const std::vector<char> breaks = Unicode::LineBreaks(text, Unicode::LineRules::Normal);
        EXPECT_EQ(breaks.size(), text.size());
        return Time::ThreadTime() - start;
    };
    const auto brackets = timeOf(U"「あ");
    const auto marks = timeOf(U"”あ");
    EXPECT_LT(marks, 4 * brackets + std::chrono::milliseconds(100)) << "16,000 marks in a paragraph";
}

} // namespace
