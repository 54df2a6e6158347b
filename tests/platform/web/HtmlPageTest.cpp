#include "platform/web/HtmlPage.h"
#include "platform/device/Files.h"
#include "platform/render/Texture.h"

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

} // namespace
