#include "platform/web/HtmlPage.h"
#include "platform/device/Files.h"
#include "platform/render/Texture.h"
#include "platform/text/Unicode.h"
#include "platform/web/HtmlPage_Lists.h"
#include "platform/web/HtmlPage_Style.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <map>
#include <ranges>
#include <set>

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

const HtmlPage::Sources NO_SOURCES{.picture = [](const std::string&) { return Ref<Texture>(); },
                                   .styleSheet = [](const std::string&) { return std::string(); }};

/// A line of a page as its text reads, and the box of its runs.
struct PageLine {
    std::u32string text;
    Rect place;
};

/// A run of text begins a line where it lies below the line before, or left of where that ends.
std::vector<PageLine> PageLines(const HtmlPage& page) {
    std::vector<PageLine> lines;
    for (const HtmlPage::Item& item : page.Items()) {
        if (item.text.empty())
            continue;
        const Rect& place = item.place;
        const Rect* line = lines.empty() ? nullptr : &lines.back().place;
        if (!line || place.y >= line->y + line->height || place.y + place.height <= line->y ||
            place.x < line->x + line->width - 0.5f) {
            lines.push_back({U"", place});
        }
        lines.back().text += Utf8::Decode(item.text);
        Rect& box = lines.back().place;
        box.width = std::max(box.width, place.x + place.width - box.x);
    }
    return lines;
}

/// The lines of a page laid out `width` wide, each as its text reads.
std::vector<std::u32string> LaidOutLines(const std::string& html, float width) {
    const HtmlPage page(html, {width, 600}, NO_SOURCES);
    std::vector<std::u32string> lines;
    for (PageLine& line : PageLines(page))
        lines.push_back(std::move(line.text));
    return lines;
}

/// The web view window's pane, the widest in the game.
constexpr float PANE_WIDTH = 1334;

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
        // Where the page marks that a line may break, even inside a word.
        {"notice<wbr>board", 100, "notice|board"},
        {"あい「<wbr>おしらせ", 60, "あい「|おしら|せ"},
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
    // Past the largest number, as the layout library's own items wrap.
    EXPECT_EQ(LinesOf(LaidOutLines("<ol start=\"2147483647\"><li>あ<li>い</ol>", 400)),
              "2147483647.|-2147483648.|あ|い");
}

TEST(HtmlPage, ALinkTakenToTheNextLineWithTheWordAfterItIsTappedWhereItsWordIsDrawn) {
    HtmlPage page(
        R"(<body style="margin: 0; font-size: 20px"><div style="width: 100px">あいうえ<a href="x">お</a>」か)",
        {1000, 600},
        {.picture = [](const std::string&) { return Ref<Texture>(); },
         .styleSheet = [](const std::string&) { return std::string(); }});
    const auto word = std::ranges::find(page.Items(), std::string("お"), &HtmlPage::Item::text);
    ASSERT_NE(word, page.Items().end());
    const Rect drawn = word->place;
    EXPECT_EQ(drawn.x, 0) << "on the next line, with the bracket after it";
    const std::vector<HtmlPage::Link> links = page.Links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].place, drawn);
    EXPECT_EQ(page.LinkAt({drawn.x + drawn.width / 2, drawn.y + drawn.height / 2}), "x");
    // Where it would have ended the line before.
    EXPECT_EQ(page.LinkAt({90, drawn.y - drawn.height / 2}), "");
}

/// What a page's text reads without the spaces between its words, which lines fold and end at.
std::u32string Inked(std::u32string_view text) {
    std::u32string inked;
    for (const char32_t code : text) {
        if (std::u32string_view(U" \t\n\r\f\u00A0").find(code) == std::u32string_view::npos)
            inked += code;
    }
    return inked;
}

std::u32string InkedText(const HtmlPage& page) {
    std::u32string text;
    for (const HtmlPage::Item& item : page.Items())
        text += Inked(Utf8::Decode(item.text));
    return text;
}

/// A served shape of text, in pixels `fontSize` high.
struct Shape {
    const char* what;
    std::string html;
    int fontSize = 20;
    /// Whether it is one block as wide as the page, whose lines end only where the next word would not fit.
    bool fills = false;
    /// What it reads without spaces, the numbers of its lists first; its text without markup when none is given.
    const char32_t* inked = nullptr;
    /// What it reads without spaces where its text keeps its line (`nowrap`, `pre`), which no line break may split.
    std::vector<std::u32string> kept = {};
};

/// The text of served markup, which holds no element that hides its text, without the markup.
std::u32string WithoutMarkup(std::string html) {
    for (size_t open; (open = html.find('<')) != std::string::npos;)
        html.erase(open, html.find('>', open) - open + 1);
    return Utf8::Decode(Strings::Replace(html, "&nbsp;", "\u00A0"));
}

std::string Repeated(std::string_view piece, int times, std::string_view between) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += std::string(i > 0 ? between : "") + std::string(piece);
    return text;
}

/// A page laid out where nothing needs to break: what every width must lay out, and where its blocks begin.
struct Whole {
    /// Its text, spaces and all, in the order of its items.
    std::u32string text;
    std::u32string inked;
    /// Where each of the inked characters lies in the text.
    std::vector<size_t> inkedAt;
    /// Where the text may break, by the page's rules.
    std::vector<char> breaks;
    /// Of the inked characters that begin a block, an item of a list, a cell or a line after a hard break.
    std::set<size_t> blockStarts;
};

Whole WholePage(const std::string& html) {
    Whole whole;
    const HtmlPage page(html, {100000, 600}, NO_SOURCES);
    for (const PageLine& line : PageLines(page)) {
        whole.blockStarts.insert(whole.inked.size());
        for (const char32_t code : line.text) {
            if (Inked(std::u32string(1, code)).empty()) {
                whole.text += code;
                continue;
            }
            whole.inkedAt.push_back(whole.text.size());
            whole.text += code;
            whole.inked += code;
        }
    }
    whole.breaks = Unicode::LineBreaks(whole.text, Unicode::LineRules::Normal);
    return whole;
}

/// What a page's lines are held to at a width: every character laid out once, where the pane can scroll to it; no
/// line broken where the rules keep the text together; no line of a block that fills ended while the next word fits.
void ExpectLinesAsBrowsersMakeThem(const std::string& what, const std::string& html, float width, const Whole& whole,
                                   int fontSize, bool fills, const std::vector<std::pair<size_t, size_t>>& kept = {}) {
    const HtmlPage page(html, {width, 600}, NO_SOURCES);
    EXPECT_EQ(Utf8::Encode(InkedText(page)), Utf8::Encode(whole.inked)) << what << " at " << width << " px";
    for (const HtmlPage::Item& item : page.Items()) {
        EXPECT_TRUE(item.place.x >= 0 && item.place.y >= 0 && item.place.Max().y <= page.Height())
            << what << " at " << width << " px: " << item.text << " lies out of reach";
    }
    const std::vector<PageLine> lines = PageLines(page);
    size_t read = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t start = read;
        read += Inked(lines[i].text).size();
        for (const auto& [from, to] : kept) {
            EXPECT_FALSE(from < start && start < to)
                << what << " at " << width << " px: text that keeps its line ends " << Utf8::Encode(lines[i - 1].text)
                << "|" << Utf8::Encode(lines[i].text);
        }
        // Where a block, a hard break or an item begins, no rule of breaking applies.
        if (i == 0 || whole.blockStarts.contains(start) || start == 0 || start >= whole.inked.size())
            continue;
        const size_t from = whole.inkedAt[start - 1];
        const size_t to = whole.inkedAt[start];
        EXPECT_TRUE(std::any_of(whole.breaks.begin() + static_cast<ptrdiff_t>(from),
                                whole.breaks.begin() + static_cast<ptrdiff_t>(to),
                                [](char mayBreak) { return mayBreak; }))
            << what << " at " << width << " px: " << Utf8::Encode(lines[i - 1].text) << "|"
            << Utf8::Encode(lines[i].text);
        if (!fills)
            continue;
        // The next line's first word, up to where it may break, with the spaces before it and as wide as it is drawn
        // in bold at most.
        size_t wordEnd = to;
        while (wordEnd + 1 < whole.text.size() && !whole.breaks[wordEnd])
            ++wordEnd;
        std::u32string next = whole.text.substr(from + 1, wordEnd - from);
        while (!next.empty() && Inked(next.substr(next.size() - 1)).empty())
            next.pop_back();
        const HtmlPage word(fmt::format(R"(<body style="margin: 0; font-size: {}px"><b style="white-space: pre">{})",
                                        fontSize, Utf8::Encode(next)),
                            {100000, 600}, NO_SOURCES);
        const std::vector<PageLine> wordLines = PageLines(word);
        const float wordWidth = wordLines.empty() ? 0 : wordLines[0].place.Max().x;
        EXPECT_GT(lines[i - 1].place.Max().x + wordWidth + 2, width)
            << what << " at " << width << " px: a line ends with room left for the next word of " << wordWidth << ": "
            << Utf8::Encode(lines[i - 1].text) << "|" << Utf8::Encode(lines[i].text);
    }
}

/// Every shape at every width from one character to forty, and at the pane's real width, in a page as narrow.
void ExpectLinesAtEveryWidth(const std::string& what, const std::string& body, int fontSize, bool fills,
                             const std::u32string& inked, const std::vector<std::u32string>& keptText) {
    const auto page = [&](float width) {
        return fmt::format(R"(<body style="margin: 0; font-size: {}px"><div style="width: {}px">{})", fontSize, width,
                           body);
    };
    Whole whole = WholePage(page(100000));
    ASSERT_EQ(Utf8::Encode(whole.inked), Utf8::Encode(inked)) << what;
    // One block begins where its text does, whatever the layout breaks.
    if (fills)
        whole.blockStarts = {0};
    std::vector<std::pair<size_t, size_t>> kept;
    for (const std::u32string& text : keptText) {
        const size_t at = whole.inked.find(text);
        ASSERT_NE(at, std::u32string::npos) << what;
        kept.emplace_back(at, at + text.size());
    }
    std::vector<float> widths{PANE_WIDTH};
    for (int characters = 1; characters <= 40; ++characters)
        widths.push_back(static_cast<float>(characters * fontSize));
    for (const float width : widths)
        ExpectLinesAsBrowsersMakeThem(what, page(width), width, whole, fontSize, fills, kept);
}

TEST(HtmlPage, EveryServedShapeIsLaidOutWholeAndReachableAtEveryWidthWithItsLinesWhereTheRulesBreakThem) {
    const std::string fivePieces = "abc<b>def</b>ghi<i>jkl</i>mno<b>pqr</b>stu vwx";
    const Shape shapes[] = {
        {"pre with runs of spaces",
         "<pre>a          b\nID" + std::string(40, ' ') + "NAME\n1" + std::string(41, ' ') + "けん</pre>",
         20,
         false,
         nullptr,
         {U"ab", U"IDNAME", U"1けん"}},
        {"pre with tabs",
         "<pre>ID\tNAME\n1\tけん\t<b>つよい</b>\tabc<b>def</b></pre>",
         20,
         false,
         nullptr,
         {U"IDNAME", U"1けんつよいabcdef"}},
        {"pre of 150 spaces", "<pre>a" + std::string(150, ' ') + "b</pre>", 20, false, nullptr, {U"ab"}},
        {"white-space: pre",
         R"(<p style="white-space: pre">)" + Repeated("あ<b>い</b>", 80, "  "),
         20,
         false,
         nullptr,
         {Utf8::Decode(Repeated("あい", 80, ""))}},
        {"a nowrap block",
         R"(<p style="white-space: nowrap">)" + Repeated("a", 200, " "),
         20,
         false,
         nullptr,
         {std::u32string(200, U'a')}},
        {"a nowrap span",
         R"(あい<span style="white-space: nowrap">うえおかき くけ</span>こさしすせそ)",
         20,
         false,
         nullptr,
         {U"うえおかきくけ"}},
        {"nowrap spans across elements",
         R"(あい<span style="white-space: nowrap">う<b>えお</b>か</span>き<b>く</b><span style="white-space: nowrap">け こ</span>さしすせそ)",
         20,
         false,
         nullptr,
         {U"うえおか", U"けこ"}},
        {"a group across five elements", "<p>" + fivePieces, 20, true},
        {"a long bold group", "<p>x <b>abcdefghijklmnop</b>qrstuvwxyz yz", 20, true},
        {"a count and a no-break space", "<p>ゴールド×<b>1,000</b>&nbsp;をどうぞ", 20, true},
        {"a bold prefix", "<p><b>Super</b>Rare", 20, true},
        {"groups in a table's cells", "<table><tr><td>" + fivePieces +
                                          "<td>あいう<b>え</b>」おかき<tr><td colspan=2>ゴールド×<b>1,000</b>"
                                          "&nbsp;をどうぞ</table>"},
        {"groups in nested lists",
         "<ul><li>あいう<b>え</b>」お<ul><li>" + fivePieces + "<li><b>Super</b>Rare</ul></ul>", 20, false,
         U"●○○あいうえ」おabcdefghijklmnopqrstuvwxSuperRare"},
        {"fine print of one-letter words", "<p>" + Repeated("a", 400, " "), 11, true},
        {"halfwidth katakana", "<p>" + Repeated("ｱｲｳｴｵｶｷｸｹｺ", 20, ""), 11, true},
        {"kanji in small print", "<p>" + Repeated("漢字仮名交", 60, ""), 8, true},
        {"a float beside joined words",
         R"(<span style="float: left; width: 30px; height: 50px; background: red"></span>)" + fivePieces +
             "あいう<b>え</b>」おかき"},
        {"floats among joined words",
         Repeated(R"(a<b>b</b><span style="float: right; width: 2px; height: 2px; background: red"></span>)", 50, "")},
        // Past the margin that their numbers take.
        {"lists numbered as the page writes them",
         R"(<style>ol { padding-left: 60px }</style><ol type="a"><li>あ<li>い</ol><ol type="I" start="4"><li>う</ol><ol reversed><li>え<li>お</ol>)"
         R"(<ol><li value="10">か<li>き</ol>)",
         20, false, U"a.b.IV.2.1.10.11.あいうえおかき"},
    };
    for (const Shape& shape : shapes)
        ExpectLinesAtEveryWidth(shape.what, shape.html, shape.fontSize, shape.fills,
                                shape.inked ? shape.inked : Inked(WithoutMarkup(shape.html)), shape.kept);
}

TEST(HtmlPage, EveryShippedPageIsLaidOutWholeAndReachableAtEveryWidthWithItsLinesWhereTheRulesBreakThem) {
    for (const auto& entry : std::filesystem::directory_iterator(TSUDOI_SOURCE_DIR "/content/builtin/pages")) {
        const std::string html = Files::ReadText(entry.path().string()).value_or("");
        ASSERT_FALSE(html.empty()) << entry.path();
        // The pages' text is 24 pixels high, between margins of 32 at most: laid out as they are, in the widths that
        // hold a character to forty, and the pane's.
        const Whole whole = WholePage(html);
        std::vector<float> widths{PANE_WIDTH};
        for (int characters = 1; characters <= 40; ++characters)
            widths.push_back(static_cast<float>(characters * 24 + 64));
        for (const float width : widths)
            ExpectLinesAsBrowsersMakeThem(entry.path().filename().string(), html, width, whole, 24, false);
    }
}

TEST(HtmlPage, AListIsNumberedAsItsAttributesSay) {
    struct Case {
        const char* html;
        const char* lines;
    };
    const Case cases[] = {
        {R"(<ol type="a"><li>あ<li>い</ol>)", "a.|b."},
        {R"(<ol type="A"><li>あ<li>い</ol>)", "A.|B."},
        {R"(<ol type="I" start="4"><li>あ<li>い</ol>)", "IV.|V."},
        {R"(<ol type="i"><li>あ<li type="1">い<li type="A">う</ol>)", "i.|2.|C."},
        {R"(<ol reversed><li>あ<li>い<li>う</ol>)", "3.|2.|1."},
        {R"(<ol reversed start="10"><li>あ<li value="3">い<li>う</ol>)", "10.|3.|2."},
        {R"(<ol><li value="10">あ<li>い<p>x</p><li value="-2">う<li>え</ol>)", "10.|11.|-2.|-1."},
        {R"(<ol start="x"><li value="">あ<li>い</ol>)", "1.|2."},
        // A number that letters or Roman numerals cannot write is written in digits.
        {R"(<ol type="I" start="0"><li>あ<li>い</ol>)", "0.|I."},
        {R"(<ol type="a" start="1" reversed><li>あ<li>い<li>う</ol>)", "a.|0.|-1."},
        {R"(<ol type="i" start="3999"><li>あ<li>い<li type="A">う</ol>)", "mmmcmxcix.|4000.|EWW."},
        // A list within an item counts its own items, and the list around it goes on counting its own.
        {R"(<ol type="I" start="3"><li>あ<ol reversed><li>い<li value="7">う<li>え</ol><li>お</ol>)",
         "III.|3.|7.|6.|IV."},
        // A style of the page's own is read over the attribute.
        {R"(<ol type="a" style="list-style-type: upper-roman"><li>あ<li>い</ol>)", "I.|II."},
    };
    for (const auto& [html, lines] : cases) {
        std::vector<std::u32string> markers;
        for (const std::u32string& line : LaidOutLines(html, 400)) {
            if (line.ends_with(U'.'))
                markers.push_back(line);
        }
        EXPECT_EQ(LinesOf(markers), lines) << html;
    }
}

TEST(HtmlPage, PreAndNowrapTextKeepsItsSpacesAndItsLineHoweverLong) {
    struct Case {
        const char* what;
        std::string html;
        float width;
        std::string lines;
    };
    const Case cases[] = {
        {"a pre line's spaces", "<pre>a          b</pre>", 400, "a          b"},
        {"150 spaces", "<pre>a" + std::string(150, ' ') + "b</pre>", PANE_WIDTH, "a" + std::string(150, ' ') + "b"},
        {"spaces after a word joined to the one before", "<pre>x<b>a</b>   b</pre>", 400, "xa   b"},
        {"pre-wrap", R"(<p style="white-space: pre-wrap">x<b>a</b>   b)", 400, "xa   b"},
        {"a pre line of 200 words", "<pre>" + Repeated("a", 200, " ") + "</pre>", PANE_WIDTH, Repeated("a", 200, " ")},
        {"a nowrap line of 200 words", R"(<p style="white-space: nowrap">)" + Repeated("a<b>b</b>", 200, " "),
         PANE_WIDTH, Repeated("ab", 200, " ")},
        {"a nowrap span", R"(<div style="width: 80px"><span style="white-space:nowrap">あいうえおかき</span>くけこ)",
         400, "あいうえおかき|くけこ"},
        {"a nowrap span after words", R"(<div style="width: 80px">あい<span style="white-space:nowrap">うえお</span>)",
         400, "あい|うえお"},
    };
    for (const Case& shape : cases) {
        const std::string html = R"(<body style="margin: 0; font-size: 20px">)" + shape.html;
        EXPECT_EQ(LinesOf(LaidOutLines(html, shape.width)), shape.lines) << shape.what;
    }
}

