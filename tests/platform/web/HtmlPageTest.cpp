#include "platform/web/HtmlPage.h"
#include "platform/device/Files.h"
#include "platform/render/Texture.h"
#include "platform/text/Unicode.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += fmt::format(fmt::runtime(piece), i);
    return text;
}

TEST(HtmlPageBounds, APageIsRefusedOnceItsTreeWouldPassTheBoundHoweverItsTagsHideTheDepth) {
    struct Case {
        const char* what;
        std::string html;
        bool isRefused;
    };
    const std::vector<Case> cases{
        {"250 nested blocks", Repeated("<div>", 250) + "x", false},
        {"260 nested blocks", Repeated("<div>", 260) + "x", true},
        {"items that close each other", "<ul>" + Repeated("<li>item", 2000) + "</ul>", false},
        {"rows and cells that close each other", "<table>" + Repeated("<tr><td>a<td>b", 500) + "</table>", false},
        {"paragraphs that close each other", Repeated("<p>text", 1000), false},
        {"blocks as the text of a script", "<script>" + Repeated("<div>", 300) + "</script><p>x", false},
        // The parser opens the formatting again inside each new paragraph.
        {"formatting closed by its paragraph", Repeated("<p><b class={}>x</p>", 300) + "y", true},
        {"end tags that the parser ignores", Repeated("<span><div></span>", 150) + "x", true},
        {"blocks that close themselves only inside a picture, not in its HTML",
         "<svg><foreignObject>" + Repeated("<section/>", 300), true},
        {"blocks that close themselves after a formula that does", "<math/>" + Repeated("<section/>", 300), true},
        // The parser closes the formula, and the element of an unknown name around it, for another unknown name.
        {"blocks that close themselves after a formula that a stray end tag closes",
         "<u-x><math></v-y>" + Repeated("<section/>", 300), true},
        {"groups of choices outside a list of them", Repeated("<optgroup>", 300), true},
        {"blocks after a style in a list of choices, which is not raw text there",
         "<select><style><select>" + Repeated("<div>", 300), true},
        {"groups of choices after a list that the next closed", "<select><select>" + Repeated("<optgroup>", 300), true},
        // The script is raw text to the parser, so what looks like a comment in it hides nothing.
        {"blocks after a script in a formula's HTML", "<math><mi><script><!--</script>" + Repeated("<div>", 300), true},
        {"blocks after a script once the gauge has lost the parser",
         "<svg><s><script><!--</script>" + Repeated("<div>", 300), true},
        {"blocks after a comment that ends early", "<!-- --!>" + Repeated("<div>", 300) + "x", true},
        {"blocks with a quoted >", Repeated(R"(<div title=">">)", 300) + "x", true},
        {"formatting left out of its tables", Repeated("<table><b class={}><tr></table>", 300) + "x", true},
    };
    for (const Case& page : cases) {
        EXPECT_EQ(!HtmlPage::CheckBounds(page.html), page.isRefused) << page.what;
    }
}

TEST(HtmlPageBounds, TwentyThousandNestedElementsOrAnOverlongPageAreRefusedAtOnceAndSaySo) {
    const Status deep = HtmlPage::CheckBounds(Repeated("<div>", 20000) + "x");
    EXPECT_THAT(deep.Error(), HasSubstr("deeper than the 256"));
    const Status overlong = HtmlPage::CheckBounds(Repeated("<p>おしらせ</p>", 20000));
    EXPECT_THAT(overlong.Error(), HasSubstr("more than the 262144"));
}

TEST(HtmlPageBounds, TheShippedPagesAreWithinTheBounds) {
    for (const auto& entry : std::filesystem::directory_iterator(TSUDOI_SOURCE_DIR "/content/builtin/pages")) {
        const Status bounds = HtmlPage::CheckBounds(Files::ReadText(entry.path().string()).value_or(""));
        EXPECT_TRUE(bounds) << entry.path() << ": " << bounds.Error();
    }
}

/// The page's lines of text, with a bar between two.
std::string Lines(const std::string& html) {
    const HtmlPage page(html, {1000, 600},
                        {.picture = [](const std::string&) { return Ref<Texture>(); },
                         .styleSheet = [](const std::string&) { return std::string(); }});
    std::string lines;
    std::optional<float> top;
    for (const HtmlPage::Item& item : page.Items()) {
        if (item.text.empty())
            continue;
        lines += top && *top != item.place.y ? "|" : "";
        lines += item.text;
        top = item.place.y;
    }
    return lines;
}

