/*
 * Checks how the battle tutorial judges a swipe from the history of button indices, and how its
 * steps advance. The history grows until it is cleared, so each swipe has to start with a clear.
 */
#include "battle/system/BattleTutorial.h"

namespace {

TEST(BattleTutorial, TheSwipeLessonNeedsEveryButtonAndEndsOnTheFirst) {
    struct Case {
        std::vector<int> swipe;
        bool done;
    };
    // Button 0 may also be touched early, as in {0, 2, 1, 0}, as long as the swipe ends on it. {2,
    // 0, 1} has all three but ends on 1.
    const std::vector<Case> cases = {
        {{2, 1, 0}, true}, {{0, 2, 1, 0}, true}, {{2, 0, 1}, false}, {{2, 1}, false}, {{1, 0}, false},
    };
    for (const Case& c : cases) {
        BattleTutorial tutorial;
        EXPECT_FALSE(tutorial.JudgeCommandBtnIndexHistory()) << "before any touch";
        for (const int index : c.swipe) {
            tutorial.AddCommandBtnIndexHistory(index);
        }
        EXPECT_EQ(tutorial.JudgeCommandBtnIndexHistory(), c.done) << testing::PrintToString(c.swipe);
        tutorial.ClearCommandBtnIndexHistory();
        EXPECT_FALSE(tutorial.JudgeCommandBtnIndexHistory()) << "a new swipe starts empty";
    }
}

TEST(BattleTutorial, StepsAdvanceToMaxAndStayNamed) {
    BattleTutorial tutorial;
    EXPECT_TRUE(tutorial.IsSeq(BattleTutorial::eSeq::None));
    tutorial.SetSeq(12);
    EXPECT_EQ(tutorial.ApplyNextSeq(), BattleTutorial::eSeq::Max);
    EXPECT_EQ(tutorial.GetSingleTargetIndex(), BattleDefine::eJoinMember::None);
}

} // namespace
