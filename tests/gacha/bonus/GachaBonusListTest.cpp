#include "gacha/bonus/GachaBonusListWindow.h"

namespace {

TEST(GachaBonusListTest, TheListOpensAboveTheCurrentStepWithoutPassingEitherEnd) {
    struct Case {
        int startIndex;
        int entries;
        float expected;
    };
    constexpr float ROW = 64;
    constexpr float VIEW = 400;
    for (const Case& c : {
             Case{-1, 20, 0},   // no step is current
             Case{0, 20, 0},    // the first step: the top
             Case{4, 20, 256},  // the row above the step's header at the top
             Case{18, 20, 880}, // stops where the last row meets the bottom
             Case{3, 5, 0},     // a list shorter than its view stays at its top
         }) {
        EXPECT_EQ(GachaBonusListWindow::CalcScrollOffset(c.startIndex, c.entries, ROW, VIEW), c.expected)
            << c.startIndex << " of " << c.entries;
    }
}

} // namespace
