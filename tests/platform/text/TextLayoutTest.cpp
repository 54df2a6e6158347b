/*
 * Builds layouts from a text, a style and a box, and checks the lines, characters and sizes that
 * come back. A layout is complete once constructed, so the tests only read it. Lines are ranges of
 * indices into the characters, which keep an entry for hidden code points too, and a helper turns
 * both into one string that can be compared. Positions start at the top left of the box and y
 * falls going down, so lower lines have negative tops. The shrinking test also reads a running
 * tally shared with other layouts, and so works with differences.
 */
#include "platform/text/TextLayout.h"

#include "platform/render/DrawTally.h"
#include "support/WorldTest.h"

namespace {

constexpr float EM = 20;
constexpr float LINE = EM * TextLayout::LINE_HEIGHT;

/// The shown characters, with a bar wherever a new line begins.
std::string Shown(const TextLayout& layout) {
    std::string text;
    for (int i = 0; i < Count(layout.Lines()); ++i) {
        // The bar goes before a line, not after it, so an empty line shows as two bars together
        // and a final line feed leaves one at the end: "あ\n\nい\n" gives "あ||い|".
        text += i > 0 ? "|" : "";
        for (int k = layout.Lines()[i].begin; k < layout.Lines()[i].end; ++k) {
            if (!layout.Characters()[k].hidden) {
                Utf8::Append(text, layout.Characters()[k].code);
            }
        }
    }
    return text;
}

// The box holds four full-width characters. A mark that may not begin a line takes the character
// before it down too, so "あいうえ。お" breaks after three, and an opening bracket moves down rather
// than end a line. A row of nothing but full stops has no permitted break and is cut where the
// width runs out.
TEST(TextLayout, BreaksLinesByTheJapaneseRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおか", "あいうえ|おか"},
        {"あいうえ。お", "あいう|え。お"},
        {"あいうちょっと", "あいう|ちょっと"},
        {"あいう「えお」", "あいう|「えお」"},
        {"あいう<color=red>え</color>」", "あいう|え」"},
        {"あいう Tsudoi", "あいう |Tsudoi"},
        {"。。。。。。", "。。。。|。。"},
        {"　あ\n\n  い\n", "　あ||  い|"},
        {"あいうえ～", "あいう|え～"},
        {"あいう。……", "あいう。|……"},
        {"あいう★★", "あいう|★★"},
        {"ジュエ×100", "ジュエ|×100"},
        {"夜ふか――", "夜ふか|――"},
        {"あいう🇯🇵🇯🇵", "あいう|🇯🇵🇯🇵"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Shown(TextLayout(text, {.size = EM}, {4 * EM, 0})), lines);
    }
    // Even with no width at all a line takes one character, so that breaking always moves forward.
    EXPECT_EQ(Shown(TextLayout("あい", {.size = EM}, {})), "あ|い");
}

TEST(TextLayout, MeasuresBlanksSizesAndTheFallbackFont) {
    const TextStyle style{.size = EM, .lineSpacing = 2, .wrap = false};
    // Blanks at both ends count towards the width, and the star is as wide as the kana around it.
    EXPECT_TRUE(IsNear(TextLayout("　あ☆　", style, {}).Size(), {4 * EM, LINE}));
    // Line spacing stretches the step from one line to the next but not the last line: 2 + 1 makes
    // three line heights for two lines.
    EXPECT_TRUE(IsNear(TextLayout("あ\nいう", style, {}).Size(), {2 * EM, 3 * LINE}));
    // The largest character sets the height of its line: 20 + 40 is three ems wide, and size 40 is
    // two line heights.
    EXPECT_TRUE(IsNear(TextLayout("あ<size=40>い</size>", style, {}).Size(), {3 * EM, 2 * LINE}));
}

TEST(TextLayout, ToleratesCrossedAndUnmatchedTags) {
    const StyledCharacter plain{.size = EM};
    auto shown = ParseText("</i><b>a<color=#ff0000>b</b>c<color=nope>d</color></color>e<SIZE=30>f<g>", plain, true);
    // With the tags gone, the indices below count a, b, c, d, e, f and then the three letters of
    // "<g>", which is no tag.
    std::erase_if(shown, [](const auto& character) { return character.hidden; });
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_TRUE(shown[0].bold && !shown[0].italic && !shown[0].color);
    EXPECT_TRUE(shown[1].bold && shown[1].color == Color(1, 0, 0));
    EXPECT_TRUE(!shown[2].bold && shown[2].color == Color(1, 0, 0));
    // A colour that can't be read still counts as a tag: it is hidden, leaves the red around it in
    // force, and has a closing tag of its own.
    EXPECT_EQ(shown[3].color, Color(1, 0, 0));
    EXPECT_FALSE(shown[4].color);
    // The size tag is matched whatever its case and, never closed, holds to the last character.
    EXPECT_EQ(shown[8].size, 30);

    EXPECT_EQ(Shown(TextLayout("<b>a</b>", {.rich = false, .wrap = false}, {})), "<b>a</b>");
}

