/*
 * Checks a panel as it opens, idles, closes and ends, along with the animations, input switches
 * and state table tied to it. The fixture builds one panel with a single animated body that also
 * holds a button, and the tests add the animation parts they need. Panel events write words to a
 * log, so their order and number can be compared as one string. Settle runs frames until the panel
 * has either come in or gone out.
 */
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "support/Fields.h"
#include "support/Interface.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomButtonGroup.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIGroupController.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/anim/AnimationUI.h"
#include "ui/framework/anim/TweenAnimParts.h"

namespace {

class PanelsTest : public testing::Test {
protected:
    void SetUp() override {
        const auto node = MakeRect(root, {0, 0, 400, 400});
        node->AddComponent<CustomButtonGroup>();
        panel = node->AddComponent<UIGroup>();
        body = MakeRect(node, {100, 100, 100, 100});
        button = body->AddComponent<CustomButton>();
        player = body->AddComponent<AnimUIPlayer>();
        panel->AddPlayAnim(player);
        panel->OnIdle() += Note("idle ");
        panel->OnClose() += Note("close ");
        panel->OnEnd() += Note("end ");
    }

    Callback<> Note(const char* word) {
        // Keeps the bare pointer, which is fine for string literals, as they live as long as the
        // program.
        return Unowned([this, word] { log += word; });
    }
    void Settle() {
        ASSERT_TRUE(RunUntil([this] { return panel->IsIdle() || panel->IsDonePlayOut(); }));
    }

    Handle<Node> root = MakeCanvas()->GetNode();
    Handle<UIGroup> panel;
    Handle<Node> body;
    Handle<CustomButton> button;
    Handle<AnimUIPlayer> player;
    std::string log;
};

TEST_F(PanelsTest, PartsStartHiddenArriveAndLeaveByTheirOwnWay) {
    const auto slide = body->AddComponent<MoveAnimUI>();
    // The body rests at (150, 150), the centre of its rect. It comes in from there plus (-50, 0),
    // and without return mode it leaves towards its rest plus (0, 30).
    Field<Vector2>(*slide, "m_HidePos") = {-50, 0};
    Field<Vector2>(*slide, "m_EndPos") = {0, 30};
    Field<bool>(*slide, "m_ReturnMode") = false;
    Field<float>(*body->AddComponent<AlphaAnimUI>(), "m_Delay") = 0.5f;

    panel->Open();
    EXPECT_EQ(body->AnchoredPosition(), Vector2(100, 150));
    EXPECT_EQ(body->GetComponent<CanvasGroup>()->Alpha(), 0);
    // Ten frames are a third of a second: the slide is over, but the fade is still in its 0.5 s
    // delay, so the panel has to wait for its slowest part.
    RunFrames(10);
    EXPECT_EQ(body->AnchoredPosition(), Vector2(150, 150));
    EXPECT_FALSE(panel->IsIdle());
    Settle();
    EXPECT_EQ(body->GetComponent<CanvasGroup>()->Alpha(), 1);

    panel->Close();
    Settle();
    EXPECT_EQ(body->AnchoredPosition(), Vector2(150, 180));
    EXPECT_EQ(log, "idle close end ");
}

TEST_F(PanelsTest, ItCanBeTurnedRoundInAnyFrame) {
    body->AddComponent<ScaleAnimUI>();
    // The count is how many frames pass before the panel is turned round; at 0 both calls fall in
    // the same frame.
    for (int frames = 0; frames < 8; ++frames) {
        panel->Open();
        RunFrames(frames);
        panel->Close();
        Settle();
        EXPECT_EQ(body->LocalScale().x, 0) << frames;
        panel->Close();
        RunFrames(frames);
        panel->Open();
        Settle();
        EXPECT_EQ(body->LocalScale().x, 1) << frames;
    }
}

TEST_F(PanelsTest, WhatStillMovesThePanelStopsOnceItHasComeIn) {
    body->AddComponent<ScaleAnimUI>();
    // Ten seconds is far longer than the panel needs to come in, so the tween is still under way
    // when it turns idle. A stop angle above 0 proves that it had been moving.
    Tween::RotateTo(body, TweenAxes{.z = 90}, {.time = 10});
    panel->Open();
    Settle();
    const float stopped = body->LocalEulerAngles().z;
    EXPECT_GT(stopped, 0);
    RunFrames(30);
    EXPECT_EQ(body->LocalEulerAngles().z, stopped);
}

TEST_F(PanelsTest, AClipPlaysForwardsToComeInAndBackwardsToLeave) {
    const auto clip = MakeRef<AnimationClip>();
    clip->SetName("grow");
    // Scale rises from 0.2 to 1 over 0.5 s. Played backwards for 7 frames, or 0.233 s, it falls by
    // 0.8 * 0.233 / 0.5 = 0.37 to about 0.63.
    clip->tracks.push_back({.property = "scale.x", .curve = Curve::Linear(0, 0.2f, 0.5f, 1)});
    Field<Ref<AnimationClip>>(*body->AddComponent<AnimationUI>(), "m_InClip") = clip;

    panel->Open();
    Settle();
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1);
    panel->Close();
    RunFrames(7);
    EXPECT_NEAR(body->LocalScale().x, 0.6f, 0.1f);
    Settle();
    EXPECT_FLOAT_EQ(body->LocalScale().x, 0.2f);
    // Show jumps to the state of having come in, with no frames run.
    player->Show();
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1);
}

