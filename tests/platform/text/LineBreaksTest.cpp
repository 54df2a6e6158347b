#include "platform/text/Unicode.h"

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
        // A doubled dash and the ellipses stay on one line; a line may begin with either, but not inside it.
        {"夜ふかしな――ね", "夜|ふ|か|し|な|――|ね", "夜|ふ|か|し|な|――|ね"},
        // Tailored: the library keeps an ellipsis on the line of what it follows.
        {"ちょっと……待って", "ちょっ|と|……|待っ|て", "ち|ょ|っ|と|……|待|っ|て"},
        {"「そう。」……ね", "「そ|う。」|……|ね", "「そ|う。」|……|ね"},
        {"あ‥‥い！……", "あ|‥‥|い！|……", "あ|‥‥|い！|……"},
        // After an opening mark or a Latin word it stays where the library keeps it.
        {"「……」Wait…", "「……」|Wait…", "「……」|Wait…"},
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
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Marked(row.text, Unicode::LineRules::Strict), row.strict) << row.text;
        EXPECT_EQ(Marked(row.text, Unicode::LineRules::Normal), row.normal) << row.text;
    }
}

} // namespace