TEST(TextLayout, AlignsNineWays) {
    for (int i = 0; i < 9; ++i) {
        const TextLayout layout("あ", {.size = EM, .align = static_cast<Alignment>(i)}, {EM + 100, LINE + 60});
        // The alignments must stay in reading order, since the number is split into column and
        // row. With 100 by 60 to spare, number 5 is column 2 and row 1: left 100, top -30.
        EXPECT_TRUE(IsNear(Vector2(layout.Lines()[0].left, layout.Lines()[0].top), Vector2(i % 3 * 50, i / 3 * -30)))
            << i;
    }
}

TEST(TextLayout, ShrinksOrTruncatesToItsBox) {
    const Vector2 box{4 * EM, LINE};
    const TextLayout shrunk("あいうえお", {.size = EM, .minSize = 10}, box);
    EXPECT_FALSE(shrunk.Overflows());
    // Five characters at 16 are exactly the 80 units of the box; at 17 they need 85, and a second
    // line would be too tall.
    EXPECT_EQ(shrunk.Characters()[0].size, 16);

    const TextLayout atLeast("あいうえお", {.size = EM, .truncate = true, .minSize = 18}, box);
    // Truncating hides what doesn't fit, but the layout still reports that it overflows.
    EXPECT_TRUE(atLeast.Overflows());
    EXPECT_EQ(Shown(atLeast), "あいうえ");
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFitsInAFewTrials) {
    constexpr float LARGEST = 48, SMALLEST = 10;
    const std::string longest(TextLayout::MOST_CHARACTERS, 'a');
    const std::string feeds = "あ" + std::string(TextLayout::MOST_CHARACTERS - 1, '\n');
    // The boxes sit on the edges of what fits. Four characters at 48 need 192 units and the second
    // box has 188, which is exactly four at 47.
    const struct {
        const char* what;
        std::string text;
        bool wrap;
        Vector2 box;
    } cases[] = {
        {"fits at its own size", "あいう", true, {400, 80}},
        {"fits a point smaller", "あいうえ", true, {4 * 47, 60}},
        {"fits between", "あいうえおかきくけこさしすせそ", true, {300, 90}},
        {"blanks and a long word", "Tsudoi  は  あつまり  の  ばしょ", true, {260, 70}},
        {"lines of their own", "あいう\nえお\nかきくけこ", true, {200, 100}},
        {"one line too long at any size", longest, false, {400, 80}},
        {"line feeds too many at any size", feeds, true, {400, 300}},
        {"line feeds that fit at the smallest", feeds, true, {400, 8192 * 12.5f}},
    };
    for (const auto& [what, text, wrap, box] : cases) {
        SCOPED_TRACE(what);
        const TextStyle style{.size = LARGEST, .wrap = wrap, .minSize = SMALLEST};
        // The tally only runs on, so it is read on both sides of this one layout, before the trial
        // layouts below add to it.
        const int64_t before = DrawTally::SoFar().charactersLaidOut;
        const TextLayout layout(text, style, box);
        const int64_t laidOut = DrawTally::SoFar().charactersLaidOut - before;
        // The full size, the smallest, and a bisection of the 38 between: where each was tried, 39.
        EXPECT_LE(laidOut, 8 * std::ssize(layout.Characters())) << "characters laid out, each size counting again";
        // The search stops above the smallest size, which is the answer both when only it fits and
        // when nothing does.
        float largestFitting = SMALLEST;
        for (float size = LARGEST; size > SMALLEST; --size) {
            TextStyle fixed = style;
            fixed.size = size;
            // Without a smallest size the layout keeps the size it is given, so this plain search
            // can serve as the reference.
            fixed.minSize = 0;
            if (!TextLayout(text, fixed, box).Overflows()) {
                largestFitting = size;
                break;
            }
        }
        EXPECT_EQ(layout.Characters()[0].size, largestFitting);
    }
}

