/*
 * Checks the arithmetic, comparison, boxing and access rules of the wrapped numbers, vectors and
 * colours on values built in place, with no world or frame needed. The last test then runs one
 * template over an integer, a vector and a colour.
 */
#include "engine/core/ValueTypes.h"

namespace {

TEST(ValueTypes, IntegerArithmeticNeverTraps) {
    EXPECT_EQ((s32(7) / s32(0)).m_Value, 0);
    EXPECT_EQ((s32(-7) / s32(2)).m_Value, -3);
    EXPECT_EQ((s32(INT32_MIN) / s32(-1)).m_Value, INT32_MIN);
    EXPECT_EQ((s32(3) * 0.5f).m_Value, 1);
    EXPECT_EQ((s32(5) / 0.0f).m_Value, INT32_MAX);
    EXPECT_EQ((u32(5) - u32(7)).m_Value, 4294967294u);
    EXPECT_EQ((u32(1) * -0.5f).m_Value, 0u);
    // The product, -3, wraps modulo 2^32 to 4294967293, while -0.5 above truncates to 0 first and
    // 3e10 below stops at the upper limit.
    EXPECT_EQ((u32(3) * -1.0f).m_Value, 4294967293u);
    EXPECT_EQ((u32(3) * 1e10f).m_Value, UINT32_MAX);
}

TEST(ValueTypes, VectorsAreEqualWithinRoundingButCompareExactly) {
    EXPECT_TRUE(Float2(1, 2) == Float2(1.000001f, 2));
    // The smaller value stands on the left and the result is 1, the reverse of the usual sign.
    EXPECT_EQ(Float2(1, 2).CompareTo(Float2(1.000001f, 2)), 1);
    EXPECT_EQ(f32(1).CompareTo(NAN), -1);
    EXPECT_EQ(Float2(-0.0f, 1).HashCode(), Float2(0, 1).HashCode());
    Float3 value(1, 2, 3);
    value.Div(Float3(2, 4, 6));
    value.Mul(4.0f);
    EXPECT_TRUE(value == Float3(2, 2, 2));
}

TEST(ValueTypes, RefuseWrongBoxesAndIndices) {
    f32 number = 2;
    // The box holds an int, not a float, and the refused cast must leave the old 2 in place.
    EXPECT_THROW(number.SetRowValue(std::any(1)), std::bad_any_cast);
    EXPECT_EQ(number.m_Value, 2);
    EXPECT_THROW(Float2()[2], std::out_of_range);
}

/// Generic code as the effects write it: a blend of two parameters of any kind.
template <IOperatorFast T>
T Midway(const T& from, const T& to) {
    T result;
    result.Sub(to, from);
    // Scaling happens in place and truncates before the start is added back: from 2 to 9 the
    // difference 7 becomes 3, and the result is 5.
    result.Mul(0.5f);
    result.Add(from);
    return result;
}

TEST(ValueTypes, ReachTheirValueAndComponentsByNameAndServeGenericCode) {
    RGBA colour(0.1f, 0.2f, 0.3f, 0.4f);
    colour.SetG(0.5f);
    colour.SetA(1);
    EXPECT_EQ(colour.value(), Color(0.1f, 0.5f, 0.3f, 1));
    EXPECT_EQ(colour.r() + colour.b(), 0.1f + 0.3f);
    Float4 vector(1, 2, 3, 4);
    vector.SetW(8);
    vector.SetX(vector.z());
    EXPECT_TRUE(vector == Float4(3, 2, 3, 8)) << vector.y();
    s32 number;
    number.SetValue(-9);
    EXPECT_EQ(number.value(), -9);

    EXPECT_EQ(Midway(s32(2), s32(9)).value(), 5) << "3.5, truncated";
    EXPECT_TRUE(Midway(Float2(0, 4), Float2(2, 0)) == Float2(1, 2));
    EXPECT_TRUE(Midway(RGBA(0, 0, 0, 1), RGBA(1, 1, 1, 1)) == RGBA(0.5f, 0.5f, 0.5f, 1));
}

} // namespace