TEST(HtmlPage, BreaksLinesAsBrowsersDoAndKeepsWhatANulByteWouldHaveCut) {
    const std::pair<std::string, const char*> cases[] = {
        // A small kana may begin a page's line, as browsers let it, though not one of the game's own texts.
        {"あいうえっ", "あいうえ|っ"},
        // Marks of ambiguous width are no kanji, and a doubled one stays on one line.
        {"あいう★★", "あいう|★★"},
        {"あいう🇯🇵🇯🇵", "あいう|🇯🇵🇯🇵"},
        // What leaves no ink takes no room.
        {"あ\u200Dい\u200Eう\u00ADえ", "あ\u200Dい\u200Eう\u00ADえ"},
        {std::string("あい\0うえお", 16), "あい\uFFFDう|えお"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(R"(<div style="width: 80px; font-size: 20px">)" + text), lines) << text;
    }
}

/// The lines of a page laid out `width` wide, each as its text reads: a run of text begins a line where it lies
/// below the line before, or left of where that ends.
std::vector<std::u32string> LaidOutLines(const std::string& html, float width) {
    const HtmlPage page(html, {width, 600},
                        {.picture = [](const std::string&) { return Ref<Texture>(); },
                         .styleSheet = [](const std::string&) { return std::string(); }});
    std::vector<std::u32string> lines;
    Rect line;
    for (const HtmlPage::Item& item : page.Items()) {
        if (item.text.empty())
            continue;
        const Rect& place = item.place;
        if (lines.empty() || place.y >= line.y + line.height || place.y + place.height <= line.y ||
            place.x < line.x + line.width - 0.5f) {
            lines.emplace_back();
            line = place;
        }
        lines.back() += Utf8::Decode(item.text);
        line.width = place.x + place.width - line.x;
    }
    return lines;
}

/// Whether the page's rules let a line end between the two texts, as they read on either side of it.
bool MayBreakBetween(std::u32string_view before, std::u32string_view after) {
    constexpr size_t CONTEXT = 8;
    before = before.substr(before.size() - std::min(before.size(), CONTEXT));
    const std::u32string around = std::u32string(before) + std::u32string(after.substr(0, CONTEXT));
    return Unicode::LineBreaks(around, Unicode::LineRules::Normal)[before.size() - 1] != 0;
}

std::string LinesOf(const std::vector<std::u32string>& lines) {
    std::vector<std::string> texts;
    for (const std::u32string& line : lines)
        texts.push_back(Utf8::Encode(line));
    return Strings::Join(texts, "|");
}

/// Served markup of every common shape, where an element's edge falls beside what may not begin a line, or end one.
constexpr const char* SERVED_SHAPES[] = {
    "あいうえ<b>お</b>」かき",
    "あいうえ<b>お</b>。かき",
    "あいうえ<span>お</span>、かき",
    "あいうえ<a href=\"x\">お</a>。かき",
    "あいうえ<font color=\"red\">お</font>！かき",
    "あいうえ<b>お</b>）かき",
    "あいう「<b>えおかき</b>」くけこ",
    "<b>「</b>あいうえおかきくけこ",
    "あいうえお<b>「</b>かきくけこ",
    "あい<b><i><span>うえお</span></i></b>」。かきくけ",
    "あいうえ<b>お<span>」</span></b>』。かき",
    "あいうえ<b>お</b><i>」</i>。かき",
    "お知らせ<a href=\"x\"><b>【重要】</b></a>メンテナンスのおしらせ。",
    "ここを<a href=\"x\">タップ</a>。してね。あいう",
    "「<span>おしらせ</span>」です。（<b>予定</b>）です。",
    "あいう<b>え</b>、<b>お</b>。かきくけ、こ。",
    "あいう<b>―</b>―えお<i>…</i>…かき",
    "ゴールド×<b>1,000</b>をどうぞ。",
    "代金は<b>１，０００</b>円だよ。",
    "ジュエル×<span>１０００</span>個です",
    "価格は¥<b>1,200</b>です。",
    "価格は<b>¥</b>1200です。",
    "確率は<b>100</b>%です。",
    "確率は１００<font color=\"red\">％</font>です。",
    "ランキング<b>No.</b>1です。",
    "時刻は<b>10</b>:00から<span>12</span>:00まで。",
    "「 <b>おしらせ</b> 」です。あいうえお",
    "あいうえ<b>お</b> 」かき。Notice <b>now</b> !",
};

