/*
 * Drives the root's fade manager frame by frame and checks how long a fade takes, whether it
 * covers the screen and which callbacks run. Lengths are counted in frames of 1/30 second, so a
 * fade of one second is expected to take about 30. Each test takes the manager from a root it has
 * just started.
 */
#include "platform/scene/Scene.h"
#include "platform/ui/events/EventSystem.h"
#include "support/GameRoot.h"
#include "system/FadeManager.h"

namespace {

// Counts from this call, not from the start of the fade. RunUntil gives up after 600 frames, so a
// stuck fade fails the test instead of hanging it.
int FramesUntilComplete(const FadeManager& fade) {
    const int64_t start = Time::FrameCount();
    EXPECT_TRUE(RunUntil([&] { return fade.IsComplete(); }));
    return static_cast<int>(Time::FrameCount() - start);
}

} // namespace

TEST(Fade, CoversAndBlocksTheScreenAndTakesOnlyTheShareThatIsLeft) {
    FadeManager& fade = *StartGameRoot().FadeMng();
    int calls = 0;
    fade.FadeOut(Color::White(), FadeManager::DEFAULT_TIME, Unowned([&] { ++calls; }));
    EXPECT_EQ(FramesUntilComplete(fade), 8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fade.GetColor(), Color::White());
    EXPECT_FALSE(EventSystem::RaycastAll({5, 5}).empty());

    // Half the cover is left, so the one-second fade takes 0.5 * 30 = 15 frames.
    fade.SetFadeRatio(0.5f);
    fade.FadeInFromCurrentColor(1);
    EXPECT_NEAR(FramesUntilComplete(fade), 15, 1);
    RunFrames();
    EXPECT_FALSE(fade.IsEnableRender());
    EXPECT_TRUE(EventSystem::RaycastAll({5, 5}).empty());
}

TEST(Fade, AnInterruptedFadeNeverCallsBackAndAFinishedOneMayStartTheNext) {
    FadeManager& fade = *StartGameRoot().FadeMng();
    std::string calls;
    fade.FadeOut(1, Unowned([&] { calls += "first "; }));
    RunFrames(5);
    // Interrupts the first fade after 5 of its 30 frames. With a time of 0 the screen is covered
    // before the next frame.
    fade.FadeOut(0, Unowned([&] {
                     calls += "second ";
                     fade.FadeIn(1, Unowned([&] { calls += "third "; }));
                 }));
    EXPECT_EQ(fade.GetColor().a, 1);
    RunFrames(5);
    // Cancels the fade in that the second callback started. The two seconds that follow would be
    // enough for "third" to appear.
    fade.CancelFade(0.25f);
    RunSeconds(2);
    EXPECT_EQ(calls, "second ");
    EXPECT_EQ(fade.GetColor().a, 0.25f);
}

TEST(Fade, StandsStillAtTimeScaleZeroAndRunsOnAcrossASceneLoad) {
    FadeManager& fade = *StartGameRoot().FadeMng();
    RunSeconds(20);
    fade.FadeOut(1);
    // Two seconds at scale 0 use up none of the fade, so its 30 frames are still to come after the
    // load.
    Time::SetScale(0);
    RunSeconds(2);
    Time::SetScale(1);
    Scenes::Define("Next", []() -> Result<std::vector<Handle<Node>>> { return std::vector<Handle<Node>>(); });
    Scenes::Load("Next");
    EXPECT_NEAR(FramesUntilComplete(fade), 30, 1);
}