TEST(TextLayout, LaysOutNoMoreCodePointsThanItsBoundAndSplitsNone) {
    std::string text = "<b>";
    // Each kana is three bytes in UTF-8, so this makes about twice as many code points as the
    // bound.
    while (text.size() < 6 * TextLayout::MOST_CHARACTERS) {
        text += "あ";
    }
    const TextLayout layout(text, {.size = EM, .minSize = 10}, {4 * EM, LINE});
    ASSERT_EQ(layout.Characters().size(), TextLayout::MOST_CHARACTERS) << "the tag's code points count too";
    EXPECT_EQ(layout.Characters().back().code, U'あ');
    EXPECT_TRUE(layout.Characters().back().bold);
    EXPECT_EQ(layout.Characters().back().size, 10) << "the smallest size, since none fits";
    EXPECT_TRUE(layout.Overflows());
}

/// Every Unicode scalar value, in turn, between letters and doubled: "a" X X, for each X.
std::vector<std::string> EveryScalarValue(size_t perText) {
    std::vector<std::string> texts(1);
    for (char32_t code = 0, inText = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        // The count is compared before it grows, so a full text is closed when the next value
        // arrives, and that value is the first of the new one.
        if (inText++ == perText) {
            texts.emplace_back();
            inText = 1;
        }
        texts.back() += 'a';
        Utf8::Append(texts.back(), code);
        Utf8::Append(texts.back(), code);
    }
    return texts;
}

TEST(TextLayout, LaysOutEveryCodePointAloneDoubledAndBetweenLetters) {
    // Each value adds three code points, so a third of the bound per text keeps the bound from
    // cutting anything.
    const std::vector<std::string> texts = EveryScalarValue(TextLayout::MOST_CHARACTERS / 3);
    size_t laidOut = 0;
    for (const std::string& text : texts) {
        for (const bool rich : {true, false}) {
            const TextLayout layout(text, {.size = EM, .rich = rich}, {40 * EM, 0});
            if (rich)
                laidOut += layout.Characters().size();
        }
    }
    // That is 1,112,064 values without the surrogates, three code points each; only the rich pass
    // is counted, or the sum would double.
    EXPECT_EQ(laidOut, 3u * (0x110000 - 0x800)) << "every code point is laid out, none left out by the bound";
    for (const char32_t code : {U'\uFFFF', U'\U0001F1EF', U'\U000F0000', U'\U0010FFFF', U'\U000E0001'}) {
        std::string alone;
        Utf8::Append(alone, code);
        EXPECT_EQ(TextLayout(alone, {.size = EM}, {40 * EM, 0}).Characters().size(), 1u);
    }
}

TEST(TextLayout, FormatCharactersTakeNoRoomAndLeaveNoInk) {
    const char32_t invisible[] = {U'\u200D', U'\u200C', U'\u200E',     U'\u200F',     U'\u2060',    U'\u00AD',
                                  U'\u202E', U'\u2068', U'\u2069',     U'\u061C',     U'\u200B',    U'\uFEFF',
                                  U'\uFE0F', U'\u034F', U'\u180E',     U'\u115F',     U'\u3164',    U'\uFFA0',
                                  U'\u2064', U'\uFFF0', U'\U0001D173', U'\U000E0067', U'\U000E0FFF'};
    for (const char32_t code : invisible) {
        std::string text = "あ";
        Utf8::Append(text, code);
        text += "い";
        const TextLayout layout(text, {.size = EM, .wrap = false}, {});
        // Any advance or substitute box for the middle character would make the text wider than
        // its two kana.
        EXPECT_TRUE(IsNear(layout.Size(), {2 * EM, LINE})) << fmt::format("U+{:04X}", static_cast<uint32_t>(code));
        EXPECT_TRUE(layout.Characters()[1].hidden) << fmt::format("U+{:04X}", static_cast<uint32_t>(code));
    }
    // The persons of a joined family keep their room; the joiners between them take none.
    const TextLayout person("👩", {.size = EM, .wrap = false}, {});
    const TextLayout family("👩‍👩‍👧", {.size = EM, .wrap = false}, {});
    EXPECT_NEAR(family.Size().x, 3 * person.Size().x, 0.01f);
    // A visible symbol in the same place is not hidden, which shows that the check above tells the
    // two apart.
    EXPECT_FALSE(TextLayout("あ★い", {.size = EM, .wrap = false}, {}).Characters()[1].hidden);
}

