/*
 * Steps timelines of child actions frame by frame and checks when each child starts, finishes or
 * is skipped. Helpers build a timeline and hang adapters on it, writing the private fields by name
 * through Field; the tests then call PlayStart and let frames run, or call Skip. A child may
 * outlast its timeline, so the adapters' own states are checked apart from the timeline's. Only
 * the voice test starts the game root; the others work on bare nodes.
 */
#include "ui/framework/action/ActionAggregation.h"
#include "platform/ui/CanvasGroup.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "ui/framework/action/ActionAdapters.h"
#include "ui/framework/action/ActionAggregationChildTranslateActionAdapter.h"

namespace {

using State = eActionAggregationState;
using Adapter = ActionAggregationChildActionAdapter;
using Move = ActionAggregationChildTranslateActionAdapter;

// Counts how often the timeline starts it, without doing anything else.
struct Counter : Adapter {
    void PlayStartExtendProcess() override { ++starts; }
    int starts = 0;
};

Handle<ActionAggregation> MakeTimeline(int finishFrame) {
    const auto timeline = Node::Create("Timeline")->AddComponent<ActionAggregation>();
    timeline->SetFinishFrame(finishFrame);
    return timeline;
}

template <class T>
Handle<T> AddAction(const Handle<ActionAggregation>& timeline, int frame) {
    const auto adapter = Node::Create("Action", timeline->GetNode())->AddComponent<T>();
    const auto child = MakeRef<ActionAggregationChildAction>();
    Field<Handle<Adapter>>(*child, "m_ChildActionAdapter") = adapter;
    child->SetPlayStartFrame(frame);
    Field<std::vector<Ref<ActionAggregationChildAction>>>(*timeline, "m_ChildActions").push_back(child);
    return adapter;
}

TEST(ActionAggregation, StartsEachActionOncePerPlayAtItsFrame) {
    const auto timeline = MakeTimeline(15);
    // An empty entry goes in first, so the timeline has to step over it. It also shifts the
    // indexes: the three counters are children 1, 2 and 3.
    Field<std::vector<Ref<ActionAggregationChildAction>>>(*timeline, "m_ChildActions").emplace_back();
    const auto first = AddAction<Counter>(timeline, 0);
    const auto later = AddAction<Counter>(timeline, 10);
    const auto off = AddAction<Counter>(timeline, 0);
    timeline->GetChildAction(3)->SetIsExecute(false);
    RunFrames();

    timeline->PlayStart();
    // An action at frame 0 starts inside PlayStart, before any frame has run.
    EXPECT_EQ(first->starts, 1);
    RunFrames(9);
    // A second PlayStart during play is ignored: the first counter stays at 1 and the frame count
    // goes on from 9.
    timeline->PlayStart();
    EXPECT_EQ(later->starts, 0);
    RunFrames(5);
    EXPECT_FALSE(timeline->IsFinished());
    // This is frame 15 since the start (9 + 5 + 1), the finish frame itself.
    RunFrames();
    EXPECT_TRUE(timeline->IsFinished());
    EXPECT_EQ(std::tuple(first->starts, later->starts, off->starts), std::tuple(1, 1, 0));

    // After the finish PlayStart begins anew, so actions can start once more.
    timeline->PlayStart();
    EXPECT_EQ(first->starts, 2);
}

TEST(ActionAggregation, SkipReachesInnerTimelinesAndStartsWhatMustRun) {
    const auto inner = MakeTimeline(30);
    const auto skipped = AddAction<Counter>(inner, 20);
    const auto needed = AddAction<Counter>(inner, 20);
    inner->SetIsExecuteEvenIfSkip(1, true);
    const auto outer = MakeTimeline(30);
    const auto link = AddAction<ActionAggregationChildActionAggregationActionAdapter>(outer, 0);
    Field<Handle<ActionAggregation>>(*link, "m_Action") = inner;

    outer->PlayStart();
    // Both inner actions lie at frame 20 and have not started. Skip passes through the link to the
    // inner timeline, where only child 1, marked to run even if skipped, is started.
    outer->Skip();
    EXPECT_TRUE(outer->IsFinished() && inner->IsFinished());
    EXPECT_EQ(std::pair(skipped->starts, needed->starts), std::pair(0, 1));
    // Called on the outer timeline, the reset reaches the inner one's children too.
    outer->ForceRecoveryChildFinishToWait();
    EXPECT_EQ(needed->GetState(), State::Wait);
}

TEST(ActionAggregation, KeyedMoveRunsThroughItsKeysAndSurvivesHavingNone) {
    const auto timeline = MakeTimeline(1);
    const auto move = AddAction<Move>(timeline, 0);
    const auto group = move->GetNode()->AddComponent<CanvasGroup>();
    Field<std::vector<Move::Param>>(*move, "m_ParamList") = {{}, {.m_Frame = 30, .m_Position = {100, 0}, .m_Alpha = 0}};
    const auto keyless = AddAction<Move>(timeline, 0);

    timeline->PlayStart();
    // The timeline ends after one frame, but the move runs on. These 16 frames bring it to frame
    // 15 of 30, half way between its keys.
    RunFrames(16);
    EXPECT_TRUE(IsNear(move->GetNode()->LocalPosition(), {50, 0, 0}));
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    // Without keys there is nothing to interpolate, so the action ends by itself instead of
    // staying in play.
    EXPECT_EQ(keyless->GetState(), State::Finish);
    RunFrames(16);
    EXPECT_EQ(move->GetState(), State::Finish);
    EXPECT_TRUE(IsNear(move->GetNode()->LocalPosition(), {100, 0, 0}));
}

TEST(ActionAggregation, OfTwoKeysAtOneFrameTheLaterIsReachedAtOnce) {
    const auto timeline = MakeTimeline(1);
    const auto move = AddAction<Move>(timeline, 0);
    // The stretch between these keys is 0 frames long, so progress cannot be found by dividing by
    // it. The move takes the later key and does not wait for frame 10.
    Field<std::vector<Move::Param>>(*move, "m_ParamList") = {{.m_Frame = 10}, {.m_Frame = 10, .m_Position = {100, 0}}};
    timeline->PlayStart();
    RunFrames();
    EXPECT_EQ(move->GetState(), State::Finish);
    EXPECT_TRUE(IsNear(move->GetNode()->LocalPosition(), {100, 0, 0}));
}

TEST(ActionAggregation, SpinShowsItsNodeForItsTime) {
    const auto timeline = MakeTimeline(1);
    const auto spin = AddAction<ActionAggregationChildRotateZActionAdapter>(timeline, 0);
    Field<float>(*spin, "m_PlaySecond") = 0.49f;
    Field<float>(*spin, "m_RotateZPerSecond") = 90;
    spin->GetNode()->SetActive(false);

    timeline->PlayStart();
    EXPECT_TRUE(spin->GetNode()->IsActiveSelf());
    RunFrames(20);
    EXPECT_FALSE(spin->GetNode()->IsActiveSelf());
    // In 0.49 s at 90 degrees a second the turn would be 44.1 degrees. It comes to 45 because the
    // frame that passes the end still counts in full.
    EXPECT_NEAR(spin->GetNode()->EulerAngles().z, 45, 0.01f);
}

TEST(ActionAggregation, TitleCallKeepsTheVoiceThatItFirstChose) {
    StartGameRoot();
    const auto timeline = MakeTimeline(30);
    const auto voice = AddAction<ActionAggregationChildVoiceActionAdapter>(timeline, 10);
    // Both indexes are -1 until a voice has been chosen, which the loop below uses as its sign to
    // go on.
    const auto choice = [&] { return std::pair(voice->GetRequestCueSheetIndex(), voice->GetRequestNamedIndex()); };
    // A draw can fall on a person without a voice, and then the next play draws again.
    for (int play = 0; play < 20 && choice() == std::pair(-1, -1); ++play) {
        // The voice lies at frame 10 and Skip comes at once, yet a choice is still made, so the
        // test need not play through to that frame.
        timeline->PlayStart();
        timeline->Skip();
    }
    const auto first = choice();
    EXPECT_NE(first, std::pair(-1, -1));
    for (int replay = 0; replay < 5; ++replay) {
        timeline->PlayStart();
        timeline->Skip();
        EXPECT_EQ(choice(), first);
    }
}

} // namespace