TEST(HtmlPage, AGroupWiderThanThePageIsDrawnPastItsEdgeForThePaneToScrollTo) {
    const std::string html =
        R"(<html style="background: white"><body style="margin: 0; font-size: 20px"><p>abc<b>def</b>ghi<i>jkl</i> vwx)";
    const HtmlPage page(html, {60, 600}, NO_SOURCES);
    EXPECT_EQ(LinesOf(LaidOutLines(html, 60)), "abcdefghijkl|vwx");
    float right = 0;
    for (const HtmlPage::Item& item : page.Items())
        right = std::max(right, item.place.Max().x);
    EXPECT_GT(right, 60) << "past the page's edge";
    EXPECT_EQ(page.Items().front().place.width, right) << "the page's background reaches as far";
}

TEST(HtmlPage, AFloatAfterALineThatOverflowsLiesBelowItAndOneAfterALineThatFitsLiesBesideIt) {
    const auto floatPlace = [](const std::string& words) {
        const HtmlPage page(R"(<body style="margin: 0; font-size: 20px"><div style="width: 100px">)" + words +
                                R"(<span style="float: right; width: 10px; height: 10px; background: red"></span>)",
                            {100, 600}, NO_SOURCES);
        const auto box =
            std::ranges::find_if(page.Items(), [](const HtmlPage::Item& item) { return item.text.empty(); });
        return box == page.Items().end() ? Rect() : box->place;
    };
    const Rect below = floatPlace("abc<b>def</b>ghi<i>jkl</i>");
    EXPECT_EQ(below.x, 90);
    EXPECT_GE(below.y, 20) << "below the group that overflows its line";
    const Rect beside = floatPlace("ab<b>c</b>");
    EXPECT_EQ(beside.y, 0) << "beside the line";
}

/// The elements that the page's layout placed, each time that it placed one.
size_t Placements(const std::string& html) {
    return HtmlPage(html, {PANE_WIDTH, 600}, NO_SOURCES).Placements();
}

TEST(HtmlPage, FloatsBesideALineThatNeverBreaksCostNoWorkThatGrowsWithTheWordsOnIt) {
    constexpr const char* FLOATS = "<style>s { float: left }</style><p>";
    struct Case {
        const char* what;
        std::string words;
        std::string floats;
        /// Whether a float follows each of the words, or all of them come after the words.
        bool isAmong = false;
    };
    const Case cases[] = {
        {"37,000 floats after 1,200 joined letters, a page of 256 KiB", Repeated("a<b>b</b>", 600, ""),
         Repeated("<s></s>", 37000, "")},
        {"37,000 floats after 1,200 joined characters that leave no ink",
         Repeated("<b>\u2060</b><i>\u2060</i>", 600, ""), Repeated("<s></s>", 37000, "")},
        {"a float after each four joined letters, 100 KB", "ab<b>cd</b>", "<s></s>", true},
    };
    for (const auto& [what, words, floats, isAmong] : cases) {
        const std::string html = FLOATS + (isAmong ? Repeated(words + floats, 5500, "") : words + floats);
        const HtmlPage page(html, {PANE_WIDTH, 600}, NO_SOURCES);
        std::map<float, size_t> lines;
        for (const HtmlPage::Item& item : page.Items())
            lines[item.place.y] += Utf8::Decode(item.text).size();
        EXPECT_EQ(lines.size(), 1u) << what << ": the words on one line";
        // Each part alone, and together: the floats place no word again, but for the few of a line that still fits.
        const size_t together = page.Placements();
        const size_t alone =
            isAmong ? Placements(FLOATS + Repeated(words, 5500, "")) + Placements(FLOATS + Repeated(floats, 5500, ""))
                    : Placements(FLOATS + words) + Placements(FLOATS + floats);
        fmt::print("{}: {} placements, the words and the floats alone {}\n", what, together, alone);
        EXPECT_LT(together, 2 * alone) << what;
    }
}

/// The markers of a page's lists, in the order they are drawn: the lines that end as a marker does.
std::string MarkersOf(const std::string& html) {
    std::vector<std::u32string> markers;
    for (const std::u32string& line : LaidOutLines(html, 400)) {
        if (line.ends_with(U'.') || line.ends_with(U'、'))
            markers.push_back(line);
    }
    return LinesOf(markers);
}

TEST(HtmlPage, AListsMarkersAreWrittenInItsStyleAndOutsideItsRangeInItsFallback) {
    struct Case {
        const char* style;
        int start;
        const char* markers;
    };
    // Three items from the start, each in its style with its suffix.
    const Case cases[] = {
        {"cjk-decimal", 1, "一、|二、|三、"},
        {"cjk-decimal", 10, "一〇、|一一、|一二、"},
        {"cjk-decimal", -1, "-1、|〇、|一、"},
        {"hiragana", 1, "あ、|い、|う、"},
        {"hiragana", 47, "を、|ん、|ああ、"},
        {"hiragana", -1, "-1、|0、|あ、"},
        {"katakana", 1, "ア、|イ、|ウ、"},
        {"katakana", 48, "ン、|アア、|アイ、"},
        {"hiragana-iroha", 1, "い、|ろ、|は、"},
        {"hiragana-iroha", 46, "せ、|す、|いい、"},
        {"katakana-iroha", 1, "イ、|ロ、|ハ、"},
        {"japanese-informal", 10, "十、|十一、|十二、"},
        {"japanese-informal", 99, "九十九、|百、|百一、"},
        {"japanese-informal", 1110, "千百十、|千百十一、|千百十二、"},
        {"japanese-informal", 9998, "九千九百九十八、|九千九百九十九、|一〇〇〇〇、"},
        {"japanese-informal", -1, "マイナス一、|〇、|一、"},
        {"japanese-informal", -10000, "-10000、|マイナス九千九百九十九、|マイナス九千九百九十八、"},
        {"cjk-ideographic", 10, "十、|十一、|十二、"},
        {"cjk-ideographic", 100, "一百、|一百零一、|一百零二、"},
        {"cjk-ideographic", 1009, "一千零九、|一千零一十、|一千零一十一、"},
        {"cjk-ideographic", 20, "二十、|二十一、|二十二、"},
        {"cjk-ideographic", -1, "負一、|零、|一、"},
        {"lower-greek", 24, "ω.|αα.|αβ."},
        {"decimal-leading-zero", -1, "-1.|00.|01."},
    };
    for (const auto& [style, start, markers] : cases) {
        const std::string html =
            fmt::format(R"(<ol start="{}" style="list-style-type: {}"><li>あ<li>い<li>う</ol>)", start, style);
        EXPECT_EQ(MarkersOf(html), markers) << style << " from " << start;
    }
    // Through the shorthand, where the layout library knows the name and where it does not, in a style attribute, a
    // page's sheet and an imported one, with its weight, and inherited from the list.
    EXPECT_EQ(MarkersOf(R"(<ul style="list-style: katakana-iroha inside"><li>あ<li>い</ul>)"), "イ、|ロ、");
    EXPECT_EQ(MarkersOf(R"(<ol start=11 style="LIST-STYLE : japanese-informal"><li>あ<li>い</ol>)"), "十一、|十二、");
    EXPECT_EQ(MarkersOf("<style>ol { list-style: outside cjk-decimal !important } ol { list-style-type: hiragana }"
                        "</style><ol start=10><li>あ<li>い</ol>"),
              "一〇、|一一、");
    const HtmlPage imported(R"(<link rel="stylesheet" href="lists.css"><ol><li>あ<li>い</ol>)", {400, 600},
                            {.picture = NO_SOURCES.picture, .styleSheet = [](const std::string&) {
                                 return std::string("li{list-style:cjk-decimal}");
                             }});
    EXPECT_EQ(std::ranges::count_if(imported.Items(), [](const auto& item) { return item.text.ends_with("、"); }), 2);
    // Outside its item, or inside at the start of its first line, with a space after a full stop, and none after a
    // comma, which holds its own room. An item that begins with a block has no such line: its marker lies outside.
    struct Placed {
        const char* list;
        const char* item;
        const char* marker;
        float begins;
        float space;
    };
    const float NONE = -1;
    for (const auto& [list, item, marker, begins, space] : {
             Placed{"list-style-type: decimal", "<li>あ", "1.", NONE, 6},
             Placed{"list-style-type: cjk-decimal", "<li>あ", "一、", NONE, 0},
             Placed{"list-style: decimal inside", "<li>あ", "1.", 30, 6},
             Placed{"list-style: japanese-informal inside", "<li value=11>あ", "十一、", 30, 0},
             Placed{"list-style: hiragana inside", "<li style='text-indent: 10px'><b>あ</b>", "あ、", 40, 0},
             // A share of the item's 370 px.
             Placed{"list-style: japanese-informal inside", "<li value=11 style='text-indent: 10%'>あ", "十一、", 67,
                    0},
             Placed{"list-style: decimal inside", "<li style='text-indent: -5%'>あ", "1.", 12, 6},
             // Held to its most, 1,000 % of the item's 370 px.
             Placed{"list-style: hiragana inside", "<li style='text-indent: 99999999999%'>あ", "あ、", 3730, 0},
             Placed{"list-style: cjk-decimal inside", "<li><p style='margin: 0'>あ", "一、", NONE, 0},
         }) {
        const HtmlPage page(
            fmt::format(R"(<body style="margin: 0; font-size: 20px"><ol style="{}">{}</ol>)", list, item), {400, 600},
            NO_SOURCES);
        const auto drawn = std::ranges::find(page.Items(), std::string(marker), &HtmlPage::Item::text);
        const auto text = std::ranges::find(page.Items(), std::string("あ"), &HtmlPage::Item::text);
        ASSERT_NE(drawn, page.Items().end()) << list << item;
        ASSERT_NE(text, page.Items().end()) << list << item;
        EXPECT_EQ(drawn->place.x + drawn->place.width + space, text->place.x) << list << item;
        if (begins != NONE)
            EXPECT_EQ(drawn->place.x, begins) << list << item;
    }
    // Another property whose name ends the same is not the shorthand.
    EXPECT_EQ(MarkersOf("<style>ol { --list-style: cjk-decimal }</style><ol><li>あ<li>い</ol>"), "1.|2.");
}

TEST(HtmlPage, ABulletedListDrawsADiscARingOrASquareAsItsLevelOrStyleSays) {
    // A list within a list draws rings, and one within that squares, as browsers draw them.
    const HtmlPage page(
        R"(<body style="margin: 0; font-size: 24px"><ul><li>あ<ul><li>い<ul><li>う</ul></ul></ul>)"
        R"(<ul type="CIRCLE"><li>え<li type="square">お</ul><ul style="list-style-type: circle"><li>か</ul>)"
        R"(<dir><li>き<dir><li>く<menu><li>け</menu></dir></dir>)",
        {400, 600}, NO_SOURCES);
    std::vector<std::string> shapes;
    std::vector<Rect> texts;
    for (const HtmlPage::Item& item : page.Items()) {
        // The library's box for a marker at 24 px is 8 px a side.
        if (item.text.empty() && item.place.width == 8 && item.place.height == 8)
            shapes.push_back("square");
        else if (item.text == "●" || item.text == "○")
            shapes.push_back(item.text);
        else if (!item.text.empty())
            texts.push_back(item.place);
    }
    EXPECT_EQ(Strings::Join(shapes, "|"), "●|○|square|○|square|○|●|○|square");
    // A shape lies left of its item's text, within its line.
    for (const HtmlPage::Item& item : page.Items()) {
        if (item.text != "○")
            continue;
        const Rect& line =
            *std::ranges::find_if(texts, [&](const Rect& text) { return text.y + text.height > item.place.y; });
        EXPECT_LT(item.place.x, line.x) << "a ring before its text";
        EXPECT_LT(item.fontSize, 24) << "a ring as small as the library's marker";
    }
}

/// A page of text 20 px high without the body's margin.
HtmlPage Plain(const std::string& body, const HtmlPage::Toggled& toggled = {}) {
    return HtmlPage(R"(<body style="margin: 0; font-size: 20px">)" + body, {400, 600}, NO_SOURCES, toggled);
}

/// The first item whose text ends with `text`; an empty one where there is none.
HtmlPage::Item ItemOf(const HtmlPage& page, std::string_view text) {
    const auto found =
        std::ranges::find_if(page.Items(), [&](const HtmlPage::Item& item) { return item.text.ends_with(text); });
    return found == page.Items().end() ? HtmlPage::Item{} : *found;
}

