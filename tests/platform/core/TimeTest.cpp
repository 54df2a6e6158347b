/*
 * Runs the world frame by frame and checks how its clocks, its fixed steps and its random numbers
 * advance. Ticker counts its own updates, so the tests can tell a frame that ran from game time
 * that passed. A frame lasts a thirtieth of a second here, and the expected times are frame counts
 * divided by 30. The counts build up through each test, so its steps depend on those before.
 */
#include "platform/scene/Scene.h"

namespace {

class Ticker : public Component {
    COMPONENT(Ticker, Component);

public:
    int updates = 0;
    int fixedSteps = 0;

private:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedSteps; }
};
FIELDS(Ticker);

} // namespace

TEST(Time, EachClockCountsItsOwnWayAndAStoppedClockStillUpdates) {
    const Handle<Ticker> ticker = Node::Create("Ticker")->AddComponent<Ticker>();
    RunFrames(3);
    EXPECT_NEAR(Time::Now(), 0.1f, 1e-5f);
    EXPECT_EQ(ticker->fixedSteps, 3);

    Time::SetScale(0);
    RunFrames(3);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_NEAR(Time::UnscaledDelta(), FRAME_SECONDS, 1e-6f);
    EXPECT_NEAR(Time::Now(), 0.1f, 1e-5f);
    EXPECT_NEAR(Time::UnscaledNow(), 0.2f, 1e-5f);
    EXPECT_EQ(ticker->updates, 6);
    EXPECT_EQ(ticker->fixedSteps, 3);

    Time::SetScale(2);
    RunFrames();
    EXPECT_NEAR(Time::Delta(), 2 * FRAME_SECONDS, 1e-6f);
    EXPECT_EQ(ticker->fixedSteps, 5);

    // A stall counts as a third of a second in game time, and in full in real time.
    Time::SetScale(1);
    // Game time takes a third of the five seconds, which is ten steps on top of the 5 so far,
    // hence 15. Real time takes it all, after the 3 + 3 + 1 frames already run.
    World::RunFrame(5);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::MAX_DELTA);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 5);
    EXPECT_NEAR(Time::Real(), 5.0 + 7 / 30.0, 1e-5);
    // Ten steps are due; rounding may leave the last for the next frame.
    EXPECT_NEAR(ticker->fixedSteps, 15, 1);
    EXPECT_EQ(Time::FrameCount(), 8);
}

TEST(Time, SinceSceneLoadStartsAgainWithEachWholeScene) {
    Scenes::Define("Empty", [] { return Result<std::vector<Handle<Node>>>(std::vector<Handle<Node>>{}); });
    RunFrames(6);
    EXPECT_NEAR(Time::SinceSceneLoad(), 0.2f, 1e-5f);
    // A scene added beside the others does not restart the count, so 6 + 3 frames give 0.3. The
    // whole load below does restart it.
    Scenes::Load("Empty", SceneMode::Additive);
    RunFrames(3);
    EXPECT_NEAR(Time::SinceSceneLoad(), 0.3f, 1e-5f);
    const Ref<SceneOperation> load = Scenes::Load("Empty");
    EXPECT_TRUE(RunUntil([&] { return load->IsDone(); }));
    EXPECT_LT(Time::SinceSceneLoad(), 2 * FRAME_SECONDS);
}

TEST(Time, TheFrameRateIsSetAndRead) {
    EXPECT_EQ(World::TargetFrameRate(), 60);
    World::SetTargetFrameRate(30);
    EXPECT_EQ(World::TargetFrameRate(), 30);
}

TEST(Random, FloatsReachBothEndsAndASeedReplays) {
    Random::Seed(7);
    const int first = Random::Range(0, 1000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
    EXPECT_EQ(Random::Range(5, 5), 5);
    float low = 1, high = 0;
    // With this many draws, the chance that none falls in the lowest ten-thousandth is about
    // e^-20. The range is given with its ends reversed on purpose.
    for (int i = 0; i < 200000; ++i) {
        const float unit = Random::Unit();
        low = std::min(low, unit);
        high = std::max(high, unit);
        const float ranged = Random::Range(2.0f, -2.0f);
        ASSERT_TRUE(ranged >= -2 && ranged <= 2) << ranged;
    }
    EXPECT_LT(low, 1e-4f);
    EXPECT_GT(high, 1 - 1e-4f);
}
