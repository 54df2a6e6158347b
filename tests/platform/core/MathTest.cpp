/*
 * Checks rotations, integer conversion, curves and random numbers, mostly at the values where
 * floating point goes wrong: signed zeros, infinities, subnormals and not a number. Where two ways
 * to one result must agree, the bits are compared, since == takes 0 and -0 as equal and never
 * matches a NaN with itself. The random test saves the shared generator's state before drawing and
 * restores it to replay a draw.
 */
#include "platform/core/CurveReading.h"

TEST(Math, RotatesAboutZThenXThenY) {
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    // The turn about Z takes right to up, the one about X takes up to forward, and the one about Y
    // takes forward back to right. In the opposite order the result would be left, so this pins
    // the order.
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right()));
    EXPECT_TRUE(IsNear(Quaternion::Euler(20, 200, -10).EulerAngles(), {20, 200, 350}));
    EXPECT_TRUE(IsNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion());
    EXPECT_EQ(Vector3().Normalized(), Vector3());
}

TEST(Math, AnEulerTurnIsItsThreeTurnsAboutTheAxesBitForBit) {
    const auto bits = [](Quaternion q) { return std::bit_cast<std::array<uint32_t, 4>>(q); };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float angles[] = {0, -0.0f, 30, -45.5f, 90, 180, 359.9f, 1e6f, 1e-40f, nan};
    for (const float x : angles) {
        for (const float y : angles) {
            for (const float z : angles) {
                const Quaternion roll = Quaternion::AngleAxis(z, Vector3::Forward());
                // With no turn about X or Y, Euler must give the bare roll. Multiplying by two
                // identity turns could change the sign of a zero, which the bits would show. A
                // -0.0f angle also takes this branch.
                const Quaternion expected = x == 0 && y == 0 ? roll
                                                             : Quaternion::AngleAxis(y, Vector3::Up()) *
                                                                   Quaternion::AngleAxis(x, Vector3::Right()) * roll;
                EXPECT_EQ(bits(Quaternion::Euler({x, y, z})), bits(expected)) << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST(Math, ConvertsToIntegersWithoutOverflow) {
    EXPECT_EQ(TruncToInt(1e20f), INT32_MAX);
    EXPECT_EQ(TruncToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
}

TEST(Curve, FollowsItsTangents) {
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
    // A smooth step from 0 to 1 is 3t² - 2t³, here 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 2, 4).Evaluate(9), 4);
}

TEST(Curve, ReadNearTheLastTimeItGivesWhatASearchGives) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const Curve curves[] = {
        {},
        {{{0.5f, 3}}},
        {{{0, 0, 0, 2}, {0.5f, 1, 2, -1}, {0.5f, 4, 0, 0}, {1, 2, INF, 0}, {1.5f, 5, 0, INF}, {3, -1, 0, 0}}},
        Curve::EaseInOut(-1, 2, 1, -2),
    };
    // Forward in frame steps, back, jumps either way, the keys' own times, outside either end, and not a number.
    std::vector<float> times;
    for (float time = -0.2f; time < 3.3f; time += 1.0f / 30) {
        times.push_back(time);
    }
    for (const float time : {3.5f, 1.0f, 1.0f, 0.5f, 0.49f, 1.5f, 0.0f, -5.0f, 0.5f, 3.0f, 1.2f, NAN, 0.7f, -0.0f}) {
        times.push_back(time);
    }
    for (const Curve& curve : curves) {
        // The place found by one reading is handed to the next, so it is reset for each curve but
        // not for each time. The backward jumps and the NaN then test a place left over from
        // elsewhere.
        int next = 0;
        for (const float time : times) {
            const float searched = curve.Evaluate(time);
            const float near = EvaluateNear(curve, time, next);
            EXPECT_EQ(std::bit_cast<uint32_t>(near), std::bit_cast<uint32_t>(searched))
                << "at " << time << " of a curve of " << curve.keys.size() << " keys";
        }
    }
}

TEST(Random, ExcludesTheIntegerMaximumAndReplays) {
    const Random::State state = Random::Save();
    const float first = Random::Unit();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::Range(-1, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    Random::Restore(state);
    EXPECT_EQ(Random::Unit(), first);
}
