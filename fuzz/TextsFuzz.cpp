// Text that a player or a server sends, as any bytes: laid out as a label lays out served text, with its tags, wrapped
// and shrunk to fit its box, and as a page's text, laid out as the page process lays a page out. Seeded with the lines
// of the packed stories, and with flags, joined emoji, marks and format characters.
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "platform/web/PageJob.h"
#include "platform/web/PageProcess.h"
#include "story/tables/ADVTextDB.h"
#include "support/Fuzz.h"

namespace {

constexpr Vector2 BOX{480, 120};
constexpr Vector2 VIEW_SIZE{640, 480};
constexpr size_t MOST_SEEDS = 300;

/// What the layout promises whatever the text: no more characters than its bound, every one that it shows on a line,
/// and no room for what leaves no ink.
void Check(const TextLayout& layout) {
    if (layout.Characters().size() > TextLayout::MOST_CHARACTERS)
        throw std::logic_error("more characters laid out than the bound");
    int next = 0;
    for (const TextLine& line : layout.Lines()) {
        if (line.begin != next || line.end < line.begin)
            throw std::logic_error("the lines do not cover the characters in turn");
        next = line.end;
    }
    // A truncated text hides what its last line leaves out.
    for (size_t i = static_cast<size_t>(next); i < layout.Characters().size(); ++i) {
        if (!layout.Characters()[i].hidden)
            throw std::logic_error("a character shown on no line");
    }
    for (const PlacedCharacter& character : layout.Characters()) {
        if (Unicode::IsInvisible(character.code) && character.code != U'\t' && (!character.hidden || character.advance))
            throw std::logic_error("an invisible character takes room or leaves ink");
    }
}

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    for (const std::string_view text :
         {"日本からのおくりもの🇯🇵",
          "家族より👩‍👩‍👧‍👦、<color=red>あか</color>と<b>ふと<i>じ</i></b>",
          "e\u0301\u0302\u0303 🏴\U000E0067\U000E0062\U000E007F",
          "\u202Eあいう\u202C\u2068え\u2069\u00ADお\u200B\u2060か",
          "<size=40>ちょっと</size>～ー★※―― ภาษาไทย ພາສາລາວ"}) {
        seeds.push_back(Bytes(text.begin(), text.end()));
    }
    // The story's lines, of which a few hundred are enough to reach every rule.
    for (const AssetData& stored : PackedAssets("", [](const std::string& kind) { return kind == "ADVTextDB"; })) {
        ADVTextDB lines;
        if (!FromValue(stored.data, lines))
            continue;
        for (const ADVTextDB_Param& line : lines.m_Params) {
            if (seeds.size() < MOST_SEEDS)
                seeds.push_back(Bytes(line.m_text.begin(), line.m_text.end()));
        }
    }
    return seeds;
}

void Fuzz::Read(ByteView input) {
    const std::string_view text = Strings::AsText(input);
    Check(TextLayout(text, {.size = 24}, BOX));
    Check(TextLayout(text, {.size = 24, .truncate = true, .minSize = 16}, BOX));
    Check(TextLayout(text, {.size = 24, .rich = false, .wrap = false}, BOX));
    (void)PageProcess::LayOut(
        {.address = "https://news.example/", .html = "<p>" + std::string(text), .viewSize = VIEW_SIZE});
}
