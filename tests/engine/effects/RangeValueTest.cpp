/*
 * Checks interpolation between two ends and along a list of keys. A pair, or a list of two keys,
 * blends on past its ends, while the list of three keys stops at its first and last value.
 */
#include "engine/effects/RangeValue.h"

namespace {

TEST(RangePare, ExtrapolatesAndTakesItsEndsInEitherOrder) {
    EXPECT_EQ(RangePareFloat(2, 6).Lerp(1.5f).m_Value, 8);
    EXPECT_EQ(RangePareFloat(2, 6).ReverseLerp(0.25f).m_Value, 5);
    EXPECT_EQ(RangePareFloat(6, 2).ValueMin().m_Value, 2);
    EXPECT_EQ(RangePareInt(0, -3).Lerp(0.5f).m_Value, -1);
    // One random fraction serves both axes, so the draw lies on the line between the ends and y
    // stays twice x.
    const Vector2 drawn = RangePareVector2(Float2(0, 0), Float2(2, 4)).Random();
    EXPECT_FLOAT_EQ(drawn.y, drawn.x * 2);
}

TEST(RangeValue, FollowsItsSectionPointsWhichOnlyCloneDrops) {
    RangeValueFloat keys;
    keys.m_Value = {0, 10};
    EXPECT_EQ(keys.Lerp(-0.5f).m_Value, -5);

    keys.m_Value = {0, 10, 30};
    keys.m_Point = {0, 0.25f, 1};
    const RangeValueFloat copy = DeepCopy(keys);
    const RangeValueFloat even = keys.Clone();
    // At 0.625 the points put the blend halfway between 0.25 and 1, giving 20; even spacing puts
    // it a quarter into the second section, 10 + 20 * 0.25 = 15.
    for (const auto [point, sectioned, evenly] :
         {std::array{-0.5f, 0.f, 0.f}, {0.125f, 5, 2.5f}, {0.625f, 20, 15}, {7, 30, 30}}) {
        EXPECT_FLOAT_EQ(copy.Lerp(point), sectioned);
        EXPECT_FLOAT_EQ(even.Lerp(point), evenly);
    }
}

TEST(RangeValue, JustBelowOneStaysInTheLastSection) {
    for (int count = 3; count < 64; ++count) {
        RangeValueFloat keys(count);
        keys.Set(1, count - 1);
        EXPECT_NEAR(keys.Lerp(std::nextafter(1.0f, 0.0f)), 1, 1e-3f);
    }
}

} // namespace