TEST(HtmlPage, EachElementIsTriedOnlyAgainstTheRulesThatItCouldMatchHoweverLargeTheSheet) {
    // Elements of the shapes that the page's own sheet keys most rules by: tags, attributes and both.
    const std::string piece = R"(<p>字<table border=1 rules=all frame=box><tr><td align=center nowrap>表</table>)"
                              R"(<ul><li>一<li type=a>二</ul><h2 align=right>題</h2><a href="/x">先</a><hr>)";
    const auto tried = [&](const std::string& sheet, int pieces) {
        const uint64_t before = SheetRulesTried();
        const HtmlPage page(fmt::format("<style>{}</style>{}", sheet, Repeated(piece, pieces)), {400, 600}, NO_SOURCES);
        return SheetRulesTried() - before;
    };
    // What each piece more costs, apart from the page's own elements.
    const auto perPiece = [&](const std::string& sheet) { return (tried(sheet, 40) - tried(sheet, 20)) / 20; };
    // Rules that none of these elements could match, keyed by other tags, classes, ids and attributes, and by theirs
    // with an attribute that they lack.
    std::string unrelated;
    for (int i = 0; i < 100; ++i) {
        unrelated += fmt::format("x-tag{0} {{ color: red }} .class{0} {{ color: red }} #id{0} {{ color: red }} "
                                 "[data-n{0}] {{ color: red }} p.class{0} {{ color: red }} div td[data-n{0}] {{ "
                                 "color: red }}\n",
                                 i);
    }
    const uint64_t alone = perPiece("");
    EXPECT_EQ(perPiece(unrelated), alone) << "600 rules more";
    // Of the page's own sheet's 160 or so rules, those of their tags and of the attributes that they have: the most
    // for a cell and a list (the lines that a table's rules draw, and the lists in lists).
    EXPECT_LE(alone, uint64_t{13 * 10}) << "for 13 elements";
    // A rule that could match is still applied: by a class, and through a variable by each element's own value, as
    // the library reads variables, from what the element's rules before it gave it.
    const HtmlPage styled = Plain(fmt::format("<style>{}.green {{ --tone: #00ff00 }} .blue {{ --tone: #0000ff }} "
                                              "p.toned {{ color: var(--tone) }} .class7 {{ color: #ff0000 }}</style>",
                                              unrelated) +
                                  R"(<p class=class7>赤<p class="toned green">緑<p class="toned blue">青)");
    EXPECT_EQ(ItemOf(styled, "赤").color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(ItemOf(styled, "緑").color, Color::FromBytes(0, 255, 0));
    EXPECT_EQ(ItemOf(styled, "青").color, Color::FromBytes(0, 0, 255));
}

TEST(HtmlPage, TheRenderingRulesThatANoticeMayUseApply) {
    // A word that is not to break, but where it marks that it may.
    EXPECT_EQ(LinesOf(LaidOutLines(R"(<div style="width: 100px"><nobr>ＳＳＲ確定チケット×１</nobr>をどうぞ)", 400)),
              "ＳＳＲ確定チケット×１|をどうぞ");
    EXPECT_EQ(LinesOf(LaidOutLines(R"(<div style="width: 100px"><nobr>ＳＳＲ確定<wbr>チケット×１</nobr>)", 400)),
              "ＳＳＲ確定|チケット×１");
    // A cell that is not to wrap.
    EXPECT_EQ(
        LinesOf(LaidOutLines(R"(<table style="width: 100px"><tr><td nowrap>ＳＳＲ確定チケット<td>あ</table>)", 400)),
        "ＳＳＲ確定チケットあ");
    EXPECT_EQ(ItemOf(Plain("<h3 align=center>あ</h3>"), "あ").place.Center().x, 200);
    // Old markup's sizes, by their number or steps from the middle one, and its page's colours.
    const HtmlPage sized = Plain("<p><font size=5>五</font><p><font size=+2>大</font><p><font size=2>二</font>"
                                 "<p><font size=' -1'>小</font><p><font size=1>一</font><p><font size=-9>微</font>"
                                 "<p><font size=x>無</font>");
    EXPECT_EQ(ItemOf(sized, "大").fontSize, ItemOf(sized, "五").fontSize);
    EXPECT_EQ(ItemOf(sized, "小").fontSize, ItemOf(sized, "二").fontSize);
    EXPECT_EQ(ItemOf(sized, "微").fontSize, ItemOf(sized, "一").fontSize);
    EXPECT_GT(ItemOf(sized, "大").fontSize, ItemOf(sized, "小").fontSize);
    EXPECT_GT(ItemOf(sized, "小").fontSize, ItemOf(sized, "微").fontSize);
    EXPECT_EQ(ItemOf(sized, "無").fontSize, 20);
    const HtmlPage coloured(R"(<body bgcolor="#ff0000" text="lime">あ)", {400, 600}, NO_SOURCES);
    ASSERT_FALSE(coloured.Items().empty());
    EXPECT_EQ(coloured.Items().front().color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(coloured.Items().front().place, Rect(0, 0, 400, 600));
    EXPECT_EQ(ItemOf(coloured, "あ").color, Color::FromBytes(0, 255, 0));
    // Code and its kin in the fixed-width face; the rest in the game's.
    for (const char* tag : {"code", "kbd", "samp", "tt", "pre", "listing", "xmp"}) {
        const HtmlPage page = Plain(fmt::format("<{0}>iiii</{0}><p>iiii", tag));
        const auto fixed = std::ranges::find_if(page.Items(), [](const auto& item) { return item.fixedWidth; });
        ASSERT_NE(fixed, page.Items().end()) << tag;
        EXPECT_EQ(fixed->text, "iiii") << tag;
        EXPECT_EQ(fixed->place.width, 40) << tag << ": four letters at half of 20 px each";
        EXPECT_EQ(std::ranges::count_if(page.Items(), [](const auto& item) { return item.fixedWidth; }), 1) << tag;
    }
    // A family or an old font's face chooses the fixed-width face by the name of one, and else the game's, whatever
    // face the text around it has; the page's own styles come over the face.
    struct Face {
        const char* html;
        bool isFixed;
    };
    for (const auto& [html, isFixed] : {
             Face{R"(<p style="font-family: 'Courier New', monospace">a)", true},
             Face{R"(<pre style="font-family: sans-serif, monospace">a)", false},
             Face{R"(<font face="Courier New">a</font>)", true},
             Face{R"(<font face=" ＭＳ ゴシック ">a</font>)", true},
             Face{R"(<font face="Noto Sans Mono, serif">a</font>)", true},
             Face{R"(<font face="Osaka−等幅">a</font>)", true},
             Face{R"(<font face="Unknown Face, courier">a</font>)", true},
             Face{R"(<font face="Monotype Corsiva">a</font>)", false},
             Face{R"(<pre><font face="Arial">a</font></pre>)", false},
             Face{R"(<code><font face="ＭＳ Ｐゴシック">a</font></code>)", false},
             Face{R"(<code><font face="">a</font></code>)", false},
             Face{R"(<style>font { font-family: monospace }</style><font face="Arial">a</font>)", true},
         }) {
        EXPECT_EQ(Plain(html).Items().back().fixedWidth, isFixed) << html;
    }
    // A line break clear of the floats on its side, as its `clear` says.
    for (const auto& [clear, x] : {std::pair{"all", 0}, {"both", 0}, {"LEFT", 0}, {"right", 50}, {"x", 50}}) {
        const HtmlPage page =
            Plain(fmt::format("<div style='float: left; width: 50px; height: 50px'></div>あ<br clear={}>い", clear));
        EXPECT_EQ(ItemOf(page, "い").place.x, x) << clear;
        EXPECT_EQ(ItemOf(page, "い").place.y >= 50, x == 0) << clear;
    }
    // A picture's `align` floats it to its side, with room before the text, and its `hspace` and `vspace` are its
    // margins: the text beside a picture 30 px a side.
    struct Picture {
        const char* attributes;
        Vector2 text;
    };
    for (const auto& [attributes, text] : {
             Picture{"", {30, 10}},
             Picture{"align=left", {33, 4}},
             Picture{"align=RIGHT", {0, 4}},
             Picture{"align=middle", {30, 4}},
             Picture{"align=center", {30, 4}},
             Picture{"align=ABSCENTER", {30, 4}},
             Picture{"align=texttop", {30, 4}},
             Picture{"align=bottom", {30, 4}},
             Picture{"align=baseline", {30, 10}},
             Picture{"hspace=10", {50, 10}},
             Picture{"vspace=10.5", {30, 30}},
             Picture{"hspace=x vspace=-1", {30, 10}},
             Picture{"vspace=99999999", {30, 20010}},
             Picture{"hspace=10 style='margin: 0'", {30, 10}},
         }) {
        const HtmlPage page =
            Plain(fmt::format("<div style='width: 120px'><img width=30 height=30 {}>あいう</div>", attributes));
        EXPECT_EQ(Vector2(ItemOf(page, "あいう").place.x, ItemOf(page, "あいう").place.y), text) << attributes;
    }
    // A table inside what centres its text, or sets it at the right, is set there too, as browsers align it; a
    // table of its own alignment keeps it.
    for (const auto& [html, x] : {std::pair{"<center><table><tr><td>あ</table></center>", 190},
                                  {"<center><form><table><tr><td>あ</table></form></center>", 190},
                                  {"<div align=CENTER><table><tr><td>あ</table></div>", 190},
                                  {"<div align=right><table><tr><td>あ</table></div>", 374},
                                  {"<table width=100%><tr><td align=center><table><tr><td>あ</table></table>", 190},
                                  {"<center><table align=left><tr><td>あ</table></center>", 6},
                                  {"<div align=left><table><tr><td>あ</table></div>", 6}}) {
        EXPECT_EQ(ItemOf(Plain(html), "あ").place.x, x) << html;
    }
    // A `pre` that may wrap keeps its spaces and wraps its lines.
    EXPECT_EQ(LinesOf(LaidOutLines("<pre wrap style='width: 90px'>ab cd ef</pre><pre>gh ij</pre>", 400)),
              "ab cd |ef|gh ij");
    // Only an anchor with a target is drawn as a link, in the colour that the page's body gives links, below its own
    // styles.
    const HtmlPage links = Plain("<a name=top>あ</a><p><a href=x>い</a>");
    EXPECT_EQ(ItemOf(links, "あ").color, Color::FromBytes(0, 0, 0));
    EXPECT_NE(ItemOf(links, "い").color, Color::FromBytes(0, 0, 0));
    EXPECT_EQ(std::ranges::count_if(links.Items(), [](const auto& item) { return item.text.empty(); }), 1)
        << "one underline";
    const HtmlPage bodyLinks(R"(<body link="red"><a href=x>あ</a><a>い</a><b><a href=y>う</a></b>)", {400, 600},
                             NO_SOURCES);
    EXPECT_EQ(ItemOf(bodyLinks, "あ").color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(ItemOf(bodyLinks, "い").color, Color::FromBytes(0, 0, 0));
    EXPECT_EQ(ItemOf(bodyLinks, "う").color, Color::FromBytes(255, 0, 0));
    const HtmlPage styledLinks(R"(<style>a { color: lime }</style><body link="red"><a href=x>あ</a>)", {400, 600},
                               NO_SOURCES);
    EXPECT_EQ(ItemOf(styledLinks, "あ").color, Color::FromBytes(0, 255, 0));
    // A reading after its text, small, in the page's brackets for it.
    const HtmlPage read = Plain("<ruby>漢字<rp>（</rp><rt>かんじ</rt><rp>）</rp></ruby>");
    EXPECT_EQ(LinesOf(LaidOutLines("<ruby>漢字<rp>（</rp><rt>かんじ</rt><rp>）</rp></ruby>", 400)), "漢字（かんじ）");
    EXPECT_EQ(ItemOf(read, "かんじ").fontSize, 10);
    // A listing keeps its spaces, and xmp its markup as text.
    EXPECT_EQ(LinesOf(LaidOutLines("<listing>a   b</listing><xmp><b>c</b>  d</xmp>", 400)), "a   b|<b>c</b>  d");
    // Centred, struck through, marked, larger and smaller, and hidden.
    const HtmlPage page = Plain("<center>あ</center><p><s>い</s><p><del>う</del><p>x<mark>え</mark><p><big>お</big>"
                                "<p>x<sub>か</sub><p>x<sup>き</sup><p hidden>く<template>け</template>");
    EXPECT_EQ(ItemOf(page, "あ").place.Center().x, 200);
    for (const char* struck : {"い", "う"}) {
        const Rect place = ItemOf(page, struck).place;
        EXPECT_TRUE(std::ranges::any_of(page.Items(),
                                        [&](const HtmlPage::Item& item) {
                                            return item.text.empty() && item.place.height == 1 &&
                                                   item.place.x == place.x &&
                                                   item.place.y > place.y + place.height / 3 &&
                                                   item.place.y < place.y + place.height * 2 / 3;
                                        }))
            << struck << " struck through its middle";
    }
    // Marked in yellow, with the marked word drawn over it, apart from the word before.
    const auto marked = std::ranges::find(page.Items(), "え", &HtmlPage::Item::text);
    ASSERT_NE(marked, page.Items().end());
    EXPECT_EQ(std::prev(marked)->color, Color::FromBytes(255, 255, 0));
    EXPECT_EQ(std::prev(marked)->place.x, marked->place.x);
    EXPECT_GT(ItemOf(page, "お").fontSize, 20);
    EXPECT_LT(ItemOf(page, "か").fontSize, 20);
    EXPECT_LT(ItemOf(page, "き").fontSize, 20);
    EXPECT_EQ(ItemOf(page, "く").text, "");
    EXPECT_EQ(ItemOf(page, "け").text, "");
}

TEST(HtmlPage, ATablesBorderFramesItAndItsCellsAndItsHeaderAndFooterRowsAreDrawnInTheirPlaces) {
    // The thin edges around each cell of the page, as one-pixel boxes.
    const auto edges = [](const std::string& body) {
        const HtmlPage page(R"(<body style="margin: 0; font-size: 20px">)" + body, {400, 600}, NO_SOURCES);
        std::vector<float> widths;
        for (const HtmlPage::Item& item : page.Items()) {
            if (item.text.empty() && (item.place.width == 1 || item.place.height == 1))
                widths.push_back(std::max(item.place.width, item.place.height));
        }
        return std::make_pair(widths.size(), page.Height());
    };
    struct Case {
        const char* border;
        size_t edges;
    };
    // Four edges of the table, when one pixel wide, and four of each of its two cells; none at nought.
    for (const auto& [border, count] : {Case{"", 12}, Case{"=1", 12}, Case{"=3", 8}, Case{"=0", 0}, Case{"=x", 12}}) {
        EXPECT_EQ(edges(fmt::format("<table border{}><tr><td>あ<td>い</table>", border)).first, count) << border;
    }
    EXPECT_EQ(edges("<table border=2><thead><tr><th>あ</thead><tr><td>い<td><table><tr><td>う</table></table>").first,
              12u)
        << "the cells of its own rows, not of a table inside one";
    EXPECT_LT(edges("<table border=99999999999><tr><td>あ</table>").second, 3000) << "a border held to its most";
    // The header's row above the body's, and the footer's below, each cell as large as its text, wherever the page
    // writes them; a second footer lies where it is written, as the body's rows, and so does one that the page shows
    // as the body's.
    const auto rowsOf = [](const std::string& table) {
        const HtmlPage page(R"(<body style="margin: 0; font-size: 20px">)" + table, {400, 600}, NO_SOURCES);
        std::vector<std::string> rows;
        for (const PageLine& line : PageLines(page))
            rows.push_back(Utf8::Encode(line.text));
        for (const HtmlPage::Item& item : page.Items())
            EXPECT_GT(item.place.height, 20) << item.text;
        return Strings::Join(rows, "|");
    };
    const std::string head = "<thead><tr><th>名前<th>確率</thead>";
    const std::string body = "<tbody><tr><td>あ<td>1%</tbody>";
    const std::string foot = "<tfoot><tr><td>計<td>2%</tfoot>";
    for (const std::string& table : {head + body + foot, foot + body + head, body + foot + head + body}) {
        EXPECT_EQ(rowsOf("<table>" + table + "</table>"),
                  table.starts_with("<tbody") ? "名前確率|あ1%|あ1%|計2%" : "名前確率|あ1%|計2%")
            << table;
    }
    EXPECT_EQ(rowsOf("<table><tfoot><tr><td>一</tfoot><tfoot><tr><td>二</tfoot><tr><td>あ</table>"), "二|あ|一");
    EXPECT_EQ(rowsOf("<table><tfoot style='display: table-row-group'><tr><td>一</tfoot><tr><td>あ</table>"), "一|あ");
    EXPECT_EQ(rowsOf("<table><tr><td>あ</tr><tbody style='display: table-header-group'><tr><td>一</table>"), "一|あ");
    // Where a cell's text lies, with its table's room between the cells (`cellspacing`) and around their text
    // (`cellpadding`), held to their most, below the page's own styles; a table inside keeps its own.
    struct Spaced {
        const char* table;
        const char* cell;
        Vector2 text;
    };
    for (const auto& [table, attributes, text] : {
             Spaced{"<table>", "", {6, 10}},
             Spaced{"<table cellpadding=0>", "", {2, 6}},
             Spaced{"<table cellpadding='+10px'>", "", {12, 16}},
             Spaced{"<table cellpadding=x>", "", {6, 10}},
             Spaced{"<table cellpadding=99999>", "", {1002, 1006}},
             Spaced{"<style>td { padding: 1px }</style><table cellpadding=10>", "", {3, 7}},
             Spaced{"<table cellpadding=10><tr><td><table>", "", {18, 22}},
             Spaced{"<table cellspacing=0>", "", {4, 8}},
             Spaced{"<table cellspacing=10>", "", {14, 18}},
             Spaced{"<table cellspacing=x>", "", {6, 10}},
             Spaced{"<table cellspacing=99999999999>", "", {1004, 1008}},
             Spaced{"<table cellspacing=0 cellpadding=0>", "", {0, 4}},
             Spaced{"<table>", "height=80", {6, 34}},
             Spaced{"<table>", "height=0", {6, 10}},
             Spaced{"<table>", "height=99999999", {6, 4994}},
         }) {
        const HtmlPage page(
            fmt::format(R"(<body style="margin: 0; font-size: 20px">{}<tr><td {}>あ</table>)", table, attributes),
            {400, 600}, NO_SOURCES);
        const auto cell = std::ranges::find(page.Items(), std::string("あ"), &HtmlPage::Item::text);
        ASSERT_NE(cell, page.Items().end()) << table;
        EXPECT_EQ(Vector2(cell->place.x, cell->place.y), text) << table;
    }
    // A cell's text at the top, the middle or the bottom of its row, as its own `valign`, its row's or its group's
    // says, where the other cell of the row has two lines.
    for (const auto& [table, y] : {std::pair{"<table><tr>", 26},
                                   {"<table><tr valign=top>", 10},
                                   {"<table><tbody valign=BOTTOM><tr>", 42},
                                   {"<table><tr valign=bottom><td valign=top", 10},
                                   {"<table><thead valign=top><tr>", 10},
                                   {"<table style='vertical-align: top'><tr>", 26}}) {
        const std::string cells = std::string_view(table).ends_with("top") ? ">あ<td>い<br>う" : "<td>あ<td>い<br>う";
        const HtmlPage page(fmt::format(R"(<body style="margin: 0; font-size: 20px">{}{}</table>)", table, cells),
                            {400, 600}, NO_SOURCES);
        const auto cell = std::ranges::find(page.Items(), std::string("あ"), &HtmlPage::Item::text);
        ASSERT_NE(cell, page.Items().end()) << table;
        EXPECT_EQ(cell->place.y, y) << table;
    }
}

TEST(HtmlPage, ARulesAttributesSizeAndPlaceItAsBrowsersDo) {
    // The edges that a rule draws on a page 400 px wide, each as its left and its size: the game's rule is the top
    // edge of its box, where browsers draw a box of four edges as high as its `size`, solid where it is not shaded.
    struct Case {
        const char* attributes;
        const char* edges;
    };
    for (const auto& [attributes, edges] : {
             Case{"", "0 400x1"},
             Case{"width=100", "150 100x1"},
             Case{"width=' 25%'", "150 100x1"},
             Case{"width=12.5%", "175 50x1"},
             Case{"width=100px", "150 100x1"},
             Case{"width=100 align=left", "0 100x1"},
             Case{"width=100 align=RIGHT", "300 100x1"},
             Case{"width=100 align=center", "150 100x1"},
             Case{"width=x", "0 400x1"},
             Case{"width=-100", "0 400x1"},
             Case{"width=99999999", "0 10000x1"},
             Case{"width=99999999%", "0 4000x1"},
             Case{"width=200 style='width: 80px'", "160 80x1"},
             Case{"size=1", "0 400x1"},
             Case{"size=10", "0 400x1|0 400x1|0 1x10|399 1x10"},
             Case{"size=99999", "0 400x1|0 400x1|0 1x1000|399 1x1000"},
             Case{"size=10 noshade", "0 400x5|0 400x5|0 5x10|395 5x10"},
             Case{"size=10 color=red", "0 400x5|0 400x5|0 5x10|395 5x10"},
             Case{"size=1 noshade", "0 400x1"},
             Case{"size=1 color=red", "0 400x1"},
             Case{"size=0 noshade", ""},
             Case{"size=x", "0 400x1"},
             Case{"noshade", "0 400x1"},
         }) {
        const HtmlPage page(fmt::format(R"(<body style="margin: 0; font-size: 20px"><hr {}>)", attributes), {400, 600},
                            NO_SOURCES);
        std::vector<std::string> drawn;
        for (const HtmlPage::Item& item : page.Items()) {
            if (item.text.empty())
                drawn.push_back(fmt::format("{} {}x{}", item.place.x, item.place.width, item.place.height));
        }
        EXPECT_EQ(Strings::Join(drawn, "|"), edges) << attributes;
    }
    // In gray, or the colour that it gives.
    const HtmlPage coloured(R"(<body style="margin: 0"><hr><hr color="red">)", {400, 600}, NO_SOURCES);
    ASSERT_EQ(coloured.Items().size(), 2u);
    EXPECT_EQ(coloured.Items()[0].color, Color::FromBytes(128, 128, 128));
    EXPECT_EQ(coloured.Items()[1].color, Color::FromBytes(255, 0, 0));
}

TEST(HtmlPage, AColourWrittenAsAnAttributeIsReadAsBrowsersReadIt) {
    const std::pair<const char*, std::optional<std::string>> colors[] = {
        {"#ffffcc", "#ffffcc"},
        {"ffffcc", "#ffffcc"},
        {" #F00 ", "#ff0000"},
        {"fff", "#0f0f0f"},
        {"Red", "Red"},
        {"chucknorris", "#c00000"},
        {"#1234567890abcdef12", "#1278cd"},
        {"ｆｆ００ｃｃ", "#000000"},
        {"\U0001F338ff", "#00ff00"},
        {"transparent", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const auto& [value, color] : colors) {
        EXPECT_EQ(LegacyColor(value), color) << value;
    }
    EXPECT_EQ(LegacyColor(std::string(100, 'f') + std::string(100, '0')).value_or(""), "#ffff00") << "128 at most";
    // On a page: the body's, a cell's, a font's and a rule's, and none where browsers pass it over.
    const HtmlPage page(R"(<body bgcolor="ffffcc" text="000080" style="margin: 0"><font color="ff0000">あ</font>)"
                        R"(<table><tr><td bgcolor="ccffcc">い</table><hr color=0000ff><font color="">う</font>)",
                        {400, 600}, NO_SOURCES);
    std::vector<Color> boxes;
    std::map<std::string, Color> texts;
    for (const HtmlPage::Item& item : page.Items()) {
        if (item.text.empty())
            boxes.push_back(item.color);
        else
            texts[item.text] = item.color;
    }
    EXPECT_THAT(boxes, testing::ElementsAre(Color::FromBytes(255, 255, 204), Color::FromBytes(204, 255, 204),
                                            Color::FromBytes(0, 0, 255)))
        << "the body, the cell and the rule";
    EXPECT_EQ(texts["あ"], Color::FromBytes(255, 0, 0));
    EXPECT_EQ(texts["い"], Color::FromBytes(0, 0, 128));
    EXPECT_EQ(texts["う"], Color::FromBytes(0, 0, 128));
    const HtmlPage passedOver(R"(<body bgcolor="" text=transparent>あ)", {400, 600}, NO_SOURCES);
    ASSERT_EQ(passedOver.Items().size(), 1u) << "no background";
    EXPECT_EQ(passedOver.Items()[0].color, Color::FromBytes(0, 0, 0));
}

TEST(HtmlPage, ATableSetWithTabsInPreLinesUpItsColumnsOfLatinAndKana) {
    // Stops every eight spaces of the fixed-width face: 80 px at 20 px, where Latin takes 10 and kana 20.
    const std::string table = "<pre>No\tNAME\tHP\tMP\n"
                              "1\tせんし\t120\t30\n"
                              "12\tMage\t80\t95\n"
                              "123\tまほう\t7\t140\n"
                              "<b>4</b>\t<i>ｽﾗｲﾑ</i>\t8\t0</pre>";
    const HtmlPage page(R"(<body style="margin: 0; font-size: 20px">)" + table, {400, 600}, NO_SOURCES);
    std::map<float, std::vector<float>> rows;
    for (const HtmlPage::Item& item : page.Items()) {
        if (!item.text.empty())
            rows[item.place.y].push_back(item.place.x);
    }
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& [y, columns] : rows)
        EXPECT_THAT(columns, testing::ElementsAre(0, 80, 160, 240)) << "the row at " << y;
    // A tab at a line's start reaches the first stop, and one at a stop the next, whatever elements the text
    // before it lies in.
    const HtmlPage near(R"(<body style="margin: 0; font-size: 20px"><pre>)"
                        "\tx<br>1234567<span>8</span>\ty\nｱあああx\tz\n\tw<br>\tv</pre>",
                        {400, 600}, NO_SOURCES);
    std::vector<std::pair<std::string, float>> placed;
    for (const HtmlPage::Item& item : near.Items()) {
        if (!item.text.empty())
            placed.emplace_back(item.text, item.place.x);
    }
    // A tab in text that folds its spaces is one of them.
    const HtmlPage folded(R"(<body style="margin: 0; font-size: 20px"><code>a)"
                          "\tb</code>",
                          {400, 600}, NO_SOURCES);
    EXPECT_EQ(folded.Items().back().text, "a b");
    // A tab nearer to its stop than half a space (5 px) goes on to the next.
    for (const auto& [before, stop] : {std::pair{74, 80}, std::pair{75, 80}, std::pair{76, 160}}) {
        const HtmlPage tabbed(fmt::format(R"(<body style="margin: 0; font-size: 20px"><pre>)"
                                          R"(<span style="display: inline-block; width: {}px"></span>{}t</pre>)",
                                          before, '\t'),
                              {400, 600}, NO_SOURCES);
        EXPECT_EQ(tabbed.Items().back().place.x, stop) << before << " px before it";
    }
    EXPECT_THAT(placed, testing::ElementsAre(testing::Pair("x", 80), testing::Pair("12345678", 0),
                                             testing::Pair("y", 160), testing::Pair("ｱあああx", 0),
                                             testing::Pair("z", 160), testing::Pair("w", 80), testing::Pair("v", 80)));
}

TEST(HtmlPage, AQuotationTakesTheMarksOfItsLanguageAtItsDepth) {
    struct Quoted {
        const char* html;
        const char* text;
    };
    for (const auto& [html, text] : {
             Quoted{"<q>あ</q>", "「あ」"},
             Quoted{"<q>あ<q>い<q>う</q></q></q>え<q>お</q>", "「あ『い『う』』」え「お」"},
             Quoted{"<p lang=en><q>a<q>b</q></q>", "“a‘b’”"},
             Quoted{"<p lang=JA-jp><q>あ</q>", "「あ」"},
             Quoted{"<p lang=''><q>あ</q>", "「あ」"},
             Quoted{"<div lang=en-US><q>a<q lang=ja>い</q></q></div>", "“a『い』”"},
             Quoted{"<div lang=ja><p lang=zh><q>中</q></div>", "“中”"},
             // Each language in its own marks, by the longest tag that its language begins with.
             Quoted{"<p lang=de><q>a<q>b</q></q>", "„a‚b‘“"},
             Quoted{"<p lang=de-AT><q>a</q>", "„a“"},
             Quoted{"<p lang=DE-ch><q>a<q>b</q></q>", "«a‹b›»"},
             Quoted{"<p lang=fr><q>a<q>b</q></q>", "«a«b»»"},
             Quoted{"<p lang=ru><q>a<q>b</q></q>", "«a„b“»"},
             Quoted{"<p lang=pl><q>a<q>b</q></q>", "„a«b»”"},
             Quoted{"<p lang=pt-BR><q>a</q><p lang=pt-PT><q>a</q>", "“a”«a»"},
             Quoted{"<p lang=zh-Hant-TW><q>中</q><p lang=zh-TW><q>中</q>", "「中」“中”"},
             Quoted{"<p lang=en-GB><q>a</q><p lang=eng><q>a</q><p lang=xx><q>a</q>", "“a”“a”“a”"},
             Quoted{"<div lang=fr><q>a<q lang=de>b</q></q></div>", "«a‚b‘»"},
             // Outer and inner, as the common locale data gives them, in each script where they differ.
             Quoted{"<p lang=sr><q>a<q>b</q></q><p lang=sr-Latn><q>c</q>", "„a‘b‘“„c“"},
             Quoted{"<p lang=ka><q>a<q>b</q></q>", "„a«b»“"},
             Quoted{"<p lang=uz><q>a<q>b</q></q><p lang=uz-Cyrl><q>c<q>d</q></q>", "“a’b‘”“c‘d’”"},
             Quoted{"<p lang=hy><q>a<q>b</q></q>", "«a«b»»"},
             Quoted{"<p lang=ky><q>a<q>b</q></q>", "«a„b“»"},
             Quoted{"<p lang=lv><q>a<q>b</q></q>", "“a‘b’”"},
             Quoted{"<p lang=ur><q>a<q>b</q></q>", "”a’b‘“"},
             Quoted{"<p lang=mn><q>a<q>b</q></q>", "“a‘b’”"},
             Quoted{"<p lang=kk><q>a<q>b</q></q>", "«a“b”»"},
             Quoted{"<p lang=bs><q>a<q>b</q></q><p lang=bs-Cyrl><q>c<q>d</q></q>", "„a‘b’”„c‚d‘“"},
             Quoted{"<p lang=am><q>a<q>b</q></q>", "«a‹b›»"},
             // The page's own marks and rules come before the language's.
             Quoted{R"(<style>q { quotes: "[" "]" '<' '>' }</style><q>a<q>b<q>c</q></q></q>)", "[a<b<c>>]"},
             Quoted{R"(<style>q { quotes: "\201C" "\201D" '\'' "\"" }</style><q>a<q>b</q></q>)", "“a'b\"”"},
             Quoted{"<style>q { quotes: none }</style><q>a</q>", "a"},
             Quoted{"<style>q::before { content: none }</style><q>a</q><q>b</q>", "ab"},
             Quoted{R"(<style>q::after { content: "!" }</style><q>a</q><q>b</q>)", "「a!『b!"},
             // A string in single quotes, as one in double quotes, with its escapes.
             Quoted{R"(<style>q::after { content: '?' }</style><q>a</q>)", "「a?"},
             Quoted{R"(<style>p::before { content: '\2605  ' "限定" 'it\'s' }</style><p>a)", "★限定it'sa"},
             Quoted{R"(<style>p::after { content: '"' }</style><p>a)", "a\""},
             Quoted{"<style>q::before { content: no-open-quote }</style><q>a</q><q>b</q>", "a」b」"},
             Quoted{"<style>h2::before { content: open-quote } h2::after { content: close-quote }</style><h2>題</h2>",
                    "「題」"},
             Quoted{"<q hidden>a</q><q>b</q>", "「b」"},
         }) {
        EXPECT_EQ(Utf8::Encode(InkedText(Plain(html))), text) << html;
    }
    // The mark is styled as the page's pseudo-element says, and keeps the text beside it as browsers do: an opening
    // mark never ends a line.
    const HtmlPage red = Plain("<style>q::before { color: red }</style><q>あ</q>");
    EXPECT_EQ(ItemOf(red, "「").color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(ItemOf(red, "あ」").color, Color::FromBytes(0, 0, 0));
    EXPECT_EQ(LinesOf(LaidOutLines(R"(<div style="width: 80px; font-size: 20px">あいう<q>えお</q></div>)", 400)),
              "あいう|「えお」");
}

TEST(HtmlPage, AShutDisclosureShowsItsSummaryAloneAndATapOnItOpensIt) {
    const std::string page = "<details><summary>見出し</summary>本文<p>段落</details>"
                             "<details open><summary>開<a href=x>リンク</a></summary>中身</details>"
                             "<details><summary>外</summary><details open><summary>内</summary>奥</details></details>"
                             "<details>要約なし</details>";
    struct Shown {
        HtmlPage::Toggled toggled;
        const char* lines;
    };
    for (const auto& [toggled, lines] : {
             Shown{{}, "▶ 見出し|▼ 開リンク|中身|▶ 外|要約なし"},
             Shown{{0}, "▼ 見出し|本文|段落|▼ 開リンク|中身|▶ 外|要約なし"},
             Shown{{1}, "▶ 見出し|▶ 開リンク|▶ 外|要約なし"},
             Shown{{2}, "▶ 見出し|▼ 開リンク|中身|▼ 外|▼ 内|奥|要約なし"},
             Shown{{2, 3}, "▶ 見出し|▼ 開リンク|中身|▼ 外|▶ 内|要約なし"},
             Shown{{3}, "▶ 見出し|▼ 開リンク|中身|▶ 外|要約なし"},
         }) {
        const HtmlPage laidOut = Plain(page, toggled);
        std::vector<std::u32string> texts;
        for (PageLine& line : PageLines(laidOut))
            texts.push_back(std::move(line.text));
        EXPECT_EQ(LinesOf(texts), lines) << testing::PrintToString(toggled);
    }
    // A tap anywhere on a summary's line toggles its disclosure, by its place in the page; a link inside the summary
    // goes where it goes.
    const HtmlPage shut = Plain(page);
    std::vector<std::optional<uint32_t>> disclosures;
    for (const HtmlPage::Link& link : shut.Links())
        disclosures.push_back(HtmlPage::DisclosureOf(link.target));
    EXPECT_THAT(disclosures, testing::ElementsAre(0, 1, std::nullopt, 2));
    const HtmlPage::Link first = shut.Links().front();
    EXPECT_EQ(first.place, Rect(0, 0, 400, 32)) << "the summary's whole line";
    EXPECT_EQ(shut.Links()[2].target, "x");
    // No page writes a target that toggles one.
    const HtmlPage written = Plain("<a href='&#0;details:0'>あ</a><a href='details:0'>い</a>");
    for (const HtmlPage::Link& link : written.Links())
        EXPECT_EQ(HtmlPage::DisclosureOf(link.target), std::nullopt) << link.target;
}

/// The boxes without text of a page, each as where it lies.
std::vector<Rect> BoxesOf(const HtmlPage& page) {
    std::vector<Rect> boxes;
    for (const HtmlPage::Item& item : page.Items()) {
        if (item.text.empty() && !item.picture)
            boxes.push_back(item.place);
    }
    return boxes;
}

TEST(HtmlPage, AFieldsetsCaptionLiesOverAGapInTheTopOfItsFrame) {
    struct Case {
        const char* html;
        // The first word of its caption; none where it has no caption over its frame.
        const char* caption;
    };
    for (const auto& [html, first] : {
             Case{"<fieldset><legend>報酬</legend>本文</fieldset>", "報酬"},
             Case{"<fieldset><legend><b>期間</b>と報酬</legend><p>本文</fieldset>", "期間"},
             Case{"<fieldset><legend align=RIGHT>報酬</legend>本文</fieldset>", "報酬"},
             Case{"<fieldset><legend align=center>報酬</legend>本文</fieldset>", "報酬"},
             Case{"<fieldset><legend style='float: left'>報酬</legend>本文</fieldset>", nullptr},
             Case{"<fieldset>本文</fieldset>", nullptr},
         }) {
        const bool hasGap = first != nullptr;
        const HtmlPage page = Plain(html);
        const std::vector<Rect> boxes = BoxesOf(page);
        // The edges across the top, and the sides.
        const float top = std::ranges::min(boxes | std::views::transform(&Rect::y));
        std::vector<Rect> across;
        std::ranges::copy_if(boxes, std::back_inserter(across),
                             [&](const Rect& box) { return box.y == top && box.width > box.height; });
        const auto side = std::ranges::find_if(boxes, [](const Rect& box) { return box.height > box.width; });
        ASSERT_NE(side, boxes.end()) << html;
        EXPECT_EQ(side->y, top) << html << ": the sides from the top edge down";
        const Rect body = ItemOf(page, "本文").place;
        EXPECT_GT(body.y, top) << html;
        if (!hasGap) {
            ASSERT_EQ(across.size(), 1u) << html;
            EXPECT_EQ(across[0].x, side->x) << html;
            continue;
        }
        // The caption over the gap in the edge, the edge through its middle and the text below it.
        const Rect caption = ItemOf(page, "報酬").place;
        ASSERT_EQ(across.size(), 2u) << html;
        // Set as its `align` says: the room on each side of the gap.
        const float before = across[0].width;
        const float after = across[1].width;
        if (Strings::Contains(html, "RIGHT"))
            EXPECT_LT(after, 20) << html;
        else if (Strings::Contains(html, "center"))
            EXPECT_NEAR(before, after, 2) << html;
        else
            EXPECT_LT(before, 20) << html;
        EXPECT_EQ(across[0].x, 2) << html << ": the group's margin";
        EXPECT_LT(across[0].Max().x, ItemOf(page, first).place.x) << html;
        EXPECT_GT(across[1].x, caption.Max().x) << html;
        EXPECT_EQ(across[1].Max().x, 398) << html;
        EXPECT_NEAR(top + across[0].height / 2, caption.Center().y, 2) << html;
        EXPECT_GE(body.y, caption.Max().y) << html;
        EXPECT_EQ(caption.y, 4) << html << ": the caption's line at the frame's outer edge";
    }
}

TEST(HtmlPage, ATablesFrameAndRulesDrawTheSidesAndLinesThatTheySay) {
    // Which sides of a table of two rows and two columns are framed (top, bottom, left, right), and whether lines lie
    // between its rows and between its columns.
    const auto drawn = [](const std::string& attributes) {
        const HtmlPage page = Plain(fmt::format("<table {}><tr><td>あ<td>い<tr><td>う<td>え</table>", attributes));
        const std::vector<Rect> boxes = BoxesOf(page);
        std::string sides;
        if (boxes.empty())
            return sides;
        const Rect text = ItemOf(page, "あ").place;
        const Rect last = ItemOf(page, "え").place;
        const float left = std::ranges::min(boxes | std::views::transform(&Rect::x));
        const float top = std::ranges::min(boxes | std::views::transform(&Rect::y));
        const float right =
            std::ranges::max(boxes | std::views::transform([](const Rect& box) { return box.Max().x; }));
        const float bottom =
            std::ranges::max(boxes | std::views::transform([](const Rect& box) { return box.Max().y; }));
        const auto any = [&](auto is) { return std::ranges::any_of(boxes, is); };
        const auto isAcross = [](const Rect& box) { return box.width > box.height; };
        sides += any([&](const Rect& box) { return isAcross(box) && box.y == top && box.y < text.y; }) ? "T" : "";
        sides += any([&](const Rect& box) { return isAcross(box) && box.Max().y == bottom && box.y > last.Max().y; })
                     ? "B"
                     : "";
        sides += any([&](const Rect& box) { return !isAcross(box) && box.x == left && box.x < text.x; }) ? "L" : "";
        sides += any([&](const Rect& box) { return !isAcross(box) && box.Max().x == right && box.x > last.Max().x; })
                     ? "R"
                     : "";
        sides += "/";
        sides += any([&](const Rect& box) { return isAcross(box) && box.y > text.Max().y && box.Max().y < last.y; })
                     ? "-"
                     : "";
        sides += any([&](const Rect& box) { return !isAcross(box) && box.x > text.Max().x && box.Max().x < last.x; })
                     ? "|"
                     : "";
        return sides;
    };
    struct Case {
        const char* attributes;
        const char* sides;
    };
    for (const auto& [attributes, sides] : {
             Case{"border=1", "TBLR/-|"},
             Case{"frame=void", ""},
             Case{"frame=above", "T/"},
             Case{"frame=below", "B/"},
             Case{"frame=HSIDES", "TB/"},
             Case{"frame=vsides", "LR/"},
             Case{"frame=lhs", "L/"},
             Case{"frame=rhs", "R/"},
             Case{"frame=box", "TBLR/"},
             Case{"frame=border", "TBLR/"},
             Case{"border=2 frame=void rules=all", "/-|"},
             Case{"rules=all", "/-|"},
             Case{"rules=rows", "/-"},
             Case{"rules=cols", "/|"},
             Case{"rules=none", ""},
             Case{"border=1 rules=none", "TBLR/"},
             Case{"border=1 rules=ROWS", "TBLR/-"},
             Case{"frame=hsides rules=cols", "TB/|"},
         }) {
        EXPECT_EQ(drawn(attributes), sides) << attributes;
    }
    // Between groups of rows alone.
    const HtmlPage groups = Plain("<table rules=groups><thead><tr><td>あ<td>い</thead><tbody><tr><td>う<td>え<tr>"
                                  "<td>お<td>か</table>");
    const auto lineBetween = [&](std::string_view above, std::string_view below) {
        return std::ranges::any_of(BoxesOf(groups), [&](const Rect& box) {
            return box.width > box.height && box.y >= ItemOf(groups, above).place.Max().y &&
                   box.Max().y <= ItemOf(groups, below).place.y;
        });
    };
    EXPECT_TRUE(lineBetween("い", "え"));
    EXPECT_FALSE(lineBetween("え", "か"));
}

/// The lines of a page as they are drawn: its runs of text on each, from the top, each line's from the left.
std::vector<PageLine> DrawnLines(const HtmlPage& page) {
    std::vector<std::vector<const HtmlPage::Item*>> rows;
    for (const HtmlPage::Item& item : page.Items()) {
        if (item.text.empty())
            continue;
        const float middle = item.place.y + item.place.height / 2;
        const auto row = std::ranges::find_if(rows, [&](const auto& items) {
            return middle > items.front()->place.y && middle < items.front()->place.Max().y;
        });
        if (row == rows.end())
            rows.push_back({&item});
        else
            row->push_back(&item);
    }
    std::ranges::sort(rows, {}, [](const auto& items) { return items.front()->place.y; });
    std::vector<PageLine> lines;
    for (auto& items : rows) {
        std::ranges::stable_sort(items, {}, [](const HtmlPage::Item* item) { return item->place.x; });
        PageLine& line = lines.emplace_back(PageLine{U"", items.front()->place});
        for (const HtmlPage::Item* item : items) {
            line.text += Utf8::Decode(item->text);
            line.place.width = std::max(line.place.width, item->place.Max().x - line.place.x);
        }
    }
    return lines;
}

std::string DrawnText(const std::vector<PageLine>& lines) {
    std::vector<std::string> texts;
    for (const PageLine& line : lines)
        texts.push_back(Utf8::Encode(line.text));
    return Strings::Join(texts, "|");
}

TEST(HtmlPage, AMarqueeStandsStillInItsLineAndWhatAPaneThatRunsAndPlaysNothingShowsIsShown) {
    // A still marquee is an inline block of its text, or of its size, in its colour, beside the text after it.
    const HtmlPage marquees = Plain("<marquee>お知らせ</marquee>続き<p><marquee width=100 height=40 bgcolor=red "
                                    "hspace=5 behavior=alternate>新</marquee>次");
    EXPECT_EQ(ItemOf(marquees, "お知らせ").place.x, 0);
    EXPECT_NEAR(ItemOf(marquees, "続き").place.y, ItemOf(marquees, "お知らせ").place.y, 4) << "on one line";
    EXPECT_EQ(ItemOf(marquees, "続き").place.x, ItemOf(marquees, "お知らせ").place.Max().x);
    EXPECT_EQ(ItemOf(marquees, "新").place.x, 5);
    EXPECT_EQ(ItemOf(marquees, "次").place.x, 110);
    const std::vector<Rect> boxes = BoxesOf(marquees);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Vector2(boxes[0].width, boxes[0].height), Vector2(100, 40));
    // Its text stays on one line however long, hidden past its box, the line's width or its own.
    struct Still {
        std::string html;
        const char* text;
    };
    for (const auto& [html, text] : {
             Still{"<marquee>" + Repeated("お知らせ", 30) + "</marquee>", nullptr},
             Still{"<marquee width=100>あいうえおかきくけこ</marquee>", "あいうえお"},
             Still{"<marquee width=100>abc defghijklmn</marquee>", "abc"},
             // One that runs from right to left begins at its right.
             Still{"<div dir=rtl><marquee width=100>あいうえおかきくけこ。</marquee></div>", "かきくけこ"},
             Still{"<div style='width: 100px'><marquee>あいうえおかきくけこ</marquee>後</div>", "あいうえお後"},
         }) {
        const HtmlPage page = Plain(html);
        const std::vector<PageLine> lines = DrawnLines(page);
        ASSERT_FALSE(lines.empty()) << html;
        EXPECT_EQ(lines.size(), text && std::string_view(text).ends_with("後") ? 2u : 1u) << html;
        if (text)
            EXPECT_EQ(Utf8::Encode(InkedText(page)), text) << html;
        for (const HtmlPage::Item& item : page.Items())
            EXPECT_LE(item.place.Max().x, 400) << html;
    }
    // What a page shows where a script, a video, a sound or a plug-in would be: the text for a browser that runs no
    // script, and the text that a canvas or an object holds; none of what a video or a sound holds.
    struct Shown {
        const char* html;
        const char* text;
    };
    for (const auto& [html, text] : {
             Shown{"<noscript>スクリプトなしで</noscript>読めます", "スクリプトなしで読めます"},
             Shown{"<canvas width=50 height=50>図の説明</canvas>", "図の説明"},
             Shown{"<object data=a.swf><param name=x value=y>代わりの文</object>", "代わりの文"},
             Shown{"<video src=a.mp4>動画に対応していません</video>後", "後"},
             Shown{"<video controls><source src=a.mp4><track src=a.vtt>字幕</video>後", "後"},
             Shown{"<audio src=a.mp3>音声に対応していません</audio>後", "後"},
             Shown{"<audio controls src=a.mp3>音声</audio>後", "後"},
             Shown{"前<embed src=a.swf>後", "前後"},
         }) {
        EXPECT_EQ(Utf8::Encode(InkedText(Plain(html))), text) << html;
    }
    // A video is an empty box of its size, 300 by 150 by default, and a sound takes no room.
    struct Placed {
        const char* html;
        Vector2 after;
    };
    for (const auto& [html, after] : {
             Placed{"<video>字</video>後", {300, 130}},
             Placed{"<video width=80 height=40>字</video>後", {80, 20}},
             Placed{"<audio controls>字</audio>後", {0, 4}},
         }) {
        const Rect at = ItemOf(Plain(html), "後").place;
        EXPECT_EQ(Vector2(at.x, at.y), after) << html;
    }
}

TEST(HtmlPage, TheRenderingRulesOfHeadingsTablesAndPicturesApply) {
    // The smaller headings, and their margins.
    const HtmlPage headings = Plain("<h4>四</h4><h5>五</h5><h6>六</h6>");
    EXPECT_EQ(ItemOf(headings, "四").fontSize, 20);
    EXPECT_EQ(ItemOf(headings, "五").fontSize, 17);
    EXPECT_EQ(ItemOf(headings, "六").fontSize, 13);
    EXPECT_GE(ItemOf(headings, "六").place.y - ItemOf(headings, "五").place.Max().y, 0.7f * 17);
    // An abbreviation with a title is underlined with dots in its text's colour; one without is not.
    const HtmlPage abbreviations = Plain("<abbr title='限定'>SSR</abbr> <acronym title=x>UR</acronym> <abbr>LR</abbr>");
    const auto dotsUnder = [&](std::string_view text) {
        const Rect word = ItemOf(abbreviations, text).place;
        return std::ranges::count_if(abbreviations.Items(), [&](const HtmlPage::Item& item) {
            return item.text.empty() && item.place.width == 1 && item.place.height == 1 &&
                   item.place.y == word.Max().y - 1 && item.place.x >= word.x && item.place.x < word.Max().x;
        });
    };
    EXPECT_EQ(dotsUnder("SSR"), static_cast<long>(std::ceil(ItemOf(abbreviations, "SSR").place.width / 2)));
    EXPECT_GT(dotsUnder("UR"), 0);
    EXPECT_EQ(dotsUnder("LR"), 0);
    EXPECT_EQ(std::ranges::count_if(abbreviations.Items(), [](const auto& item) { return item.text.empty(); }),
              dotsUnder("SSR") + dotsUnder("UR"));
    // A column's width from its `col` or its group, where no cell gives one; a caption's place and side.
    struct Table {
        const char* html;
        const char* text;
        Rect place;
    };
    for (const auto& [html, text, place] : {
             Table{"<table cellspacing=0><col width=200><tr><td>あ<td>い</table>", "い", {204, 8, 20, 25}},
             Table{"<table cellspacing=0><colgroup width=100 span=2></colgroup><tr><td>あ<td>い<td>う</table>",
                   "う",
                   {204, 8, 20, 25}},
             Table{"<table cellspacing=0><colgroup width=100><col><col width=50></colgroup><tr><td>あ<td>い<td>う"
                   "</table>",
                   "う",
                   {154, 8, 20, 25}},
             Table{"<table cellspacing=0><col span=2 width=60><tr><td>あ<td>い<td>う</table>", "う", {124, 8, 20, 25}},
             Table{"<table cellspacing=0><col width=200><tr><td width=20>あ<td>い</table>", "い", {32, 8, 20, 25}},
             Table{"<table cellspacing=0 width=200><caption>題</caption><tr><td>あ</table>", "題", {90, 4, 20, 25}},
             Table{"<table cellspacing=0 width=200><caption align=LEFT>題</caption><tr><td>あ</table>",
                   "題",
                   {0, 4, 20, 25}},
             Table{"<table cellspacing=0 width=200><caption align=right>題</caption><tr><td>あ</table>",
                   "題",
                   {180, 4, 20, 25}},
             Table{"<table cellspacing=0 width=200><caption align=bottom>題</caption><tr><td>あ</table>",
                   "題",
                   {90, 44, 20, 25}},
             Table{"<table cellspacing=0 width=200><caption align=bottom>題</caption><tr><td>あ</table>",
                   "あ",
                   {4, 8, 20, 25}},
             Table{"<style>caption { caption-side: bottom }</style><table cellspacing=0 width=200><caption>題"
                   "</caption><tr><td>あ</table>",
                   "題",
                   {90, 44, 20, 25}},
             Table{"<table cellspacing=0 width=200><caption align=bottom>下</caption><caption>上</caption><tr><td>あ"
                   "</table>",
                   "あ",
                   {4, 40, 20, 25}},
             Table{"<table cellspacing=0 width=200><caption align=bottom>下</caption><caption>上</caption><tr><td>あ"
                   "</table>",
                   "下",
                   {90, 76, 20, 25}},
             Table{"<table cellspacing=0 width=200><tr align=right><td>あ</table>", "あ", {176, 8, 20, 25}},
             Table{"<table cellspacing=0 width=200><tbody align=center><tr><td>あ</table>", "あ", {90, 8, 20, 25}},
             // A table's `align=center` in the middle in either direction, however it is written.
             Table{"<table cellspacing=0 width=200 align=CENTER><tr><td>あ</table>", "あ", {104, 8, 20, 25}},
             Table{"<div dir=rtl><table cellspacing=0 width=200 align=Center><tr><td>あ</table></div>",
                   "あ",
                   {276, 8, 20, 25}},
             // One inside a block aligned to the left lies at its left, as at its right in one aligned right, in
             // either direction.
             Table{"<div dir=rtl align=left><table cellspacing=0 width=200><tr><td>あ</table></div>",
                   "あ",
                   {4, 8, 20, 25}},
             Table{"<div dir=rtl align=right><table cellspacing=0 width=200><tr><td>あ</table></div>",
                   "あ",
                   {376, 8, 20, 25}},
         }) {
        const Rect at = ItemOf(Plain(html), text).place;
        EXPECT_EQ(at, place) << html << ": " << at.x << ", " << at.y << ", " << at.width << ", " << at.height;
    }
    // A bottom caption lies outside the table's frame.
    const HtmlPage framed = Plain("<table border=1 cellspacing=0 width=200><caption align=bottom>題</caption><tr><td>あ"
                                  "</table>");
    const float frameBottom =
        std::ranges::max(framed.Items() | std::views::filter([](const auto& item) { return item.text.empty(); }) |
                         std::views::transform([](const auto& item) { return item.place.Max().y; }));
    EXPECT_LE(frameBottom, ItemOf(framed, "題").place.y);
    // A picture's `border` frames it in its text's colour, a linked picture's in its link's.
    struct Framed {
        const char* html;
        float width;
        Color color;
    };
    for (const auto& [html, width, color] : {
             Framed{"<img width=30 height=30 border=2>", 2, Color::FromBytes(0, 0, 0)},
             Framed{"<font color=red><img width=30 height=30 border=1></font>", 1, Color::FromBytes(255, 0, 0)},
             Framed{"<a href=x><img width=30 height=30 border=3></a>", 3, Color::FromBytes(0x1a, 0x5f, 0xb4)},
             Framed{"<img width=30 height=30 border=3 style='border-color: lime'>", 3, Color::FromBytes(0, 255, 0)},
             Framed{"<img width=30 height=30 border=0>", 0, {}},
             Framed{"<img width=30 height=30 border=x>", 0, {}},
             Framed{"<img width=30 height=30>", 0, {}},
         }) {
        const HtmlPage page = Plain(html);
        const auto edge = std::ranges::find_if(page.Items(), [](const HtmlPage::Item& item) {
            return item.text.empty() && item.place.width > item.place.height;
        });
        if (width == 0) {
            EXPECT_EQ(edge, page.Items().end()) << html;
            continue;
        }
        ASSERT_NE(edge, page.Items().end()) << html;
        EXPECT_EQ(edge->place, Rect(0, 0, 30 + 2 * width, width)) << html;
        EXPECT_EQ(edge->color, color) << html;
    }
    // The body's margins as its old attributes give them: its text 4 px into a line of 24 px text.
    struct Margins {
        const char* attributes;
        Vector2 text;
    };
    for (const auto& [attributes, text] : {
             Margins{"", {16, 20}},
             Margins{"topmargin=0 leftmargin=5", {5, 4}},
             Margins{"marginwidth=7 marginheight=3 leftmargin=0 topmargin=0", {7, 7}},
             Margins{"marginwidth=x", {16, 20}},
             Margins{"leftmargin=0 style='margin-left: 9px'", {9, 20}},
         }) {
        const HtmlPage page(fmt::format("<body {}>あ", attributes), {400, 600}, NO_SOURCES);
        EXPECT_EQ(Vector2(ItemOf(page, "あ").place.x, ItemOf(page, "あ").place.y), text) << attributes;
    }
    // A picture behind the body, a table, a group of rows or a row, as behind a cell, asked for by its reference
    // whatever that holds; a group's colour behind its rows.
    struct Behind {
        const char* html;
        const char* asked;
    };
    for (const auto& [html, asked] : {
             Behind{"<body background=b.png>あ", "b.png"},
             Behind{"<table background=t.png><tr><td>あ</table>", "t.png"},
             Behind{"<table><tbody background=g.png><tr><td>あ</table>", "g.png"},
             Behind{"<table><tr background=r.png><td>あ</table>", "r.png"},
             Behind{"<table><tr><td background=c.png>あ</table>", "c.png"},
             Behind{R"(<body background='a b"(1).png'>あ)", "a%20b%22%281%29.png"},
             Behind{"<table><tbody background=g.png><tr background=r.png><td>あ</table>", "r.png"},
             Behind{"<body background=''>あ", ""},
             Behind{"<body background=' \tb\n.png\r\n'>あ", "b.png"},
             Behind{"<body background=' '>あ", ""},
             Behind{"<style>body { background-image: url(s.png) }</style><body background=b.png>あ", "s.png"},
         }) {
        std::set<std::string> references;
        const HtmlPage page(std::string("<body style='margin: 0'>") + html, {400, 600},
                            {.picture =
                                 [&](const std::string& reference) {
                                     references.insert(reference);
                                     return Ref<Texture>();
                                 },
                             .styleSheet = [](const std::string&) { return std::string(); }});
        EXPECT_EQ(Strings::Join({references.begin(), references.end()}, ","), asked) << html;
    }
    const HtmlPage group = Plain("<table><tbody bgcolor=red><tr><td>あ<tr bgcolor=lime><td>い</table>");
    std::vector<std::pair<Color, Rect>> behind;
    for (const HtmlPage::Item& item : group.Items()) {
        if (item.text.empty())
            behind.emplace_back(item.color, item.place);
    }
    EXPECT_THAT(behind, testing::UnorderedElementsAre(testing::Pair(Color::FromBytes(255, 0, 0), Rect(2, 2, 28, 40)),
                                                      testing::Pair(Color::FromBytes(0, 255, 0), Rect(2, 44, 28, 40))));
    // A frame for another page is an empty box of its size in a 2 px frame, what the page writes in it no text of
    // the page's.
    for (const auto& [html, size] : {std::pair{"<iframe>x</iframe>あ", Vector2(304, 154)},
                                     {"<iframe width=100 height=60>x</iframe>あ", Vector2(104, 64)},
                                     {"<iframe width=x height=60>x<b>y</b></iframe>あ", Vector2(304, 64)}}) {
        const HtmlPage page = Plain(html);
        EXPECT_EQ(InkedText(page), U"あ") << html;
        EXPECT_EQ(ItemOf(page, "あ").place.x, size.x) << html;
        Vector2 frame;
        for (const HtmlPage::Item& item : page.Items()) {
            if (item.text.empty())
                frame = {std::max(frame.x, item.place.Max().x), std::max(frame.y, item.place.Max().y)};
        }
        EXPECT_EQ(frame, size) << html;
    }
    // One whose `frameborder` is nought or `no` is drawn without its frame, as browsers draw it.
    for (const char* html : {"<iframe frameborder=0 width=100 height=60></iframe>あ",
                             "<iframe frameborder=No width=100 height=60></iframe>あ"}) {
        const HtmlPage page = Plain(html);
        EXPECT_EQ(ItemOf(page, "あ").place.x, 100) << html;
        EXPECT_THAT(BoxesOf(page), testing::IsEmpty()) << html;
    }
    // An indent past any page's width is held to 10,000 px, or 1,000 % of the line, and its text drawn there; one
    // that far to the left of the page leaves its text out of it, as browsers hide it there.
    for (const auto& [indent, x] :
         std::initializer_list<std::pair<const char*, std::optional<float>>>{{"99999999999px", 10000},
                                                                             {"99999999em", 10000},
                                                                             {"99999999vw", 10000},
                                                                             {"9999999999%", 4000},
                                                                             {"9000px", 9000},
                                                                             {"20em", 400},
                                                                             {"-20px", -20},
                                                                             {"-99999999999px", std::nullopt}}) {
        const HtmlPage::Item drawn = ItemOf(Plain(fmt::format("<p style='text-indent: {}'>あ", indent)), "あ");
        EXPECT_EQ(drawn.text.empty() ? std::nullopt : std::optional(drawn.place.x), x) << indent;
    }
}

} // namespace

/// A page of text 20 px high whose pictures are `ok.png`, of 16 x 8, `refused.png`, which will never come, and any
/// other, on its way.
HtmlPage WithPictures(const std::string& body) {
    static const Ref<Texture> OK = MakeRef<Texture>(16, 8);
    return HtmlPage(R"(<body style="margin: 0; font-size: 20px">)" + body, {400, 600},
                    {.picture = [](const std::string& reference) { return reference == "ok.png" ? OK : nullptr; },
                     .styleSheet = [](const std::string&) { return std::string(); },
                     .isRefused = [](const std::string& reference) { return reference == "refused.png"; }});
}

TEST(HtmlPage, APictureThatCannotBeShownShowsItsTextAndOneOnItsWayKeepsItsBox) {
    struct Case {
        const char* html;
        const char* text;
        /// Where the text after the picture begins.
        float after;
    };
    for (const auto& [html, text, after] : {
             // In the page's text, one run with the text around it, where lines may break inside it as in any other.
             Case{"前<img src=refused.png alt='代わり の文'>後", "前代わりの文後", 0},
             Case{"<img alt='代わり'>後", "代わり後", 0},
             Case{"<img src=' ' alt='代わり'>後", "代わり後", 0},
             // In a box of its given size.
             Case{"<img src=refused.png alt='代わり' width=80 height=30>後", "代わり後", 80},
             Case{"<img src=refused.png alt='代わり' height=30>後", "代わり後", 60},
             Case{"<img src=refused.png alt='代わり' style='width: 80px'>後", "代わり後", 80},
             // Nothing where it has no text, or is on its way or shown.
             Case{"<img src=refused.png>後", "後", 0},
             Case{"<img src=coming.png alt='代わり' width=50 height=30>後", "後", 50},
             Case{"<img src=ok.png alt='代わり'>後", "後", 16},
         }) {
        const HtmlPage page = WithPictures(html);
        EXPECT_EQ(Utf8::Encode(InkedText(page)), text) << html;
        if (after > 0)
            EXPECT_EQ(ItemOf(page, "後").place.x, after) << html;
    }
    // A long text breaks over lines as text does.
    const HtmlPage lines = WithPictures("<div style='width: 100px'><img src=refused.png alt='あいうえおかきくけこ'>");
    ASSERT_EQ(PageLines(lines).size(), 2u);
    EXPECT_EQ(PageLines(lines)[0].text, U"あいうえお");
}

TEST(HtmlPage, ABarOfProgressAndAGaugeAreDrawnFilledAsFarAsTheirValueWithoutTheirText) {
    constexpr Color PROGRESS = Color::FromBytes(0x1a, 0x5f, 0xb4);
    constexpr Color GOOD = Color::FromBytes(0x10, 0x7c, 0x10);
    constexpr Color FAIR = Color::FromBytes(0xe5, 0xa5, 0x0a);
    constexpr Color POOR = Color::FromBytes(0xc0, 0x1c, 0x28);
    struct Case {
        const char* html;
        float track;
        float fill;
        Color color = PROGRESS;
    };
    for (const auto& [html, track, fill, color] : {
             Case{"<progress value=0.25>25%", 200, 50},
             Case{"<progress value=' 3' max=4>", 200, 150},
             Case{"<progress value=.5 max=-1>", 200, 100},
             Case{"<progress value=7 max=5>", 200, 200},
             Case{"<progress value=-2>", 200, 0},
             Case{"<progress>", 200, 0},
             Case{"<progress value=half>", 200, 0},
             Case{"<progress value=1e999>", 200, 0},
             Case{"<progress value=5e-1kg>", 200, 100},
             Case{"<meter value=0.5>半分", 100, 50, GOOD},
             Case{"<meter min=10 max=20 value=12>", 100, 20, GOOD},
             Case{"<meter min=10 max=5 value=12>", 100, 0, GOOD},
             Case{"<meter min=+-1 value=0>", 100, 0, GOOD},
             Case{"<meter min=-1e308 max=1e308 value=1e308>", 100, 100, GOOD},
             Case{"<meter low=0.3 high=0.7 value=0.9>", 100, 90, FAIR},
             Case{"<meter low=0.3 high=0.7 optimum=0.9 value=0.5>", 100, 50, FAIR},
             Case{"<meter low=0.3 high=0.7 optimum=0.9 value=0.2>", 100, 20, POOR},
             Case{"<meter low=0.3 high=0.7 optimum=0.1 value=0.2>", 100, 20, GOOD},
             Case{"<meter low=0.3 high=0.7 optimum=0.1 value=0.8>", 100, 80, POOR},
             Case{"<meter style='width: 40px' value=0.5>", 40, 20, GOOD},
         }) {
        // Closed, as what follows an open one is its text.
        const bool isBar = std::string_view(html).starts_with("<progress");
        const HtmlPage page = Plain(std::string(html) + (isBar ? "</progress>" : "</meter>") + "後");
        EXPECT_EQ(Utf8::Encode(InkedText(page)), "後") << html;
        EXPECT_EQ(ItemOf(page, "後").place.x, track) << html;
        std::vector<HtmlPage::Item> boxes;
        for (const HtmlPage::Item& item : page.Items()) {
            if (item.text.empty())
                boxes.push_back(item);
        }
        ASSERT_EQ(boxes.size(), fill > 0 ? 2u : 1u) << html;
        EXPECT_EQ(Vector2(boxes[0].place.width, boxes[0].place.height), Vector2(track, 20)) << html;
        if (fill > 0) {
            EXPECT_EQ(boxes[1].place, (Rect{0, boxes[0].place.y, fill, 20})) << html;
            EXPECT_EQ(boxes[1].color, color) << html;
        }
    }
}

TEST(HtmlPage, AButtonIsABoxAroundItsTextAndAVideoShowsItsPosterInItsBox) {
    const HtmlPage button = Plain("<button>押す</button>後");
    const Rect label = ItemOf(button, "押す").place;
    EXPECT_EQ(label.x, 8) << "inside its frame and padding";
    EXPECT_EQ(ItemOf(button, "後").place.x, label.Max().x + 8);
    const std::vector<Rect> boxes = BoxesOf(button);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].x, 0);
    EXPECT_EQ(boxes[0].width, label.width + 16) << "its face, as wide as its text and padding and frame";
    // A poster as large as fits, in the middle of the box; none where it is not given.
    struct Case {
        const char* html;
        std::optional<Rect> place;
    };
    for (const auto& [html, place] : {
             Case{"<video poster=ok.png width=64 height=64></video>", Rect{0, 16, 64, 32}},
             Case{"<video poster=ok.png width=100 height=40></video>", Rect{10, 0, 80, 40}},
             Case{"<video poster=ok.png></video>", Rect{0, 0, 300, 150}},
             Case{"<video poster=coming.png></video>", std::nullopt},
             Case{"<video></video>", std::nullopt},
         }) {
        const HtmlPage page = WithPictures(html);
        const auto picture =
            std::ranges::find_if(page.Items(), [](const HtmlPage::Item& item) { return item.picture != nullptr; });
        ASSERT_EQ(picture != page.Items().end(), place.has_value()) << html;
        if (place)
            EXPECT_EQ(picture->place, *place) << html;
    }
}

TEST(HtmlPage, ARightToLeftOverrideIsDrawnFromItsEndBackToItsStart) {
    struct Case {
        const char* html;
        /// Its lines, each ended by `|`.
        const char32_t* lines;
    };
    for (const auto& [html, lines] : {
             Case{"前<bdo dir=rtl>abc いろ</bdo>後", U"前ろい cba後|"},
             Case{"<bdo dir=RTL>a<b>bc</b>d</bdo>", U"dcba|"},
             // An attribute's keyword with spaces around it is no keyword.
             Case{"<bdo dir=' rtl '>abc</bdo>", U"abc|"},
             Case{"<bdo dir=rtl>ab<bdo dir=ltr>cd</bdo>e<bdo dir=rtl>fg</bdo></bdo>", U"gfecdba|"},
             Case{"<bdo dir=rtl>ab<span>c<bdo dir=rtl>de</bdo></span></bdo>", U"edcba|"},
             Case{"<bdo dir=ltr>abc</bdo>", U"abc|"},
             Case{"<bdo>abc</bdo>", U"abc|"},
             // One without a direction of its own takes that of what it lies in.
             Case{"<bdo dir=rtl>ab<bdo>cd</bdo></bdo>", U"dcba|"},
             Case{"<div dir=rtl><bdo>abc</bdo></div>", U"cba|"},
             // What isolates its text keeps its order, and is moved whole.
             Case{"<bdo dir=rtl>ab<span dir=ltr>cd</span><bdi>ef</bdi></bdo>", U"efcdba|"},
             Case{"<bdo dir=rtl>ab<button>cd</button></bdo>", U"cdba|"},
             // Brackets in their mirror images, and each character whole with its marks.
             Case{"<bdo dir=rtl>「推し」(1)</bdo>", U"(1)「し推」|"},
             Case{"<bdo dir=rtl>か\u3099き葛\U000E0100</bdo>", U"葛\U000E0100きか\u3099|"},
             Case{"<bdo dir=rtl><img alt='か\u3099き'></bdo>", U"きか\u3099|"},
             // A quotation's marks, reversed with its text.
             Case{"<bdo dir=rtl><q>ab</q><q lang=en>cd</q></bdo>", U"”dc“「ba」|"},
             // Lines keep their order; a block inside is a paragraph of its own, which the override leaves.
             Case{"<bdo dir=rtl>ab<br>cd</bdo>", U"ba|dc|"},
             Case{"<bdo dir=rtl>ab<div>cd</div>ef</bdo>", U"ba|cd|fe|"},
             Case{"<bdo dir=rtl><b>ab<br>cd</b>ef</bdo>", U"ba|fedc|"},
             // Each line of one that breaks by its width reversed as it breaks, its first words on its first line.
             Case{"<div style='width: 100px'><bdo dir=rtl>ab cd ef gh ij kl</bdo></div>", U"fe dc ba|lk ji hg|"},
             Case{"<div style='width: 100px'>12 <bdo dir=rtl>ab cd <b>ef</b> gh</bdo></div>", U"12 dc ba|hg fe|"},
             // A style that overrides, on an inline element and on a block, and one whose direction is left to right.
             Case{"<span style='unicode-bidi: bidi-override; direction: rtl'>a(b</span>c", U"b)ac|"},
             Case{"<p style='unicode-bidi: isolate-override' dir=rtl>ab<br>cd</p>", U"ba|dc|"},
             Case{"<bdo dir=rtl style='display: block'>ab<span>cd</span></bdo>", U"dcba|"},
             Case{"<p dir=rtl><span style='unicode-bidi: bidi-override; direction: ltr'>שלום</span></p>", U"שלום|"},
         }) {
        std::u32string drawn;
        for (const PageLine& line : DrawnLines(Plain(html)))
            drawn += line.text + U"|";
        EXPECT_EQ(Utf8::Encode(drawn), Utf8::Encode(lines)) << html;
    }
    // A block's lines that an override fills start at the right of a right-to-left one.
    for (const PageLine& line : DrawnLines(Plain("<div style='width: 100px'><bdo dir=rtl style='display: block'>ab "
                                                 "cd ef gh ij kl</bdo></div>")))
        EXPECT_EQ(line.place.Max().x, 100) << Utf8::Encode(line.text);
    // A tap on a word of a reversed line finds its link.
    HtmlPage linked = Plain("<div style='width: 100px'><bdo dir=rtl><a href=first>ab</a> cd ef <a href=last>gh</a> "
                            "ij</bdo></div>");
    EXPECT_EQ(linked.LinkAt({ItemOf(linked, "ba").place.Center()}), "first");
    EXPECT_EQ(linked.LinkAt({ItemOf(linked, "hg").place.Center()}), "last");
    EXPECT_LT(ItemOf(linked, "ba").place.y, ItemOf(linked, "hg").place.y) << "the first words on the first line";
}

TEST(HtmlPage, IsolatesGoOnPastABreakInsideThemAndThoseSideBySideAreEachOrderedAlone) {
    for (const auto& [html, lines] : {
             // The algorithm ends every isolate at a paragraph's end; browsers carry an element's on to its next line.
             std::pair{"<p><span dir=rtl>abc<br>def שלום</span> ghi</p>", "abc|םולש def ghi"},
             std::pair{"<p dir=rtl><span dir=ltr>שלום<br>abc אבג</span> def</p>", "םולש|def abc גבא"},
             // Their edges part two isolates with nothing between them.
             std::pair{"<p dir=rtl><span dir=ltr>ab</span><span dir=ltr>cd</span></p>", "cdab"},
             std::pair{"<p dir=rtl><bdi>ab</bdi><bdi>cd</bdi>שלום</p>", "םולשcdab"},
             std::pair{"<p>abc<span dir=rtl>אב</span><span dir=rtl>גד</span></p>", "abcבאדג"},
         }) {
        EXPECT_EQ(DrawnText(DrawnLines(Plain(html))), lines) << html;
    }
}

TEST(HtmlPage, AnInlineElementsDirectionOrdersItsTextOnlyWhereItEmbedsIsolatesOrOverridesIt) {
    for (const auto& [html, lines] : {
             // A direction alone leaves the text in the paragraph's runs, as in browsers.
             std::pair{"<p>x <span style='direction: rtl'>abc!</span> y</p>", "x abc! y"},
             std::pair{"<p>x <span style='direction: rtl; unicode-bidi: embed'>abc!</span> y</p>", "x !abc y"},
             std::pair{"<p>x <span style='direction: rtl; unicode-bidi: isolate'>abc!</span> y</p>", "x !abc y"},
             // Embeddings side by side run on into one another, where isolates are each alone.
             std::pair{"<p>abc<span style='direction: rtl; unicode-bidi: embed'>אב</span>"
                       "<span style='direction: rtl; unicode-bidi: embed'>גד</span></p>",
                       "abcדגבא"},
             std::pair{"<p dir=rtl>שלום <span style='unicode-bidi: plaintext'>abc!</span></p>", "abc! םולש"},
             // An `output` isolates its text, which an override around it does not reach.
             std::pair{"<p><bdo dir=rtl>ab<output>cd</output></bdo></p>", "cdba"},
         }) {
        EXPECT_EQ(DrawnText(DrawnLines(Plain(html))), lines) << html;
    }
}

TEST(HtmlPage, RightToLeftTextIsSetLineByLineByTheBidirectionalAlgorithm) {
    enum class Side { Left, Right };
    struct Case {
        const char* html;
        const char* lines;
        Side side;
    };
    for (const auto& [html, lines, side] : {
             // Japanese and Latin keep their order, set from the right; a mark at the paragraph's end goes to its
             // start, on the left.
             Case{"<p dir=rtl>お知らせ。</p>", "。お知らせ", Side::Right},
             Case{"<p dir=RTL>あいう abc</p>", "あいう abc", Side::Right},
             Case{"<p style='direction: rtl'>お知らせ！</p>", "！お知らせ", Side::Right},
             Case{"<div dir=rtl><p>お知らせ。</p></div>", "。お知らせ", Side::Right},
             Case{"<div dir=rtl><p dir=ltr>お知らせ。</p></div>", "お知らせ。", Side::Left},
             Case{"<div dir=rtl><p style='direction: ltr'>お知らせ。</p></div>", "お知らせ。", Side::Left},
             // Runs isolated in their own direction change places; right-to-left letters are read from the right,
             // each word drawn from its end, with its brackets mirrored.
             Case{"<p dir=rtl><span dir=ltr>abc</span> <span dir=ltr>def</span></p>", "def abc", Side::Right},
             Case{"<p dir=rtl>שלום abc</p>", "abc םולש", Side::Right},
             Case{"<p dir=rtl>(שלום)</p>", "(םולש)", Side::Right},
             Case{"<p>abc שלום עולם def</p>", "abc םלוע םולש def", Side::Left},
             Case{"<p>abc <span dir=rtl>שלום abc</span> def</p>", "abc abc םולש def", Side::Left},
             Case{"<p dir=rtl>שלום <bdi>abc!</bdi></p>", "abc! םולש", Side::Right},
             Case{"<p dir=rtl>שלום abc!</p>", "!abc םולש", Side::Right},
             // An override's text is drawn in its order, whatever its letters.
             Case{"<p><bdo dir=rtl>שלום abc</bdo></p>", "cba םולש", Side::Left},
             Case{"<p dir=rtl>abc <bdo dir=ltr>שלום!</bdo></p>", "שלום! abc", Side::Right},
             // A direction from the first strong letter.
             Case{"<p dir=auto>שלום abc</p>", "abc םולש", Side::Right},
             Case{"<p dir=auto>abc שלום</p>", "abc םולש", Side::Left},
             Case{"<p dir=auto>123 お知らせ。</p>", "123 お知らせ。", Side::Left},
             // The page's own alignment, and the start and end of a line by its direction.
             Case{"<p dir=rtl style='text-align: left'>お知らせ。</p>", "。お知らせ", Side::Left},
             Case{"<p dir=rtl align=left>お知らせ。</p>", "。お知らせ", Side::Left},
             Case{"<p style='text-align: end'>あ</p>", "あ", Side::Right},
             Case{"<p dir=rtl style='text-align: end'>あ</p>", "あ", Side::Left},
             Case{"<div dir=rtl style='text-align: start'><p dir=ltr>あ</p></div>", "あ", Side::Left},
         }) {
        const std::vector<PageLine> drawn = DrawnLines(Plain(html));
        EXPECT_EQ(DrawnText(drawn), lines) << html;
        ASSERT_EQ(drawn.size(), 1u) << html;
        if (side == Side::Left)
            EXPECT_EQ(drawn[0].place.x, 0) << html;
        else
            EXPECT_EQ(drawn[0].place.Max().x, 400) << html;
    }
    // Each line set in its order as it breaks: the first words of a paragraph on its first line, at the right.
    const std::vector<PageLine> wrapped = DrawnLines(Plain(
        "<div dir=rtl style='width: 100px'><span dir=ltr>ab</span> <span dir=ltr>cd</span> <span dir=ltr>ef</span> "
        "<span dir=ltr>gh</span> <span dir=ltr>ij</span> <span dir=ltr>kl</span></div>"));
    EXPECT_EQ(DrawnText(wrapped), "ef cd ab|kl ij gh");
    // A direction taken from the text is that of all the block's lines, from its first strong letter on.
    const std::vector<PageLine> automatic = DrawnLines(Plain("<div dir=auto>123<br>שלום<br>abc!</div>"));
    EXPECT_EQ(DrawnText(automatic), "123|םולש|!abc");
    for (const PageLine& line : automatic)
        EXPECT_EQ(line.place.Max().x, 400) << Utf8::Encode(line.text);
    // A word split where its letters' levels change still breaks as one.
    EXPECT_EQ(DrawnText(DrawnLines(Plain("<div dir=rtl style='width: 80px'>あいうえ。<br>か</div>"))),
              "あいう|。え|か");
    for (const PageLine& line : wrapped)
        EXPECT_EQ(line.place.Max().x, 100) << Utf8::Encode(line.text);
    // A tap finds the link where its word is drawn.
    HtmlPage linked = Plain("<p dir=rtl><a href=first>שלום</a> <a href=last>עולם</a></p>");
    EXPECT_EQ(linked.LinkAt({ItemOf(linked, "םולש").place.Center()}), "first");
    EXPECT_EQ(linked.LinkAt({ItemOf(linked, "םלוע").place.Center()}), "last");
    EXPECT_GT(ItemOf(linked, "םולש").place.x, ItemOf(linked, "םלוע").place.x);
}

TEST(HtmlPage, ARightToLeftListsMarkersLieAtItsRightAndATablesFirstColumnThere) {
    // A list's room for its markers at its right, each marker past its item's right edge and drawn as a right-to-left
    // line draws it, a space after a full stop; a shape as far past that edge as the library sets one before it.
    struct Marked {
        const char* html;
        const char* marker;
        float space;
    };
    for (const auto& [html, marker, space] : {
             Marked{"<ol dir=rtl><li>あ</ol>", ".1", 6},
             Marked{"<div dir=rtl><ol start=12><li>あ</ol></div>", ".12", 6},
             Marked{"<ol dir=rtl start=-3><li>あ</ol>", ".3-", 6},
             Marked{"<ol style='direction: rtl; list-style-type: cjk-decimal' start=11><li>あ</ol>", "、一一", 0},
         }) {
        const HtmlPage page = Plain(html);
        const HtmlPage::Item text = ItemOf(page, "あ");
        const HtmlPage::Item drawn = ItemOf(page, marker);
        ASSERT_EQ(drawn.text, marker) << html;
        EXPECT_EQ(text.place.Max().x, 370) << html;
        EXPECT_EQ(drawn.place.x, text.place.Max().x + space) << html;
    }
    // Inside its item, at the right of the first line, which starts there, its text after it; as a paragraph's
    // indent of its first line lies at its right.
    for (const auto& [html, marker, space] : {
             Marked{"<ol dir=rtl style='list-style-position: inside'><li>ね</ol>", ".1", 6},
             Marked{"<ol dir=rtl style='list-style: inside hiragana'><li style='text-indent: 10px'>ね</ol>", "、あ", 0},
         }) {
        const HtmlPage page = Plain(html);
        const HtmlPage::Item text = ItemOf(page, "ね");
        const HtmlPage::Item drawn = ItemOf(page, marker);
        ASSERT_EQ(drawn.text, marker) << html;
        EXPECT_EQ(drawn.place.Max().x, std::string_view(html).find("10px") == std::string_view::npos ? 370 : 360)
            << html;
        EXPECT_EQ(text.place.Max().x + space, drawn.place.x) << html;
    }
    EXPECT_EQ(DrawnText(DrawnLines(Plain("<p dir=rtl style='text-indent: 30px'>あ<br>い</p>"))), "あ|い");
    EXPECT_EQ(ItemOf(Plain("<p dir=rtl style='text-indent: 30px'>あ<br>い</p>"), "あ").place.Max().x, 370);
    EXPECT_EQ(ItemOf(Plain("<p dir=rtl style='text-indent: 30px'>あ<br>い</p>"), "い").place.Max().x, 400);
    const HtmlPage bulleted = Plain("<ul dir=rtl><li>あ<ul><li>い</ul></ul><ul><li>う</ul>"
                                    "<ul dir=rtl style='list-style-position: inside'><li>え</ul>");
    EXPECT_EQ(ItemOf(bulleted, "あ").place.Max().x, 370);
    EXPECT_EQ(ItemOf(bulleted, "い").place.Max().x, 340);
    // The library's box, 7 px a side at 20 px, begins 20 px before a left-to-right item's text, 30 px from the left;
    // mirrored, it ends 20 px past a right-to-left one's, 13 px of room between them. The shape's character lies
    // where it does in either box.
    std::vector<float> placed;
    for (const HtmlPage::Item& item : bulleted.Items()) {
        if (item.text == "●" || item.text == "○")
            placed.push_back(item.place.x);
    }
    ASSERT_EQ(placed.size(), 4u);
    const float inBox = placed[2] - (30 - 20);
    EXPECT_EQ(placed[0], 370 + 13 + inBox);
    EXPECT_EQ(placed[1], 340 + 13 + inBox);
    // Inside, at the right of the first line, whose text ends an em before the item's right edge.
    EXPECT_EQ(placed[3], 370 - 7 + inBox);
    EXPECT_EQ(ItemOf(bulleted, "え").place.Max().x, 350);
    // The page's own sides come first: a list that the page pads on its left keeps its room at its right, and one
    // that it pads on every side has what it says.
    EXPECT_EQ(ItemOf(Plain("<ol dir=rtl style='padding-left: 10px'><li>あ</ol>"), "あ").place.Max().x, 370);
    EXPECT_EQ(ItemOf(Plain("<ol dir=rtl style='padding: 0 5px'><li>あ</ol>"), "あ").place.Max().x, 395);
    EXPECT_EQ(ItemOf(Plain("<ol style='padding-inline-start: 50px'><li>あ</ol>"), "あ").place.x, 50);
    EXPECT_EQ(ItemOf(Plain("<ol dir=ltr style='padding-right: 7px'><li>あ</ol>"), "あ").place.x, 30);
    // A side that the page names by where its lines start or end (`margin-inline-start`, `padding-inline-end`) is
    // that side in either direction, and comes before the sides that the page's own sheet gives, as in browsers.
    struct Side {
        const char* html;
        float left;
        float right;
    };
    for (const auto& [html, left, right] : {
             Side{"<p style='margin-inline-start: 20px'>あ", 20, 40},
             Side{"<p dir=rtl style='margin-inline-start: 20px'>あ", 360, 380},
             Side{"<p dir=rtl style='margin-inline-end: 20px; text-align: end'>あ", 20, 40},
             Side{"<p style='padding-inline-end: 20px; text-align: end'>あ", 360, 380},
             Side{"<p dir=rtl style='padding-inline-start: 20px; padding-inline-end: 10px; text-align: end'>あ", 10,
                  30},
             // A negative padding is none that the page gives, as browsers drop it.
             Side{"<p style='padding-inline-start: -50px'>あ", 0, 20},
             Side{"<ol style='padding: 0; padding-inline-start: 50px'><li>あ</ol>", 50, 70},
             Side{"<ol dir=rtl style='padding: 0; padding-inline-start: 50px'><li>あ</ol>", 330, 350},
             Side{"<div dir=rtl><ul style='margin: 0; margin-inline-start: 100px; width: 100px'><li>あ</ul></div>", 250,
                  270},
             // A definition and a quotation take their room as a margin at their start, which the page's own
             // padding leaves and its margins replace.
             Side{"<dl><dd>あ</dl>", 30, 50},
             Side{"<dl dir=rtl><dd>あ</dl>", 350, 370},
             Side{"<style>dd { margin: 0 }</style><dl><dd>あ</dl>", 0, 20},
             Side{"<blockquote style='padding: 0 5px'>あ</blockquote>", 35, 55},
             Side{"<blockquote dir=rtl style='padding: 0 5px'>あ</blockquote>", 345, 365},
             Side{"<blockquote style='margin: 0'>あ</blockquote>", 0, 20},
             Side{"<blockquote dir=rtl style='margin-left: 0'>あ</blockquote>", 350, 370},
             Side{"<blockquote dir=rtl style='margin-inline-start: 10px'>あ</blockquote>", 370, 390},
         }) {
        const HtmlPage::Item text = ItemOf(Plain(html), "あ");
        EXPECT_EQ(text.place.x, left) << html;
        EXPECT_EQ(text.place.Max().x, right) << html;
    }
    // A right-to-left table sets its first column at its right, a cell that spans columns over those that it spans,
    // and lies at the right of what holds it, as a narrower block does, unless its margins place it.
    HtmlPage table = Plain("<div dir=rtl><table><tr><td>一<td><a href=second>二</a><td>三<tr><td colspan=2>"
                           "上<td>下</table><p style='width: 100px'>段落<p style='width: 100px; margin: 0 auto'>"
                           "中</div><table dir=rtl><tr><td>甲<td>乙</table>");
    EXPECT_EQ(DrawnText(DrawnLines(table)), "三二一|下上|段落|中|乙甲");
    EXPECT_EQ(ItemOf(table, "一").place.Max().x, 400 - 2 - 4);
    EXPECT_GT(ItemOf(table, "上").place.x, ItemOf(table, "三").place.Max().x);
    EXPECT_EQ(ItemOf(table, "上").place.Max().x, ItemOf(table, "一").place.Max().x);
    EXPECT_EQ(ItemOf(table, "段落").place.Max().x, 400);
    EXPECT_EQ(ItemOf(table, "中").place.Max().x, 250);
    EXPECT_LT(ItemOf(table, "乙").place.x, ItemOf(table, "甲").place.x);
    EXPECT_LT(ItemOf(table, "甲").place.Max().x, 200) << "a table in a left-to-right block stays at its left";
    EXPECT_EQ(table.LinkAt(ItemOf(table, "二").place.Center()), "second");
    // Such a block beside a float has its lines beside the float where it lies, below it where it has no room there,
    // as a left-to-right one at its left beside a float on that side.
    struct Drawn {
        const char* html;
        const char* text;
        Vector2 place;
    };
    for (const auto& [html, text, place] : {
             Drawn{"<div dir=rtl><div style='float: right; width: 100px'>浮</div><p style='width: 150px'>段</div>",
                   "段",
                   {280, 32}},
             Drawn{"<div dir=rtl><div style='float: right; width: 100px'>浮</div><ul style='width: 100px'><li>項"
                   "</ul></div>",
                   "項",
                   {280, 32}},
             Drawn{"<div dir=rtl><div style='float: right; width: 100px; height: 50px'>浮</div>"
                   "<p style='width: 100px; margin: 0'>段</div>",
                   "段",
                   {380, 54}},
             Drawn{"<div><div style='float: left; width: 100px; height: 50px'>浮</div>"
                   "<p style='width: 100px; margin: 0'>段</div>",
                   "段",
                   {0, 54}},
             Drawn{"<div dir=rtl><div style='float: left; width: 100px'>浮</div><p style='width: 150px'>段</div>",
                   "段",
                   {380, 32}},
             // The sides that an element inside a line names by its start or end, by its own direction: the room
             // is drawn between its text and the text on that side of it.
             Drawn{"<p>あ<span style='margin-inline-start: 20px'>い</span>う</p>", "いう", {40, 18}},
             Drawn{"<p dir=rtl>あ<span style='margin-inline-start: 20px'>い</span>う</p>", "う", {380, 18}},
             Drawn{"<p dir=rtl>あ<span style='margin-inline-start: 20px'>い</span>う</p>", "あい", {320, 18}},
             Drawn{"<p>あ<span style='padding-inline-end: 20px'>い</span>う</p>", "う", {60, 18}},
             Drawn{"<p dir=rtl>あ<span style='padding-inline-end: 20px'>い</span>う</p>", "いう", {360, 18}},
             Drawn{"<p>あ<span dir=rtl style='margin-inline-end: 20px'>い</span>う</p>", "いう", {40, 18}},
             Drawn{"<p dir=rtl>あ<b style='margin-inline-start: 1em'>い</b>う</p>", "い", {340, 18}},
         }) {
        const HtmlPage::Item drawn = ItemOf(Plain(html), text);
        EXPECT_EQ(drawn.text, text) << html;
        EXPECT_EQ(drawn.place.x, place.x) << html;
        EXPECT_EQ(drawn.place.y, place.y) << html;
    }
    // A table's `align` floats it to that side, whatever the direction of what holds it, the text beside it.
    struct Floated {
        const char* html;
        float left;
    };
    for (const auto& [html, left] : {
             Floated{"<table align=right style='width: 100px'><tr><td>あ</table>い", 306},
             // Its cells' text at their right, as their direction sets it.
             Floated{"<div dir=rtl><table align=left style='width: 100px'><tr><td>あ</table>い</div>", 74},
             Floated{"<div dir=rtl><table align=right style='width: 100px'><tr><td>あ</table>い</div>", 374},
         }) {
        const HtmlPage floated = Plain(html);
        EXPECT_EQ(ItemOf(floated, "あ").place.x, left) << html;
        EXPECT_LT(ItemOf(floated, "い").place.y, ItemOf(floated, "あ").place.Max().y) << html;
    }
    // Its frame's sides and the lines between its cells are those of a left-to-right table mirrored: the side that
    // `lhs` frames, and the cells' edges along the sides that it hides.
    const auto edges = [](const std::string& table, bool mirrored) {
        std::vector<std::tuple<float, float, float, float>> found;
        for (const Rect& box : BoxesOf(Plain(table)))
            found.emplace_back(mirrored ? 400 - box.Max().x : box.x, box.y, box.width, box.height);
        std::ranges::sort(found);
        return found;
    };
    for (const auto& [frame, mirror] :
         {std::pair{"lhs", "rhs"}, std::pair{"rhs", "lhs"}, std::pair{"vsides", "vsides"}}) {
        const std::string cells = "<tr><td>あ<td>あ<tr><td>あ<td>あ</table>";
        EXPECT_EQ(edges(fmt::format("<table dir=rtl style='width: 100%' frame={} rules=all>{}", frame, cells), false),
                  edges(fmt::format("<table style='width: 100%' frame={} rules=all>{}", mirror, cells), true))
            << frame;
    }
    // A cell that spans to a hidden side has its edge along that side hidden too, in either direction.
    for (const char* direction : {"ltr", "rtl"}) {
        const std::vector<Rect> boxes = BoxesOf(Plain(fmt::format(
            "<table dir={} style='width: 100%' frame=void rules=all><tr><td colspan=2>あ<td rowspan=2>い<tr>"
            "<td rowspan=2>う<td>え<tr><td colspan=2>お</table>",
            direction)));
        ASSERT_FALSE(boxes.empty());
        const float bottom = std::ranges::max(boxes, {}, [](const Rect& box) { return box.Max().y; }).Max().y;
        for (const Rect& box : boxes) {
            if (box.width == 1)
                EXPECT_TRUE(box.x > 0 && box.Max().x < 400) << direction << ": " << box.x;
            if (box.height == 1)
                EXPECT_TRUE(box.y > 0 && box.Max().y < bottom) << direction << ": " << box.y;
        }
    }
}

TEST(HtmlPage, AWidthInPercentIsOfTheRoomThatItLiesIn) {
    // However many blocks around it give their widths in percent: a table 100% wide in a block 90% wide is as wide
    // as that block, where it was 81% of the page.
    struct Case {
        const char* html;
        float left;
    };
    for (const auto& [html, left] : {
             Case{"<div style='width: 90%'><table width=100% cellspacing=0><tr><td align=right>段</table></div>", 336},
             Case{"<div><div style='width: 50%'><div style='width: 50%; text-align: right'>段</div></div></div>", 80},
             Case{"<div style='width: 50%'><span style='display: inline-block; width: 50%; text-align: right'>段"
                  "</span></div>",
                  80},
             Case{"<div style='width: 50%'><div style='float: left; width: 50%; text-align: right'>段</div></div>", 80},
             Case{"<div dir=rtl style='width: 50%'><div style='width: 50%; text-align: left'>段</div></div>", 100},
         }) {
        EXPECT_EQ(ItemOf(Plain(html), "段").place.x, left) << html;
    }
}

TEST(HtmlPage, APageCannotChangeTheRoomThatTheGamesOwnSheetGivesAListOrAQuotation) {
    // The names under which that sheet gives a list and a quotation their room are no properties of the page's: what
    // the page writes under them is passed over, as a browser passes over one that it does not know, in a sheet, a
    // `style` or inherited.
    struct Case {
        const char* html;
        float left;
    };
    for (const auto& [html, left] : {
             Case{"<style>ul { -tsudoi-start-padding: 100px }</style><ul><li>あ</ul>", 30},
             Case{"<style>UL { -TSUDOI-START-PADDING: 100px !important }</style><ul><li>あ</ul>", 30},
             Case{"<ul style='-tsudoi-start-padding: 0'><li>あ</ul>", 30},
             Case{"<ul dir=rtl style='-tsudoi-start-padding: 0'><li>あ</ul>", 350},
             Case{"<div style='-tsudoi-start-padding: 50px'>あ</div>", 0},
             Case{"<ul><li style='-tsudoi-start-padding: inherit'>あ</ul>", 30},
             Case{"<style>div { --room: 50px; -tsudoi-start-padding: var(--room) }</style><div>あ</div>", 0},
             Case{"<style>blockquote { -tsudoi-start-margin: 0 }</style><blockquote>あ</blockquote>", 30},
             Case{"<div style='-tsudoi-start-margin: 50px'>あ</div>", 0},
         }) {
        EXPECT_EQ(ItemOf(Plain(html), "あ").place.x, left) << html;
    }
}

TEST(HtmlPage, AListsPictureOrShapeMarkerLiesBeforeItsTextAfterTheIndentAndMirroredInARightToLeftList) {
    static const Ref<Texture> BULLET = MakeRef<Texture>(16, 16);
    const auto laidOut = [](const std::string& html) {
        return HtmlPage(R"(<body style="margin: 0; font-size: 20px">)" + html, {400, 600},
                        {.picture =
                             [](const std::string& reference) {
                                 return reference == "bullet.png" || reference == "bul;let.png" ||
                                                reference == "bul)let.png" || reference == "bul!let.png" ||
                                                reference == "bul}let.png"
                                            ? BULLET
                                            : nullptr;
                             },
                         .styleSheet = NO_SOURCES.styleSheet});
    };
    // The marker's place, a picture's or a square's box, and the text's.
    const auto placesOf = [](const HtmlPage& page) {
        const auto picture =
            std::ranges::find_if(page.Items(), [](const HtmlPage::Item& item) { return item.picture != nullptr; });
        const std::vector<Rect> boxes = BoxesOf(page);
        const Rect marker = picture != page.Items().end() ? picture->place : boxes.empty() ? Rect{} : boxes.front();
        return std::pair{marker, ItemOf(page, "あ").place};
    };
    // Where each begins in a left-to-right list, whose items' content begins at 30 px and is 370 px wide: outside,
    // ending the library's 13 px before the text (a 16 px picture reaching further out than a 7 px square); inside,
    // as the first box of the first line, after the page's indent, the text after it.
    struct Case {
        const char* list;
        const char* item;
        float marker;
        float text;
    };
    for (const auto& [list, item, marker, text] : {
             Case{"list-style-type: square", "<li>あ", 10, 30},
             Case{"list-style-image: url(bullet.png)", "<li>あ", 1, 30},
             Case{"list-style-type: square; list-style-image: url(missing.png)", "<li>あ", 10, 30},
             Case{"list-style: square inside", "<li>あ", 30, 50},
             Case{"list-style: square inside", "<li style='text-indent: 30px'>あ", 60, 80},
             Case{"list-style: square inside", "<li style='text-indent: 10%'>あ", 67, 87},
             Case{"list-style: square inside", "<li style='text-indent: -10px'>あ", 20, 40},
             Case{"list-style: url(bullet.png) inside", "<li>あ", 30, 59},
             Case{"list-style: url(bullet.png) inside", "<li style='text-indent: 30px'>あ", 60, 89},
             // Wherever the shorthand names it.
             Case{"list-style: square inside url(bullet.png)", "<li>あ", 30, 59},
             Case{"list-style: url(\"bullet.png\")", "<li>あ", 1, 30},
             Case{"list-style: url(bullet.png) japanese-informal", "<li>あ", 1, 30},
             Case{"list-style: url(bullet.png) cjk-decimal inside", "<li>あ", 30, 59},
             // Whatever the address holds: a `;`, a `!` or a `)`, which the library ended the declaration or the
             // address at.
             Case{"list-style-image: url(bul;let.png)", "<li>あ", 1, 30},
             Case{"list-style: url(bul;let.png) inside square", "<li>あ", 30, 59},
             Case{"list-style-image: url(bul!let.png)", "<li>あ", 1, 30},
             Case{"list-style: square url(\"bul!let.png\") !important", "<li>あ", 1, 30},
             Case{"list-style-image: url(\"bul)let.png\")", "<li>あ", 1, 30},
             Case{"list-style-image: url(\"bul\\29 let.png\")", "<li>あ", 1, 30},
             Case{"list-style-image: url(\"bul}let.png\")", "<li>あ", 1, 30},
             // With no style, as with one.
             Case{"list-style: none url(bullet.png)", "<li>あ", 1, 30},
             Case{"list-style: none inside url(bullet.png)", "<li>あ", 30, 59},
             Case{"list-style-type: none; list-style-image: url(bullet.png)", "<li>あ", 1, 30},
             // An item that begins with a block has no first line to hold it.
             Case{"list-style: square inside", "<li><p style='margin: 0'>あ", 10, 30},
         }) {
        const std::string html = fmt::format("<ul style='{}'>{}</ul>", list, item);
        const auto [leftMarker, leftText] = placesOf(laidOut(html));
        EXPECT_EQ(leftMarker.x, marker) << html;
        EXPECT_EQ(leftText.x, text) << html;
        EXPECT_NEAR(leftMarker.Center().y, leftText.Center().y, 1) << "in the middle of the line: " << html;
        // A right-to-left list's, mirrored: its items' content begins at the right, 370 px from the left.
        const auto [rightMarker, rightText] =
            placesOf(laidOut(fmt::format("<ul dir=rtl style='{}'>{}</ul>", list, item)));
        EXPECT_EQ(rightMarker.Max().x, 400 - marker) << "right to left: " << html;
        EXPECT_EQ(rightText.Max().x, 400 - text) << "right to left: " << html;
        EXPECT_EQ(rightMarker.y, leftMarker.y) << html;
        EXPECT_EQ(rightMarker.width, leftMarker.width) << html;
    }
    // No picture that has not come, and no marker of the style `none` in its place.
    for (const char* list : {"list-style: none url(missing.png)", "list-style: none inside url(missing.png)"}) {
        const HtmlPage page = laidOut(fmt::format("<ol style='{}'><li>あ</ol>", list));
        EXPECT_EQ(page.Items().size(), 1u) << list;
        EXPECT_EQ(ItemOf(page, "あ").place.x, 30) << list;
    }
    // The picture in its place, which browsers draw over a list's numbers.
    const HtmlPage numbered = laidOut("<ol dir=rtl style='list-style-image: url(bullet.png)'><li>あ</ol>");
    EXPECT_TRUE(
        std::ranges::any_of(numbered.Items(), [](const HtmlPage::Item& item) { return item.picture == BULLET; }));
    EXPECT_EQ(ItemOf(numbered, "1").text, "");
}

TEST(HtmlPage, TheInlineShorthandsSetALinesStartAndEndSidesAsBrowsersReadThem) {
    // One value for both sides, or the start's and the end's, on the side that the block's direction sets; with the
    // sides given before or after them in their order, and across rules by their weight.
    struct Side {
        const char* html;
        float left;
        float right;
    };
    for (const auto& [html, left, right] : {
             Side{"<p style='margin-inline: 20px'>あ", 20, 40},
             Side{"<p style='MARGIN-INLINE : 20px; text-align: right'>あ", 360, 380},
             Side{"<p dir=rtl style='margin-inline: 20px 0'>あ", 360, 380},
             Side{"<p dir=rtl style='padding-inline: 20px 10px; text-align: end'>あ", 10, 30},
             Side{"<p style='padding-inline: 10px; padding-inline-start: 30px'>あ", 30, 50},
             Side{"<p style='padding-inline-start: 30px; padding-inline: 10px'>あ", 10, 30},
             Side{"<style>p { margin-inline: 5px 15px !important } p { margin-inline: 0 }</style><p dir=rtl>あ", 375,
                  395},
             // The page's list's room for its markers given way to.
             Side{"<ol dir=rtl style='padding-inline: 0'><li>あ</ol>", 380, 400},
             // Dropped, as browsers drop three values or a negative padding.
             Side{"<p style='padding-inline: 10px 20px 30px'>あ", 0, 20},
             Side{"<p style='padding-inline: -10px 20px; text-align: end'>あ", 380, 400},
             Side{"<p style='padding-inline-start: 30px; padding-inline-start: -10px'>あ", 30, 50},
         }) {
        const HtmlPage::Item text = ItemOf(Plain(html), "あ");
        EXPECT_EQ(text.place.x, left) << html;
        EXPECT_EQ(text.place.Max().x, right) << html;
    }
}

TEST(HtmlPage, ANegativePaddingIsDroppedAsBrowsersDropItAndTheTextBesideItIsDrawn) {
    // Where the text is drawn, as browsers draw it: an earlier padding of that side holds, and a shorthand with a
    // negative side is dropped whole. The library drew `あいう` 20 px out of the page, nothing in a narrow block, or
    // lost the words that a shorthand's negative side moved out of the page.
    struct Padded {
        const char* html;
        const char* text;
        float left;
        float right;
    };
    for (const auto& [html, text, left, right] : {
             Padded{"<p style='padding-left: -20px'>あいう", "あいう", 0, 60},
             Padded{"<p style='PADDING-RIGHT : -1em; text-align: right'>あいう", "あいう", 340, 400},
             Padded{"<div style='width: 100px'><p style='padding-left: -200px'>あいう</p></div>", "あいう", 0, 60},
             Padded{"<p style='padding: 0 -30px'>あいう", "あいう", 0, 60},
             Padded{"<p style='padding: 10px; padding: -1px 5px'>あいう", "あいう", 10, 70},
             Padded{"<style>p { padding-left: 10px } .a { padding-left: -5px }</style><p class=a>あいう", "あいう", 10,
                    70},
             Padded{"<p style='padding-left: -0px; padding-top: 0'>あいう", "あいう", 0, 60},
             // The list's room for its markers holds.
             Padded{"<ul style='padding-left: -20px'><li>あ</ul>", "あ", 30, 50},
             Padded{"<ul dir=rtl style='padding-right: -20px'><li>あ</ul>", "あ", 350, 370},
             // A selector of that name is no declaration.
             Padded{
                 "<style>.padding:last-child { margin-top: -1px; padding-left: 10px }</style><p class=padding>あいう",
                 "あいう", 10, 70},
         }) {
        const HtmlPage::Item drawn = ItemOf(Plain(html), text);
        EXPECT_EQ(drawn.text, text) << html;
        EXPECT_EQ(drawn.place.x, left) << html;
        EXPECT_EQ(drawn.place.Max().x, right) << html;
    }
}

TEST(HtmlPage, AStyleTextIsWrittenAgainOnlyInTheDeclarationsThatBrowsersReadAndNoPageCanAddOne) {
    // Where the text is drawn and in which colour, as browsers draw it: a `;` or a brace inside a string, a comment or
    // brackets ends no declaration, a name there begins none, and a string or comment is left as the page wrote it.
    // The rewriting of a negative padding, an inline side or a list's picture had ended a declaration at the first
    // `;` or `}` after it, so that a rule or declaration hidden in a comment or string after it was read, and rewrote
    // what a string said.
    struct Styled {
        const char* html;
        const char* text;
        float left;
        bool isRed;
    };
    for (const auto& [html, text, left, isRed] : {
             Styled{R"(<p style='padding: -1px "; color: red; "'>あ)", "あ", 0, false},
             Styled{R"(<p style='padding-inline: 1px "; color: red; "'>あ)", "あ", 0, false},
             Styled{R"(<ul style='list-style: square url("x).png"); content: "; color: red; "'><li>あ</ul>)", "あ", 30,
                    false},
             Styled{"<style>p { padding-left: -5px /* ; } p { color: red } */ }</style><p>あ", "あ", 0, false},
             Styled{"<style>p { padding-inline: 5px /* ; } p { color: red } */ }</style><p>あ", "あ", 5, false},
             Styled{"<style>@media screen { p { padding-left: -5px /* ; } p { color: red } */ } }</style><p>あ", "あ",
                    0, false},
             Styled{"<p style='padding-left: calc(-1px; color: red)'>あ", "あ", 0, false},
             // Nor where the library, which reads no escapes and ends a sheet's rule at any brace and drops the
             // text between any `/*` and `*/`, would end a string or a declaration that browsers go on reading.
             Styled{R"(<p style='font-weight: bold; --x: "\"; color: red; \""'>あ)", "あ", 0, false},
             Styled{R"(<p style='color: blue\; color: red'>あ)", "あ", 0, false},
             Styled{R"(<style>p { --x: "a\"; color: red; \"" }</style><p>あ)", "あ", 0, false},
             Styled{R"(<style>p { --x: "} p { color: red; " }</style><p>あ)", "あ", 0, false},
             Styled{R"(<style>p { --x: "/*" } q { --y: "*/"; color: red }</style><p>あ)", "あ", 0, false},
             Styled{R"(<style>ul { list-style-image: url("a}li{color:red;b.png") }</style><ul><li>あ</ul>)", "あ", 30,
                    false},
             Styled{"<p style='--x: \"a\n\" ; color: red; \"'>あ", "あ", 0, false},
             Styled{"<p style='--x: \"a\f\" ; color: red; \"'>あ", "あ", 0, false},
             Styled{R"(<style>a[title="}p{color:red}"] { }</style><p>あ)", "あ", 0, false},
             Styled{"<style>a[title=\"x\n] , p { color: red }</style><p>あ", "あ", 0, false},
             Styled{"<style>p { --x: \"a\n\" ; color: red; --z: \" }</style><p>あ", "あ", 0, false},
             Styled{R"(<style>p::before { content: "a\!b" }</style><p>あ)", "a!bあ", 0, false},
             Styled{R"(<style>p::before { content: "a\}b\{c" }</style><p>あ)", "a}b{cあ", 0, false},
             // Strings and comments as the page wrote them.
             Styled{R"(<style>p::before { content: "a;padding-left:-5px;b" }</style><p>あ)", "a;padding-left:-5px;bあ",
                    0, false},
             Styled{R"(<style>p::before { content: "x;list-style: cjk-decimal;" }</style><p>あ)",
                    "x;list-style: cjk-decimal;あ", 0, false},
             Styled{R"(<style>p::before { content: "x;margin-inline: 3px;" }</style><p>あ)", "x;margin-inline: 3px;あ",
                    0, false},
             Styled{R"(<style>p::before { content: "/*\"{}" }</style><p>あ)", "/*\"{}あ", 0, false},
             // What is outside them still read.
             Styled{"<p style='padding-inline: 10px /* the start */ 20px; text-align: end'>あ", "あ", 360, false},
             Styled{"<style>/* ; */ p { /* } */ padding-inline: 10px; padding-left: -1px; color: red }</style><p>あ",
                    "あ", 10, true},
             Styled{"<p style='padding-left: 10px; padding-left: -5px !important; color: red'>あ", "あ", 10, true},
             Styled{"<p style='padding-inline: 10px !important; padding-inline-start: 20px'>あ", "あ", 10, false},
             Styled{"<p style='padding-inline: 10px ! important; padding-inline-start: 20px'>あ", "あ", 10, false},
             // Dropped, as browsers drop a side of a string or of a weight that is not one.
             Styled{"<p style='padding-inline: \"10px\"'>あ", "あ", 0, false},
             Styled{"<p style='padding-inline: 10px !imp'>あ", "あ", 0, false},
         }) {
        const HtmlPage::Item drawn = ItemOf(Plain(html), text);
        EXPECT_EQ(drawn.text, text) << html;
        EXPECT_EQ(drawn.place.x, left) << html;
        EXPECT_EQ(drawn.color == Color::FromBytes(255, 0, 0), isRed) << html;
    }
    // A sheet that no page's parser has read, which may hold a NUL: browsers read it as U+FFFD.
    {
        using namespace std::string_literals;
        const std::string sheet = "p::before { content: \"a\0b\" } p { color: red }"s;
        const HtmlPage imported(
            R"(<link rel="stylesheet" href="a.css"><p>あ)", {400, 600},
            {.picture = NO_SOURCES.picture, .styleSheet = [sheet](const std::string&) { return sheet; }});
        EXPECT_EQ(ItemOf(imported, "a\uFFFDbあ").color, Color::FromBytes(255, 0, 0));
    }
    // Read once, however the text is written: 64 KiB of declarations that no `;` ends, in blocks that no brace
    // closes, or of strings and comments that hold the names, read about as many characters as they hold. The
    // rewriting had searched the rest of the text again from each name: 256 KiB of the first two took 80 s (dev).
    for (const std::string_view piece :
         {"list-style:a ", "{padding:1px ", "{margin-inline:1px ", "list-style:url(a) ", "a{list-style:b}",
          "/*padding:-1px;*/", "\"padding:-1px;\"", "(padding:-1px;"}) {
        std::string css;
        while (css.size() < 64 * 1024)
            css += piece;
        for (const SheetText holds : {SheetText::Rules, SheetText::Declarations}) {
            const uint64_t before = StyleTextRead();
            WithInlineSidesSplit(WithoutNegativePaddings(WithListStyleTypes(css, holds), holds), holds);
            EXPECT_LE(StyleTextRead() - before, 6 * css.size()) << piece;
        }
    }
}

TEST(HtmlPage, RightToLeftParagraphsOfManyRunsLongLinesAndDeepNestingCostWhatTheirWordsDo) {
    // Words of either direction side by side, each a run of its own, in paragraphs that wrap and in one long line.
    const auto laidOut = [](int words, const char* style) {
        return HtmlPage(fmt::format(R"(<body style="margin: 0; font-size: 20px"><div dir=rtl style="{}">{}</div>)",
                                    style, Repeated("שלום abc{} ", words / 2)),
                        {400, 600}, NO_SOURCES);
    };
    for (const char* style : {"", "white-space: nowrap"}) {
        const HtmlPage some = laidOut(4000, style);
        const HtmlPage more = laidOut(8000, style);
        EXPECT_LT(more.Placements(), some.Placements() * 21 / 10) << style;
        // Every word drawn once, each Hebrew one from its end.
        const std::vector<PageLine> lines = DrawnLines(more);
        const std::string inked = Utf8::Encode(InkedText(more));
        const auto count = [&](std::string_view word) {
            size_t found = 0;
            for (size_t at = inked.find(word); at != std::string::npos; at = inked.find(word, at + 1))
                ++found;
            return found;
        };
        EXPECT_EQ(count("םולש"), 4000u) << style;
        EXPECT_EQ(count("abc"), 4000u) << style;
        // A line's words one run, whichever way they follow on, as a page of left-to-right text's are: a page has
        // a bound on its items.
        EXPECT_EQ(std::ranges::count_if(more.Items(), [](const HtmlPage::Item& item) { return !item.text.empty(); }),
                  static_cast<std::ptrdiff_t>(lines.size()))
            << style;
        EXPECT_EQ(lines.size() == 1, std::string_view(style) != "") << style;
        for (const HtmlPage::Item& item : more.Items()) {
            if (!item.text.empty() && std::string_view(style).empty()) {
                EXPECT_GE(item.place.x, 0) << style;
                EXPECT_LE(item.place.Max().x, 400) << style;
            }
        }
    }
    // Blocks narrower than their room inside one another beside a float, each laid out a few times however deep it
    // lies, not once more for every block around it: double the depth costs less than three times the placements, up
    // to the page's cap on nesting. The innermost one's text drawn as one run with the float's text on its line, where
    // the outermost moves too and where it fills its room (a greatest width past it) and only those inside it move.
    const auto nestedBeside = [](int depth, std::string_view outermost) {
        std::string blocks = fmt::format("<div style='{}'>", outermost);
        for (int level = 1; level < depth; ++level)
            blocks += fmt::format("<div style='width: {}px'>", 300 - level);
        return Plain(fmt::format("<div dir=rtl><div style='float: right; width: 20px; height: 2000px'>浮</div>{}段{}"
                                 "</div>",
                                 blocks, Repeated("</div>", depth)));
    };
    for (const std::string_view outermost : {"width: 300px", "max-width: 500px"}) {
        size_t shallower = 0;
        for (const int depth : {16, 32, 64, 125, 250}) {
            const HtmlPage page = nestedBeside(depth, outermost);
            if (shallower > 0)
                EXPECT_LT(page.Placements(), shallower * 3) << outermost << " " << depth;
            shallower = page.Placements();
            EXPECT_EQ(ItemOf(page, "段浮").place.x, 360) << outermost << " " << depth;
        }
    }
    // Isolates nested past what the algorithm counts, each with its word.
    std::string nested;
    for (int depth = 0; depth < 250; ++depth)
        nested += fmt::format("<span dir={}>w{} ", depth % 2 == 0 ? "rtl" : "ltr", depth);
    const HtmlPage deep = Plain(nested);
    std::u32string inked = InkedText(deep);
    std::ranges::sort(inked);
    std::u32string expected;
    for (int depth = 0; depth < 250; ++depth)
        expected += Utf8::Decode(fmt::format("w{}", depth));
    std::ranges::sort(expected);
    EXPECT_EQ(Utf8::Encode(inked), Utf8::Encode(expected));
}

TEST(HtmlPage, AMarkInsideAStyleSheetsStringIsKeptAndOneOutsideStillMakesItsRuleImportant) {
    struct Case {
        const char* html;
        const char* text;
    };
    for (const auto& [html, text] : {
             Case{"<style>p::before { content: '!' }</style><p>a", "!a"},
             Case{R"(<style>p::before { content: "注意!" }</style><p>a)", "注意!a"},
             Case{"<style>p::before { content: '!!' !important } p::before { content: 'x' }</style><p>a", "!!a"},
             Case{"<style>p::before { content: 'x' !important } p::before { content: '!' }</style><p>a", "xa"},
             Case{R"(<style>p::before { content: 'it\'s!' "\"!" }</style><p>a)", "it's!\"!a"},
             Case{"<style>/* it's */ p::before { content: '!' } /* ' */</style><p>a", "!a"},
             Case{"<style>q { quotes: '!' '?' }</style><q>a</q>", "!a?"},
             Case{R"(<q style="quotes: '!' '?'">a</q>)", "!a?"},
             // A selector's string is read whole, inside a group of rules too.
             Case{R"(<style>p[title="Hi!"]::before { content: 'x' }</style><p title="Hi!">a)", "xa"},
             Case{R"(<style>@media all { p[title="!"]::before { content: '!' } }</style><p title="!">a)", "!a"},
             Case{R"(<style>/* 告知 */ @media all { p[title="!"]::before { content: '!' } }</style><p title="!">a)",
                  "!a"},
         }) {
        EXPECT_EQ(Utf8::Encode(InkedText(Plain(html))), text) << html;
    }
    const HtmlPage important = Plain("<style>p { color: red !important } p { color: blue }</style><p>あ");
    EXPECT_EQ(ItemOf(important, "あ").color, Color::FromBytes(255, 0, 0));
    const HtmlPage inline_ = Plain("<p style=\"color: red !important\">あ");
    EXPECT_EQ(ItemOf(inline_, "あ").color, Color::FromBytes(255, 0, 0));
}
