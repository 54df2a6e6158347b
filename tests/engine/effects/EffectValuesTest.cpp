/*
 * Checks how effect values are written and read by component index, from plain numbers through
 * ranges and boxes up to the properties of a particle rule. EffectHelper picks the conversion by
 * the type of the target or of the box, so the tests fix, type by type, what happens to fractions,
 * overflow, wrong boxes and indices outside the value. The parameter classes and the rule's
 * property list are then held to the same type codes and components.
 */
#include "engine/effects/ParticleRule.h"
#include "engine/effects/values/EffectRuleParam.h"
#include "support/WorldTest.h"

namespace {

using Code = eEffectAnimTypeCode;

// Writes one component into a fresh target, so whatever else the result holds is the type's
// default.
template <class T>
T After(float value, int componentIdx = 0) {
    T target{};
    EffectHelper::Set(target, 0, componentIdx, value);
    return target;
}

TEST(EffectValues, FloatsTruncateAndSaturateIntoEveryKindOfNumber) {
    EXPECT_FALSE(After<bool>(-0.0f));
    EXPECT_TRUE(After<bool>(NAN));
    // A byte keeps the low eight bits of the truncated number, 300 - 256 = 44, while the wider
    // integers below stop at their limits. The -1 given to uint32_t lies within reach and wraps.
    EXPECT_EQ(After<uint8_t>(300.7f), 44);
    EXPECT_EQ(After<int32_t>(3e9f), INT32_MAX);
    EXPECT_EQ(After<s32>(NAN).m_Value, 0);
    EXPECT_EQ(After<uint32_t>(-1), UINT32_MAX);
    EXPECT_EQ(After<uint32_t>(5e9f), UINT32_MAX);
    EXPECT_EQ(After<int64_t>(-1e30f), INT64_MIN);
    EXPECT_EQ(After<uint64_t>(1e30f), UINT64_MAX);
}

TEST(EffectValues, EachTypeHasItsOwnRuleForAnIndexOutsideIt) {
    // An index past the end goes to the last component in a Rect and throws in a Vector2. The
    // float range writes its maximum at index 5 but reads 0 there.
    EXPECT_EQ(After<Rect>(2, 7), (Rect{0, 0, 0, 2}));
    EXPECT_THROW(After<Vector2>(1, 2), std::out_of_range);
    EXPECT_EQ(After<RangePareFloat>(2, 5).m_Max.m_Value, 2);
    EXPECT_EQ(EffectHelper::Get(RangePareFloat(1.0f, 2.0f), 0, 5), 0);
    // Of the eight components, 3 is the minimum's alpha and 7 the maximum's; -1 and 8 write
    // nothing.
    EXPECT_EQ(After<RangePareColor>(1, 3).m_Min.m_Value.a, 1);
    EXPECT_EQ(After<RangePareColor>(1, 7).m_Max.m_Value.a, 1);
    for (const int outside : {-1, 8})
        EXPECT_EQ(ToValue(After<RangePareColor>(1, outside)), ToValue(RangePareColor()));
}

TEST(EffectValues, BoxesAreReadByTheirExactType) {
    // Each box is read at component 3: a single number ignores the index, Rect gives its fourth
    // value, and the shared range gives the y of its maximum, 6. An int8_t box reads as 0, not as
    // 5.
    const std::pair<std::any, float> cases[] = {{BoxedEnum{3}, 3},
                                                {int8_t{5}, 0},
                                                {Rect{1, 2, 3, 4}, 4},
                                                {MakeRef<RangePareVector2>(Float2(1, 2), Float2(3, 6)), 6}};
    for (const auto& [box, expected] : cases)
        EXPECT_EQ(EffectHelper::Get(box, 0, 3), expected) << box.type().name();
    EXPECT_EQ(EffectHelper::GetTargetNum(MakeRef<RangeValueColor>(3)), 3);
    EXPECT_EQ(EffectHelper::GetTypeCodeFromType(typeid(RangeValueColor)), Code::RangeValueColor);

    float field = 1;
    // The literal is a double and the field a float. The cast fails before anything is written, so
    // the field keeps its 1.
    EXPECT_THROW(EffectHelper::Copy(field, 0, 2.0), std::bad_any_cast);
    EXPECT_EQ(field, 1);
}

TEST(EffectValues, AnEnumerationStandsForItsOwnIntegerTypeAndALongUnsignedReadsThroughADouble) {
    enum class Byte : uint8_t { High = 200 };
    enum class SignedByte : int8_t { Low = -3 };
    uint8_t byte = 0;
    EffectHelper::Copy(byte, 0, EffectHelper::Box(Byte::High));
    EXPECT_EQ(byte, 200);
    EXPECT_THROW(EffectHelper::Copy(byte, 0, EffectHelper::Box(SignedByte::Low)), std::bad_any_cast);
    EXPECT_EQ(byte, 200);
    int16_t half = 0;
    // The 200 would fit into 16 bits, but the box is matched by its type and not by its value.
    EXPECT_THROW(EffectHelper::Copy(half, 0, EffectHelper::Box(Byte::High)), std::bad_any_cast);
    int32_t word = 0;
    // A 32-bit target does take the box of a byte-sized enumeration, with its sign kept.
    EffectHelper::Copy(word, 0, EffectHelper::Box(SignedByte::Low));
    EXPECT_EQ(word, -3);

    // The double holds 2^63 + 2^39, halfway between two floats, and the even one is 2^63.
    EXPECT_EQ(EffectHelper::Get(uint64_t{(uint64_t{1} << 63) + (uint64_t{1} << 39) + 1}, 0, 0), 0x1p63f);
    EXPECT_EQ(EffectHelper::Get(int64_t{-5}, 0, 0), -5);
}

TEST(EffectValues, ParametersKnowTheirTypeAndShareTheirRanges) {
    EXPECT_EQ(EffectRuleParam_Ushort().GetTypeCode(), Code::Invalid);
    EXPECT_EQ(EffectRuleParam<eParticleType>().GetTypeCode(), Code::Enum);

    const EffectRuleParam_RangeValueColor curve;
    // The box holds the parameter's own range, not a copy of it.
    EXPECT_EQ(EffectHelper::UnBox<RangeValueColor>(curve.GetValue(0)), curve.m_Value);

    EffectRuleArrayParam_Bool flags;
    // An array parameter starts empty and must be given its size before an element is read or
    // written.
    EXPECT_THROW(flags.GetValue(0), std::out_of_range);
    ASSERT_TRUE(flags.ChangeArraySize(2));
    flags.SetValue(1, 0, true);
    EXPECT_EQ(flags.m_Value, (std::vector{false, true}));
}

TEST(EffectValues, EveryPropertyOfARuleKeepsWhatIsWrittenToItAlone) {
    const auto rule = MakeRef<ParticleRule>();
    // The colour curve property needs an element at index 0, which the loops below write to and
    // read from.
    rule->m_ColorCurveComponent.m_pColorCurveArray.resize(1);
    for (int id = 0; id < rule->GetPropertyNum(); ++id) {
        const eEffectAnimTypeCode code = ParticleRule::m_PropertyList[id].m_TypeCode;
        if (code != eEffectAnimTypeCode::Enum)
            EXPECT_EQ(code, EffectHelper::GetTypeCodeFromType(rule->GetPropertType(id))) << rule->GetPropertyName(id);
        const int last = EffectHelper::GetComponentNum(rule->GetTypeCode(id)) - 1;
        // Zeroing is a pass of its own. In the second pass each property must still read 0 just
        // before it takes its 1, which exposes a write that also lands in a later property.
        rule->SetValue(id, 0, 0, last, 0);
    }
    EXPECT_EQ(rule->GetTypeCode(ParticleRule::Particle_LifeSpanType), eEffectAnimTypeCode::Enum);
    EXPECT_EQ(rule->GetTypeCode(ParticleRule::Particle_ColorCurveColorCurve), eEffectAnimTypeCode::RangeValueColor);
    EXPECT_EQ(rule->GetPropertyName(ParticleRule::Particle_PathMoveFocusRadiusRange), "PathMoveFocusRadiusRange");
    for (int id = 0; id < rule->GetPropertyNum(); ++id) {
        const int last = EffectHelper::GetComponentNum(rule->GetTypeCode(id)) - 1;
        EXPECT_EQ(EffectHelper::Get(rule->GetValue(id, 0), 0, last), 0) << rule->GetPropertyName(id);
        rule->SetValue(id, 0, 0, last, 1);
        EXPECT_EQ(EffectHelper::Get(rule->GetValue(id, 0), 0, last), 1) << rule->GetPropertyName(id);
    }

    for (const float value : {2.9f, 4.0f, -1.0f, 258.0f}) {
        // 2.9 truncates to 2, and 258 keeps its low byte, also 2. The values 4 and -1 must leave
        // the field as it was.
        rule->SetValue(ParticleRule::Particle_LifeSpanAlpha, 0, 0, 0, value);
        EXPECT_EQ(rule->m_lifeSpanAlpha, eParticleLifeSpanAlpha_FadeIn) << value;
    }
    // A whole number in a box is kept in a byte, as the enumeration is.
    for (const auto& [boxed, expected] : {std::pair{258, eParticleLifeSpanType_HeightRange},
                                          {7, eParticleLifeSpanType_HeightRange},
                                          {1, eParticleLifeSpanType_Distance}}) {
        // The order matters: 258 sets the field through its low byte, 7 must leave that in place,
        // and 1 shows that the field can still change.
        rule->SetValue(ParticleRule::Particle_LifeSpanType, 0, 0, std::any(boxed));
        EXPECT_EQ(rule->m_lifeSpanType, expected) << boxed;
    }
    // Max is no property of the rule, and reading it gives an empty box instead of an exception.
    EXPECT_FALSE(rule->GetValue(ParticleRule::Max, 0).has_value());
}

} // namespace