TEST(TextLayout, TheBoundCutsBetweenTheCharactersThatThePlayerSees) {
    constexpr size_t MOST = TextLayout::MOST_CHARACTERS;
    struct Case {
        const char* what;
        size_t filler;
        std::string tail;
        size_t kept;
    };
    // A string can repeat only single bytes, so dots are repeated first and then replaced by the
    // two-byte accent.
    const std::string marks = Strings::Replace(std::string(1000, '.'), ".", "\u0301");
    // The filler puts the tail's first code point at a known distance from the bound. A family is
    // three persons and two joiners, five code points: from three before the bound it would pass
    // it and is dropped whole, from five before it ends just there and stays.
    const std::vector<Case> cases{
        {"an accented e that the bound would split", MOST - 1, "e\u0301b", MOST - 1},
        {"an accented e that ends at the bound", MOST - 2, "e\u0301b", MOST},
        {"a joined family that the bound would split", MOST - 3, "👩‍👩‍👧b", MOST - 3},
        {"a joined family that ends at the bound", MOST - 5, "👩‍👩‍👧b", MOST},
        {"a flag that the bound would split", MOST - 1, "🇯🇵", MOST - 1},
        {"flags in a row, cut between two", MOST - 2, "🇯🇵🇯🇵", MOST},
        {"a return and its line feed", MOST - 1, "\r\nb", MOST - 1},
        {"a letter of a thousand accents, longer than a cluster is kept whole", MOST - 100, "a" + marks, MOST},
        {"plain letters", MOST - 1, "bcd", MOST},
    };
    for (const Case& cut : cases) {
        const TextLayout layout(std::string(cut.filler, 'a') + cut.tail, {.size = EM, .rich = false}, {4 * EM, 0});
        EXPECT_EQ(layout.Characters().size(), cut.kept) << cut.what;
    }
}

TEST(TextLayout, TheBoundLeavesOutATagThatItWouldSplit) {
    constexpr size_t MOST = TextLayout::MOST_CHARACTERS;
    struct Case {
        const char* what;
        size_t filler;
        std::string tail;
        bool rich;
        size_t kept;
    };
    // The opening colour tag is 15 code points. Cut after five it would no longer read as a tag
    // and "<colo" would show as letters, so it is left out whole; starting 15 before the bound it
    // fits, and only the letter after it is lost.
    const std::vector<Case> cases{
        {"a colour tag that the bound would split", MOST - 5, "<color=#ff0000>b</color>", true, MOST - 5},
        {"a closing tag that the bound would split", MOST - 3, "</color>", true, MOST - 3},
        {"a tag that ends at the bound", MOST - 15, "<color=#ff0000>b", true, MOST},
        {"brackets that are no tag, which are letters", MOST - 2, "<g>", true, MOST},
        {"a tag in a text that is not rich, which is letters", MOST - 5, "<color=#ff0000>b", false, MOST},
    };
    for (const Case& cut : cases) {
        const TextLayout layout(std::string(cut.filler, 'a') + cut.tail, {.size = EM, .rich = cut.rich}, {4 * EM, 0});
        EXPECT_EQ(layout.Characters().size(), cut.kept) << cut.what;
        const bool shownBracket = std::ranges::any_of(layout.Characters(), [](const PlacedCharacter& character) {
            return character.code == U'<' && !character.hidden;
        });
        // A bracket may show only where brackets are letters: in text that is not rich, or in
        // "<g>".
        EXPECT_EQ(shownBracket, !cut.rich || cut.tail == "<g>") << cut.what;
    }
}

TEST(TextLayout, FindsCaretsAndPointsAgain) {
    const TextLayout layout("あい\nう", {.size = EM}, {200, 200});
    EXPECT_TRUE(IsNear(layout.Caret(4).Min(), {EM, -2 * LINE}));
    for (int index = 0; index <= 4; ++index) {
        // Three units to the right is still nearer to this caret than to the next, an em away. For
        // index 2 the point lies past the end of the first line and must not slip to index 3,
        // which begins the second.
        EXPECT_EQ(layout.IndexAt(layout.Caret(index).Center() + Vector2(3, 0)), index);
    }
    // A point above and far right of the text goes to the nearest line, the first, and to its end
    // before the line feed.
    EXPECT_EQ(layout.IndexAt({500, 50}), 2);
    // An empty text still has a caret one line high, even for an index past its end.
    EXPECT_EQ(TextLayout("", {.size = EM}, {}).Caret(3).height, LINE);
}

} // namespace
