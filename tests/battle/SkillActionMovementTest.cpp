/*
 * Steps the three shot movers and the projectile that carries them with frames of chosen length,
 * so that positions and arrivals can be worked out by hand. A mover is built with its path,
 * started with Play and then updated once a frame; Update returns true while it is under way and
 * appends to the caller's list, which it does not clear. The projectile turns each arrival's index
 * into a target and passes that on to OnArrival.
 */
#include "battle/action/SkillActionMovement.h"
#include "battle/action/SkillActionProjectile.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "support/WorldTest.h"

namespace {

using Arrivals = std::vector<SkillActionMovementBase::Arrival>;

/// One frame of that length, then one step of the mover.
bool Step(SkillActionMovementBase& mover, float seconds, Arrivals& arrivals) {
    // The frame runs first because Update is given no time of its own; the other way round, it
    // would go by an earlier frame's length.
    World::RunFrame(seconds);
    return mover.Update(arrivals);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(SkillActionMovement, StraightIgnoresDepthForItsTimeAndArrivesOnce) {
    const Handle<Node> shot = Node::Create("Shot");
    SkillActionMovementStraight mover(shot, false, {0, 0, 5}, {3, 4, 9}, 10);
    EXPECT_EQ(shot->Position(), Vector3(0, 0, 5));
    // The distance across x and y is 5, so at speed 10 the flight takes 0.5 s. The 4 units of
    // depth add no time, though z still moves along: 7 at half way.
    EXPECT_FLOAT_EQ(mover.ArrivalSec(), 0.5f);
    mover.Play();
    Arrivals arrivals;
    EXPECT_TRUE(Step(mover, 0.25f, arrivals));
    ExpectNear(shot->Position(), {1.5f, 2, 7});
    EXPECT_TRUE(arrivals.empty());
    // A long frame lands it exactly on the target in that frame.
    EXPECT_FALSE(Step(mover, 0.33f, arrivals));
    EXPECT_EQ(shot->Position(), Vector3(3, 4, 9));
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].index, 0);
    EXPECT_FALSE(Step(mover, 0.1f, arrivals));
    EXPECT_EQ(arrivals.size(), 1u);

    // Start and target differ only in depth, so the flight takes no time and the first step is
    // already the arrival.
    SkillActionMovementStraight still(shot, false, {1, 1, 0}, {1, 1, 3}, 10);
    still.Play();
    Arrivals now;
    EXPECT_FALSE(Step(still, 0.01f, now));
    EXPECT_EQ(now.size(), 1u);
}

TEST(SkillActionMovement, ParabolaRisesAndLandsOnItsTarget) {
    const Handle<Node> shot = Node::Create("Shot");
    SkillActionMovementParabola mover(shot, false, {0, 0, 0}, {4, 0, 0}, 1, 8);
    // Four units in 1 s give 4 across, and a fall of 8 needs 8 * 1 / 2 = 4 upward. At 0.5 s the
    // height is 4 * 0.5 - 8 * 0.25 / 2 = 1.
    ExpectNear(mover.InitialVelocity(), {4, 4, 0});
    mover.Play();
    Arrivals arrivals;
    EXPECT_TRUE(Step(mover, 0.25f, arrivals));
    EXPECT_TRUE(Step(mover, 0.25f, arrivals));
    ExpectNear(shot->Position(), {2, 1, 0});
    EXPECT_TRUE(Step(mover, 0.3f, arrivals));
    EXPECT_TRUE(arrivals.empty());
    // The last frame runs past the end; it lands exactly there.
    EXPECT_FALSE(Step(mover, 0.3f, arrivals));
    ExpectNear(shot->Position(), {4, 0, 0});
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST(SkillActionMovement, PenetratingShotTellsEachTargetItPassesOneAStep) {
    const Handle<Node> shot = Node::Create("Shot");
    SkillActionMovementPenetrate mover(shot, false, {5, 0, 0}, {{2, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 10, 0.5f, 2);
    mover.Play();
    Arrivals arrivals;
    // It waits out its delay where it stands.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Step(mover, 0.1f, arrivals));
    }
    EXPECT_EQ(shot->Position(), Vector3(5, 0, 0));
    EXPECT_TRUE(arrivals.empty());
    // Toward -x, taken from the first target: the third is reached first.
    std::vector<int> told;
    // The list gathers over the whole flight. A step of 0.1 s at speed 10 covers about one unit,
    // the spacing of the targets.
    while (Step(mover, 0.1f, arrivals)) {
    }
    for (const auto& arrival : arrivals) {
        told.push_back(arrival.index);
    }
    EXPECT_EQ(told, (std::vector<int>{2, 0, 1}));
    // The last target does not stop the shot; it flies on until its time is up.
    EXPECT_LT(shot->Position().x, 1);
}

TEST(SkillActionMovement, PenetratingShotThatEndsPastSeveralTargetsTellsThemAll) {
    const Handle<Node> shot = Node::Create("Shot");
    // One long step carries it past all three before its time is up.
    SkillActionMovementPenetrate mover(shot, false, {0, 0, 0}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 10, 0, 0.3f);
    mover.Play();
    Arrivals arrivals;
    // The mover ends within this step, so the targets still owed are told together; holding to one
    // a step would lose two of them.
    EXPECT_FALSE(Step(mover, 0.33f, arrivals));
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_EQ(arrivals[1].index, 1);
    EXPECT_EQ(arrivals[2].position, Vector3(3, 0, 0));
}

TEST(SkillActionProjectile, ArrivalsReachTheTargetAtTheirIndexAndNoneBeyondTheList) {
    const Handle<Node> stage = Node::Create("Stage");
    const auto first = Node::Create("Enemy0")->AddComponent<CharacterHandler>();
    std::vector<std::string> hits;
    SkillActionProjectile line("pierce", "ef_btl_missing", 1000, stage, std::vector<Handle<CharacterHandler>>{first});
    EXPECT_EQ(line.Transform()->Parent(), stage);
    // An effect that cannot be found leaves the handle empty, but the projectile still has a node
    // to move, so its arrivals still come.
    EXPECT_FALSE(line.EffectHndl());
    line.OnArrival = [&](const std::string& key, Vector3, const Handle<CharacterHandler>& target) {
        hits.push_back(key + " " + (target ? target->GetNode()->Name() : "none"));
    };
    line.MovePenetrate(false, {0, 0, 0}, {{1, 0, 0}, {2, 0, 0}}, 10, 0, 1);
    while (line.Movement()->IsMoving()) {
        World::RunFrame(0.05f);
        line.Update();
    }
    // Two positions are passed but the list holds one target, so the arrival with index 1 calls
    // nothing.
    EXPECT_EQ(hits, (std::vector<std::string>{"pierce Enemy0"}));

    // Having no target list at all is another case: the arrival is still reported, with an empty
    // target.
    SkillActionProjectile ball("ball", "ef_btl_missing", 1000, stage, std::nullopt);
    ball.OnArrival = line.OnArrival;
    ball.MoveStraight(false, {0, 0, 0}, {1, 0, 0}, 10);
    while (ball.Movement()->IsMoving()) {
        World::RunFrame(0.05f);
        ball.Update();
    }
    EXPECT_EQ(hits.back(), "ball none");
    ball.Destroy();
    EXPECT_FALSE(ball.Transform());
}