TEST(HtmlPage, NoLineOfServedMarkupBeginsOrEndsWhereTheWholeTextMayNotBreak) {
    for (const char* shape : SERVED_SHAPES) {
        std::string plain = shape;
        for (size_t open; (open = plain.find('<')) != std::string::npos;)
            plain.erase(open, plain.find('>', open) - open + 1);
        const std::u32string text = Utf8::Decode(plain);
        const std::vector<char> breaks = Unicode::LineBreaks(text, Unicode::LineRules::Normal);
        for (int characters = 2; characters <= 20; ++characters) {
            const auto lines =
                LaidOutLines(fmt::format(R"(<body style="margin: 0; font-size: 20px"><div style="width: {}px">{})",
                                         characters * 20, shape),
                             1000);
            // Where the text read so far ends, and the spaces after it, which a line's end leaves out.
            size_t read = 0;
            for (const std::u32string& line : lines) {
                size_t start = read;
                while (start < text.size() && text[start] == U' ')
                    ++start;
                EXPECT_TRUE(read == 0 || std::any_of(breaks.begin() + static_cast<ptrdiff_t>(read - 1),
                                                     breaks.begin() + static_cast<ptrdiff_t>(start),
                                                     [](char mayBreak) { return mayBreak != 0; }))
                    << shape << " at " << characters << " characters: " << LinesOf(lines);
                EXPECT_EQ(Utf8::Encode(text.substr(start, line.size())), Utf8::Encode(line))
                    << shape << " at " << characters << " characters";
                read = start + line.size();
            }
            EXPECT_EQ(read, text.size()) << shape << " at " << characters << " characters: " << LinesOf(lines);
        }
    }
}

TEST(HtmlPage, AWordThatMayNotBeginALineTakesTheWordBeforeItAcrossItsElementsEdge) {
    struct Case {
        const char* html;
        int width;
        const char* lines;
    };
    const Case cases[] = {
        {"あいうえ<b>お</b>」かき", 100, "あいうえ|お」かき"},
        {"あいうえお<b>「</b>かき", 100, "あいうえお|「かき"},
        {"あいうえ<b><span>お</span></b><i>」</i>。か", 100, "あいうえ|お」。か"},
        // Alone on its line, a word and what follows on from it overflow the line together.
        {"<b>「お</b>」。かき", 60, "「お」。|かき"},
    };
    for (const auto& [html, width, lines] : cases) {
        const std::string page =
            fmt::format(R"(<body style="margin: 0; font-size: 20px"><div style="width: {}px">{})", width, html);
        EXPECT_EQ(LinesOf(LaidOutLines(page, 1000)), lines) << html;
    }
    EXPECT_EQ(LinesOf(LaidOutLines(R"(<body style="margin: 0; font-size: 20px">)"
                                   R"(<p style="width: 100px; white-space: nowrap">あいうえ<b>お</b>」かき)",
                                   1000)),
              "あいうえお」かき")
        << "a line that never wraps";
}

TEST(HtmlPage, TheShippedPagesBreakNoLineWhereTheirRulesMayNot) {
    for (const auto& entry : std::filesystem::directory_iterator(TSUDOI_SOURCE_DIR "/content/builtin/pages")) {
        const std::string html = Files::ReadText(entry.path().string()).value_or("");
        ASSERT_FALSE(html.empty()) << entry.path();
        for (int characters = 2; characters <= 20; ++characters) {
            // The pages' text is 24 pixels high, between margins of 32 at most.
            const auto lines = LaidOutLines(html, static_cast<float>(characters * 24 + 64));
            for (size_t i = 1; i < lines.size(); ++i) {
                EXPECT_TRUE(MayBreakBetween(lines[i - 1], lines[i]))
                    << entry.path().filename() << " at " << characters << " characters: " << Utf8::Encode(lines[i - 1])
                    << "|" << Utf8::Encode(lines[i]);
            }
        }
    }
}

TEST(HtmlPage, AnOrderedListNumbersItsItemsFromItsStart) {
    const auto lines = LaidOutLines("<ol start=\"3\"><li>あ<li>い<p>う</p><li>え</ol><ol><li>お</ol>", 400);
    // The numbers are drawn before the items.
    EXPECT_EQ(LinesOf(lines), "3.|4.|5.|1.|あ|い|う|え|お");
}

} // namespace
