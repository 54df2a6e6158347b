/*
 * Checks how ADVCalcText finds the end of a text and how ADVRubyPool lends and takes back its
 * texts. The measuring tests share a fixture whose three rows have font sizes 20, 40 and 30, so
 * that a result shows which row measured which line. The pool test builds its own template, then
 * borrows without giving back until the stock is exceeded.
 */
#include "story/ui/ADVCalcText.h"
#include "platform/ui/Text.h"
#include "story/ui/ADVRubyPool.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

namespace {

/// Measuring rows of three different heights, as a display whose lines carry larger and smaller text.
class ADVCalcTextTest : public testing::Test {
protected:
    ADVCalcTextTest() {
        calc = Node::Create("Measure")->AddComponent<ADVCalcText>();
        // This is a reference to the component's own list, so each push below adds a measuring row
        // to it.
        auto& rows = Field<std::vector<Handle<Text>>>(*calc, "m_TextObjs");
        for (const int fontSize : {20, 40, 30}) {
            const auto row = Node::Create("Row", calc->GetNode())->AddComponent<Text>();
            row->SetFontSize(fontSize);
            rows.push_back(row);
        }
    }

    /// The height that the last measuring gave a row.
    float Height(int row) const {
        return Field<std::vector<Handle<Text>>>(*calc, "m_TextObjs")[row]->GetNode()->Size().y;
    }

    Handle<ADVCalcText> calc;
};

TEST_F(ADVCalcTextTest, TheLastLineEndsBelowEveryRowAboveIt) {
    Handle<Text> last;
    const Vector2 oneLine = calc->CalcLastPosition("あいう", last);
    EXPECT_FLOAT_EQ(oneLine.y, ADVCalcText::RUBY_OFFSET_Y);
    EXPECT_EQ(last->FontSize(), 20);
    EXPECT_GT(oneLine.x, 0);
    EXPECT_FLOAT_EQ(oneLine.x, last->GetNode()->Size().x);

    // The ruby of a third line stands over that line, so below both rows above it and not one row's height down.
    const Vector2 third = calc->CalcLastPosition("あ\nいう\nえおか", last);
    // With two equal heights, or two that add up to the third, a sum over the wrong rows could
    // still give the right number, and the check of y would prove nothing.
    ASSERT_NE(Height(0), Height(1));
    ASSERT_NE(Height(0) + Height(1), Height(2));
    // Positions fall as lines go down: two rows stand above the third line, so both of their
    // heights come off the offset of a first line.
    EXPECT_FLOAT_EQ(third.y, ADVCalcText::RUBY_OFFSET_Y - Height(0) - Height(1));
    EXPECT_EQ(last->FontSize(), 30) << "the third row measured the third line";
    EXPECT_FLOAT_EQ(third.x, last->GetNode()->Size().x);

    calc->CalcLastPosition("あ\nい\nう\nえお", last);
    EXPECT_EQ(last->FontSize(), 20) << "a line past the rows is measured on the first";
}

TEST_F(ADVCalcTextTest, ASwitchedOffRowMeasuresAndIsLeftSwitchedOff) {
    auto& rows = Field<std::vector<Handle<Text>>>(*calc, "m_TextObjs");
    for (const Handle<Text>& row : rows) {
        row->SetWrap(false); // as the story's rows are, so that each measure stands alone
    }
    Handle<Text> last;
    // Taken with all the rows on, as the measure for the same text once two of them are off.
    const Vector2 allOn = calc->CalcLastPosition("あ\nいう\nえおか", last);
    rows[1]->SetEnabled(false);
    rows[2]->SetEnabled(false);
    EXPECT_EQ(calc->CalcLastPosition("あ\nいう\nえおか", last), allOn);
    EXPECT_TRUE(rows[0]->IsEnabled());
    EXPECT_FALSE(rows[1]->IsEnabled());
    EXPECT_FALSE(rows[2]->IsEnabled()) << "the row that measured the last line too";
    EXPECT_EQ(last, rows[2]);
}

TEST(ADVRubyPool, LendsPastItsStockAndTakesATextBackInTheTemplatesColour) {
    const auto pool = Node::Create("Rubies")->AddComponent<ADVRubyPool>();
    const auto stock = Node::Create("Ruby", pool->GetNode());
    stock->SetActive(false);
    const Color ink(0.2f, 0.4f, 0.6f, 1);
    const auto model = stock->AddComponent<Text>();
    model->SetColor(ink);
    // The template goes into its field before Setup runs, since the pool's texts are to follow its
    // colour.
    Field<Handle<Text>>(*pool, "m_RubyTemplate") = model;
    pool->Setup();

    std::set<Text*> lent;
    // The loop runs one time more than DEFAULT_INSTANCE_NUM. The set keeps each text once, so a
    // text lent twice would leave the count short.
    for (int i = 0; i <= ADVRubyPool::DEFAULT_INSTANCE_NUM; ++i) {
        const Handle<Text> ruby = pool->ScoopRuby();
        EXPECT_TRUE(ruby->GetNode()->IsActiveSelf());
        lent.insert(ruby.Get());
    }
    EXPECT_EQ(Count(lent), ADVRubyPool::DEFAULT_INSTANCE_NUM + 1) << "one more was made";

    const Handle<Text> ruby = pool->ScoopRuby();
    // Red differs from the template's colour in each of its first three channels, so the last
    // check fails if the pool keeps the borrower's colour.
    ruby->SetColor(Color(1, 0, 0, 1));
    pool->SinkRuby(ruby);
    EXPECT_FALSE(ruby->GetNode()->IsActiveSelf());
    EXPECT_EQ(ruby->GetColor(), ink);
}

} // namespace
