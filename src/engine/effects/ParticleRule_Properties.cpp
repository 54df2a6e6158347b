/*
 * Lets the fields of a particle rule be read and written by property number. One constant table
 * gives each property a name, a type code and a function that finds its field in a given rule.
 * GetValue and both SetValue methods go through Visit, which looks up the row and passes the
 * field, in its real type, to a generic lambda that decides at compile time how to treat it. The
 * number is the index into the table, so the enumeration and the table must change together.
 */
#include "engine/effects/ParticleRule.h"

#include "engine/effects/values/EffectHelper.h"

#include <variant>

namespace {

using Field = std::variant<RangePareFloat*, RangeValueColor*, float*, bool*, Vector3*, eParticleLifeSpanType*,
                           eParticleLifeSpanAlpha*>;

/// Where a property lives in a rule.
struct FieldOfProperty {
    ParticleRule::Property property;
    // A reference must be bound, so a table with a row missing does not compile. Two rows in the
    // wrong order do compile, and would swap their properties unnoticed.
    const std::type_info& type;
    // A plain function pointer that is given the rule at each call, so that one table serves all
    // rules.
    Field (*locate)(ParticleRule& rule, int arrayIdx);
};

/// The code of each type that a property has.
template <class Type>
constexpr eEffectAnimTypeCode CodeOf() {
    // Enumerations are told apart first and share one code, whichever enumeration it is.
    if constexpr (std::is_enum_v<Type>) {
        return eEffectAnimTypeCode::Enum;
    } else if constexpr (std::is_same_v<Type, RangePareFloat>) {
        return eEffectAnimTypeCode::RangePareFloat;
    } else if constexpr (std::is_same_v<Type, RangeValueColor>) {
        return eEffectAnimTypeCode::RangeValueColor;
    } else if constexpr (std::is_same_v<Type, float>) {
        return eEffectAnimTypeCode::Float;
    } else if constexpr (std::is_same_v<Type, bool>) {
        return eEffectAnimTypeCode::Bool;
    } else {
        // A property of a new type stops the build here until it gets a code; the Field variant
        // needs that type too.
        static_assert(std::is_same_v<Type, Vector3>);
        return eEffectAnimTypeCode::Vector3;
    }
}

// Only the type of the passed lambda matters, so the parameter has no name.
template <class Locate>
constexpr FieldOfProperty MakeProperty(std::string_view name, Locate) {
    using Type = std::remove_pointer_t<std::invoke_result_t<Locate, ParticleRule&, int>>;
    return {{name, CodeOf<Type>()}, typeid(Type), [](ParticleRule& rule, int arrayIdx) {
                // The lambda is made anew from its type, which works because it captures nothing.
                // Capturing it instead would keep the outer lambda from turning into a function
                // pointer.
                return Field(Locate()(rule, arrayIdx));
            }};
}

// The name is the enumerator without its Particle_ prefix, as in GravityDir. Only the two array
// properties use arrayIdx; their at() throws std::out_of_range when it is too large or negative,
// while the others ignore it.
#define RULE_PROPERTY(Name, field)                                                                                     \
    MakeProperty(#Name, [](ParticleRule& rule, [[maybe_unused]] int arrayIdx) { return &rule.field; })

/// In the order of ePropertyID.
constexpr std::array<FieldOfProperty, ParticleRule::Max> PROPERTIES = {
    RULE_PROPERTY(TypeParamBillboardWidthRange, m_particleTypeParam.m_billboard.m_widthRange),
    RULE_PROPERTY(TypeParamBillboardHeightRange, m_particleTypeParam.m_billboard.m_heightRange),
    RULE_PROPERTY(TypeParamPointSizeRange, m_particleTypeParam.m_point.m_sizeRange),
    RULE_PROPERTY(TypeParamLineWidth, m_particleTypeParam.m_line.m_width),
    RULE_PROPERTY(TypeParamPolyLineTopWidthRange, m_particleTypeParam.m_polyLine.m_topWidthRange),
    RULE_PROPERTY(TypeParamPolyLineEndWidthRange, m_particleTypeParam.m_polyLine.m_endWidthRange),
    RULE_PROPERTY(TypeParamConfettiWidthRange, m_particleTypeParam.m_confetti.m_widthRange),
    RULE_PROPERTY(TypeParamConfettiHeightRange, m_particleTypeParam.m_confetti.m_heightRange),
    RULE_PROPERTY(EmitParamPointAngleRange, m_emitionParam.m_point.m_angleRange),
    RULE_PROPERTY(EmitParamBoxWidthRange, m_emitionParam.m_box.m_widthRange),
    RULE_PROPERTY(EmitParamBoxHeightRange, m_emitionParam.m_box.m_heightRange),
    RULE_PROPERTY(EmitParamBoxDepthRange, m_emitionParam.m_box.m_depthRange),
    RULE_PROPERTY(EmitParamPlaneQuadWidthRange, m_emitionParam.m_planeQuad.m_widthRange),
    RULE_PROPERTY(EmitParamPlaneQuadHeightRange, m_emitionParam.m_planeQuad.m_heightRange),
    RULE_PROPERTY(EmitParamPlaneCircleRadiusRange, m_emitionParam.m_planeCircle.m_radiusRange),
    RULE_PROPERTY(EmitParamSphereAngleRange, m_emitionParam.m_sphere.m_angleRange),
    RULE_PROPERTY(EmitParamSphereRadiusRange, m_emitionParam.m_sphere.m_radiusRange),
    RULE_PROPERTY(EmitParamTorusAngleRange, m_emitionParam.m_torus.m_angleRange),
    RULE_PROPERTY(EmitParamTorusBigRadius, m_emitionParam.m_torus.m_bigRadiusRange),
    RULE_PROPERTY(EmitParamTorusSmallRadiusRange, m_emitionParam.m_torus.m_smallRadiusRange),
    RULE_PROPERTY(EmitParamCylinderRadiusRange, m_emitionParam.m_cylinder.m_RadiusRange),
    RULE_PROPERTY(EmitParamCylinderHeightRange, m_emitionParam.m_cylinder.m_HeightRange),
    RULE_PROPERTY(GravityDir, m_gravityDir),
    RULE_PROPERTY(GravityForceRange, m_gravityForceRange),
    RULE_PROPERTY(LifeSpanType, m_lifeSpanType),
    RULE_PROPERTY(LifeSpanAlpha, m_lifeSpanAlpha),
    RULE_PROPERTY(LifeSpanTimeRange, m_LifeSpanParam.m_Time.m_lifeSpanSecRange),
    RULE_PROPERTY(LifeSpanDistanceMaxRange, m_LifeSpanParam.m_Distance.m_lifeSpanDistanceMaxRange),
    RULE_PROPERTY(LifeSpanHeightRange, m_LifeSpanParam.m_Height.m_lifeSpanHeightRange),
    RULE_PROPERTY(IncidentNumberPerSec, m_incidentNumberPerSec),
    RULE_PROPERTY(IncidentRandomLevel, m_incidentRandomLevel),
    RULE_PROPERTY(HDRFactor, m_HDR_Factor),
    RULE_PROPERTY(IsLocalTrans, m_isLocalTrans),
    RULE_PROPERTY(IsRandomEmitDir, m_isRandomEmitDir),
    RULE_PROPERTY(AccelerationAccelerationRange, m_AccelerationComponent.m_accelerationRange),
    RULE_PROPERTY(AccelerationDragForceRange, m_AccelerationComponent.m_dragForceRange),
    RULE_PROPERTY(RotationRotSpeedRange, m_RotationComponent.m_rotSpeedRange),
    RULE_PROPERTY(RotationRotAccelerationRange, m_RotationComponent.m_rotAccelerationRange),
    RULE_PROPERTY(RotationRotDragForceRange, m_RotationComponent.m_rotDragForceRange),
    RULE_PROPERTY(RotationRotAnchorOffsetRange, m_RotationComponent.m_rotAnchorOffsetRange),
    RULE_PROPERTY(RotationRotRange, m_RotationComponent.m_rotRange),
    RULE_PROPERTY(ColorCurveColorCurve, m_ColorCurveComponent.m_pColorCurveArray.at(arrayIdx)),
    RULE_PROPERTY(BlinkBlinkSpanRange, m_BlinkComponent.m_blinkSpanSecRange),
    RULE_PROPERTY(PathMoveFocusRadiusRange, m_PathMoveComponent.m_FocusRadiusRange.at(arrayIdx)),
};

/// Both enumerations among the properties have this many values.
constexpr int ENUMERATOR_COUNT = 4;

template <class Enum>
void SetEnumerator(Enum& field, int value) {
    // A value outside 0 to 3 is dropped and the field keeps what it had, so it never holds a
    // number without an enumerator through this path.
    if (value >= 0 && value < ENUMERATOR_COUNT)
        field = static_cast<Enum>(value);
}

template <class Visitor>
void Visit(ParticleRule& rule, int propertyIdx, int arrayIdx, Visitor visitor) {
    // An unknown property never reaches the visitor, which is why reading one gives an empty
    // result and writing one changes nothing.
    if (HasIndex(PROPERTIES, propertyIdx))
        std::visit([&](auto* field) { visitor(*field); }, PROPERTIES[propertyIdx].locate(rule, arrayIdx));
}

} // namespace

const std::array<ParticleRule::Property, ParticleRule::Max> ParticleRule::m_PropertyList = [] {
    // Copies just the name and the code of each row. PROPERTIES is a compile-time constant, so it
    // is ready even if this runs during start-up.
    std::array<Property, Max> list;
    std::ranges::transform(PROPERTIES, list.begin(), &FieldOfProperty::property);
    return list;
}();

eEffectAnimTypeCode ParticleRule::GetTypeCode(int propertyIdx) {
    // An unknown number is answered with Invalid here, while the name and type lookups below throw
    // std::out_of_range for it.
    return HasIndex(m_PropertyList, propertyIdx) ? m_PropertyList[propertyIdx].m_TypeCode
                                                 : eEffectAnimTypeCode::Invalid;
}

std::string_view ParticleRule::GetPropertyName(int propertyIdx) {
    return m_PropertyList.at(propertyIdx).m_PropertyName;
}

std::type_index ParticleRule::GetPropertType(int propertyIdx) {
    // The type of the field itself, without the pointer: float for the line width, the
    // enumeration's own type for LifeSpanType.
    return PROPERTIES.at(propertyIdx).type;
}

int ParticleRule::GetArrayNum(int propertyIdx) const {
    // The number of values that arrayIdx may take. Colour curves differ from rule to rule and may
    // be none, so callers should ask before they read one; the path has four ranges. Every other
    // number, even an unknown one, gives 1.
    if (propertyIdx == Particle_ColorCurveColorCurve)
        return Count(m_ColorCurveComponent.m_pColorCurveArray);
    return propertyIdx == Particle_PathMoveFocusRadiusRange ? Count(m_PathMoveComponent.m_FocusRadiusRange) : 1;
}

std::any ParticleRule::GetValue(int propertyIdx, int arrayIdx) {
    std::any box;
    Visit(*this, propertyIdx, arrayIdx, [&]<class T>(T& field) {
        if constexpr (EffectHelper::IS_RANGE<T>) {
            // The pointer leads to the field but shares ownership of the whole rule, so the rule
            // lives as long as somebody holds the range, and a change through it changes the rule.
            // If no shared pointer owns the rule, lock() gives an empty one: the field is still
            // found, but nothing is kept alive.
            box = Ref<T>(std::shared_ptr<T>(weak_from_this().lock(), &field));
        } else {
            box = EffectHelper::Box(field);
        }
    });
    return box;
}

void ParticleRule::SetValue(int propertyIdx, int arrayIdx, int tgtIdx, const std::any& value) {
    Visit(*this, propertyIdx, arrayIdx, [&]<class T>(T& field) {
        // The cut to a byte comes before the range check: 257 becomes 1 and is written, -1 becomes
        // 255 and is dropped. An enumeration has no parts, so tgtIdx is not used for it.
        if constexpr (std::is_enum_v<T>) {
            // Both enumerations are kept in a byte.
            SetEnumerator(field, static_cast<uint8_t>(EffectHelper::UnBox<int>(value)));
        } else {
            EffectHelper::Copy(field, tgtIdx, value);
        }
    });
}

void ParticleRule::SetValue(int propertyIdx, int arrayIdx, int tgtIdx, int componentIdx, float value) {
    Visit(*this, propertyIdx, arrayIdx, [&]<class T>(T& field) {
        if constexpr (std::is_enum_v<T>) {
            // The fraction is cut off, so 2.9 sets the value 2. There is no cut to a byte here:
            // 257 is dropped. Neither tgtIdx nor componentIdx matters to an enumeration.
            SetEnumerator(field, TruncToInt(value));
        } else {
            EffectHelper::Set(field, tgtIdx, componentIdx, value);
        }
    });
}