TEST_F(PanelsTest, AnAlwaysAnimationMovesAClipOnWhileTimeStandsStillAndAddsNothingOtherwise) {
    const auto clip = MakeRef<AnimationClip>();
    clip->SetName("grow");
    // The scale grows by one a second, so the difference over a second is the clip time that
    // passed. If the component also pushed the clip while time runs, the steps at scale 1 would
    // come to 2.
    clip->tracks.push_back({.property = "scale.x", .curve = Curve::Linear(0, 0, 100, 100)});
    const Handle<Node> badge = MakeRect(root, {0, 0, 40, 40});
    const auto clips = badge->AddComponent<ClipPlayer>();
    clips->AddClip(clip);
    clips->Play("grow");
    badge->AddComponent<AlwaysAnimation>();
    RunFrames(1);
    // A second each: running, standing still, running, and standing still again.
    for (const float scale : {1.0f, 0.0f, 1.0f, 0.0f}) {
        Time::SetScale(scale);
        const float before = badge->LocalScale().x;
        RunSeconds(1);
        EXPECT_NEAR(badge->LocalScale().x - before, 1, 0.1f) << "at a time scale of " << scale;
    }
    // The time scale is global, so it is put back for the tests that follow.
    Time::SetScale(1);
}

TEST_F(PanelsTest, HidingRaisesNothingAndAnInactivePlayerHoldsNothingUp) {
    body->AddComponent<AlphaAnimUI>();
    panel->Close();
    // Hide cuts the first close short, so its end is not raised. The second close runs with the
    // body inactive, where its fade must not keep the panel waiting.
    panel->Hide();
    RunFrames(10);
    panel->Close();
    body->SetActive(false);
    Settle();
    EXPECT_EQ(log, "close close end ");
}

TEST_F(PanelsTest, OnlyTheInputTreeAndHeaderModeStopTheButtons) {
    const auto tree = root->AddComponent<UIGroupController>();
    panel->Open();
    Settle();
    // On its own, the panel's switch doesn't reach the button. The controller above it does, even
    // while the panel is enabled, and global mode lets the panel's own switch through.
    panel->SetEnableInput(false);
    EXPECT_TRUE(button->IsEnableInput());

    tree->SetEnableInput(false);
    panel->SetEnableInput(true);
    EXPECT_FALSE(button->IsEnableInput());
    tree->SetEnableInput(true);
    EXPECT_TRUE(button->IsEnableInput());

    panel->SetEnableGlobalUIMode(true);
    panel->SetEnableInput(false);
    EXPECT_FALSE(button->IsEnableInput());
}

TEST_F(PanelsTest, StatesSwitchByTheirTable) {
    const auto states = root->AddComponent<UIStateController>();
    Field<std::vector<Handle<UIGroup>>>(*states, "m_UIGroups") = {panel};
    // Three states, starting in 0, with 0 to 1 as the one move allowed. State 2 is refused because
    // the table lacks it, and 3 because it doesn't exist.
    states->Setup(3, 0, false);
    states->AddTransitEach(0, 1, true);
    states->AddOnExit(0, Note("exit0 "));
    states->AddOnEnter(1, Note("enter1 "));
    states->AddOnEnter(2, Note("enter2 "));
    panel->SetEnableInput(true);

    EXPECT_FALSE(states->ChangeState(2));
    EXPECT_FALSE(states->ChangeState(3));
    EXPECT_TRUE(states->ChangeState(1));
    EXPECT_FALSE(panel->IsEnableInput());
    states->ForceChangeState(2);
    // Forcing ignores the table, but entering the current state again raises nothing, so the log
    // holds enter2 once.
    states->ForceChangeState(2);
    EXPECT_EQ(log, "exit0 enter1 enter2 ");
}

} // namespace
