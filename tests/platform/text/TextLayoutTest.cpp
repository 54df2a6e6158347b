#include "platform/text/TextLayout.h"

#include "support/WorldTest.h"

namespace {

constexpr float EM = 20;
constexpr float LINE = EM * TextLayout::LINE_HEIGHT;

/// The shown characters, with a bar wherever a new line begins.
std::string Shown(const TextLayout& layout) {
    std::string text;
    for (int i = 0; i < Count(layout.Lines()); ++i) {
        text += i > 0 ? "|" : "";
        for (int k = layout.Lines()[i].begin; k < layout.Lines()[i].end; ++k) {
            if (!layout.Characters()[k].hidden) {
                Utf8::Append(text, layout.Characters()[k].code);
            }
        }
    }
    return text;
}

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
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Shown(TextLayout(text, {.size = EM}, {4 * EM, 0})), lines);
    }
    EXPECT_EQ(Shown(TextLayout("あい", {.size = EM}, {})), "あ|い");
}

TEST(TextLayout, MeasuresBlanksSizesAndTheFallbackFont) {
    const TextStyle style{.size = EM, .lineSpacing = 2, .wrap = false};
    EXPECT_TRUE(IsNear(TextLayout("　あ☆　", style, {}).Size(), {4 * EM, LINE}));
    EXPECT_TRUE(IsNear(TextLayout("あ\nいう", style, {}).Size(), {2 * EM, 3 * LINE}));
    EXPECT_TRUE(IsNear(TextLayout("あ<size=40>い</size>", style, {}).Size(), {3 * EM, 2 * LINE}));
}

TEST(TextLayout, ToleratesCrossedAndUnmatchedTags) {
    const StyledCharacter plain{.size = EM};
    auto shown = ParseText("</i><b>a<color=#ff0000>b</b>c<color=nope>d</color></color>e<SIZE=30>f<g>", plain, true);
    std::erase_if(shown, [](const auto& character) { return character.hidden; });
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_TRUE(shown[0].bold && !shown[0].italic && !shown[0].color);
    EXPECT_TRUE(shown[1].bold && shown[1].color == Color(1, 0, 0));
    EXPECT_TRUE(!shown[2].bold && shown[2].color == Color(1, 0, 0));
    EXPECT_EQ(shown[3].color, Color(1, 0, 0));
    EXPECT_FALSE(shown[4].color);
    EXPECT_EQ(shown[8].size, 30);

    EXPECT_EQ(Shown(TextLayout("<b>a</b>", {.rich = false, .wrap = false}, {})), "<b>a</b>");
}

TEST(TextLayout, AlignsNineWays) {
    for (int i = 0; i < 9; ++i) {
        const TextLayout layout("あ", {.size = EM, .align = static_cast<Alignment>(i)}, {EM + 100, LINE + 60});
        EXPECT_TRUE(IsNear(Vector2(layout.Lines()[0].left, layout.Lines()[0].top), Vector2(i % 3 * 50, i / 3 * -30)))
            << i;
    }
}

TEST(TextLayout, ShrinksOrTruncatesToItsBox) {
    const Vector2 box{4 * EM, LINE};
    const TextLayout shrunk("あいうえお", {.size = EM, .minSize = 10}, box);
    EXPECT_FALSE(shrunk.Overflows());
    EXPECT_EQ(shrunk.Characters()[0].size, 16);

    const TextLayout atLeast("あいうえお", {.size = EM, .truncate = true, .minSize = 18}, box);
    EXPECT_TRUE(atLeast.Overflows());
    EXPECT_EQ(Shown(atLeast), "あいうえ");
}

TEST(TextLayout, LaysOutNoMoreCodePointsThanItsBoundAndSplitsNone) {
    std::string text = "<b>";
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

TEST(TextLayout, FindsCaretsAndPointsAgain) {
    const TextLayout layout("あい\nう", {.size = EM}, {200, 200});
    EXPECT_TRUE(IsNear(layout.Caret(4).Min(), {EM, -2 * LINE}));
    for (int index = 0; index <= 4; ++index) {
        EXPECT_EQ(layout.IndexAt(layout.Caret(index).Center() + Vector2(3, 0)), index);
    }
    EXPECT_EQ(layout.IndexAt({500, 50}), 2);
    EXPECT_EQ(TextLayout("", {.size = EM}, {}).Caret(3).height, LINE);
}

} // namespace
