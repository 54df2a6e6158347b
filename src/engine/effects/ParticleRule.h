#pragma once

#include "engine/effects/ParticleEnums.h"
#include "engine/effects/RangeValue.h"
#include "engine/effects/primitives/BillboardRotateType.h"
#include "engine/effects/values/EffectAnimTypeCode.h"

#include <typeindex>

// A particle draws each of its values from a range at its birth. Angles are degrees.

/// The shape of a particle, for each kind of primitive.
struct ParticleTypeParam {
    RECORD(ParticleTypeParam);
    struct Confetti {
        RECORD(Confetti);
        // One draw serves both, so that they scale together.
        RangePareFloat m_widthRange;
        RangePareFloat m_heightRange;
    };
    struct Billboard : Confetti {
        RECORD(Billboard, Confetti);
        eRotateType m_RotateType = eRotateType::BillboardXYZ;
    };
    struct Point {
        RECORD(Point);
        RangePareFloat m_sizeRange;
    };
    struct Strand {
        RECORD(Strand);
        int PointNum() const { return std::max(m_jointNum, 0) + 2; }
        /// The points between the two ends.
        int m_jointNum = 0;
        /// The frames that it reaches back; 0 is one for each point.
        int m_HistoryPointNum = 0;
    };
    struct Line : Strand {
        RECORD(Line, Strand);
        float m_width = 1;
    };
    struct PolyLine : Strand {
        RECORD(PolyLine, Strand);
        RangePareFloat m_topWidthRange;
        RangePareFloat m_endWidthRange;
    };

    /// A trail of the places that its emitter passed, each drifting on.
    struct Ribbon : PolyLine {
        RECORD(Ribbon, PolyLine);
    };

    Billboard m_billboard;
    Point m_point;
    Line m_line;
    PolyLine m_polyLine;
    Confetti m_confetti;
    Ribbon m_ribbon;
};

/// Where particles are born, for each shape. The ranges of the flat and boxed ones give their inner and outer size.
struct EmitionParam {
    RECORD(EmitionParam);
    struct Point {
        RECORD(Point);
        /// Away from +z.
        RangePareFloat m_angleRange;
    };
    struct PlaneQuad {
        RECORD(PlaneQuad);
        RangePareFloat m_widthRange;
        RangePareFloat m_heightRange;
    };
    struct Box : PlaneQuad {
        RECORD(Box, PlaneQuad);
        RangePareFloat m_depthRange;
    };
    struct PlaneCircle {
        RECORD(PlaneCircle);
        RangePareFloat m_radiusRange;
    };
    struct Sphere {
        RECORD(Sphere);
        RangePareFloat m_angleRange;
        RangePareFloat m_radiusRange;
    };
    struct Torus {
        RECORD(Torus);
        /// Doubled: 0 to 180 is the whole ring.
        RangePareFloat m_angleRange;
        float m_bigRadiusRange = 0;
        RangePareFloat m_smallRadiusRange;
    };
    struct Cylinder {
        RECORD(Cylinder);
        RangePareFloat m_RadiusRange;
        RangePareFloat m_HeightRange;
    };

    /// A random birthplace, and the shape's normal there.
    Ray CalcEmitionTransform(eParticleEmitionType shape) const;

    Point m_point;
    Box m_box;
    PlaneQuad m_planeQuad;
    PlaneCircle m_planeCircle;
    Sphere m_sphere;
    Torus m_torus;
    Cylinder m_cylinder;
};

/// What ends a life, for each kind of life span.
struct LifeSpanParam {
    RECORD(LifeSpanParam);
    struct Time {
        RECORD(Time);
        RangePareFloat m_lifeSpanSecRange;
    };
    struct Distance {
        RECORD(Distance);
        /// From the birthplace.
        RangePareFloat m_lifeSpanDistanceMaxRange;
    };
    struct Height {
        RECORD(Height);
        /// The lowest and the highest height.
        RangePareFloat m_lifeSpanHeightRange;
    };

    Time m_Time;
    Distance m_Distance;
    Height m_Height;
};

struct CollisionTypeParam {
    RECORD(CollisionTypeParam);
    /// A level plane off which particles bounce, from either side.
    struct Height {
        RECORD(Height);
        float m_height = 0;
        float m_reflectionCoefficient = 0;
        float m_frictionCoefficient = 0;
        /// Only kept: the plane lies at the same height either way.
        bool m_isLocalHeight = false;
    };
    /// Only kept: this kind of collision does nothing.
    struct Collision {
        RECORD(Collision);
        float m_reflectionCoefficient = 0;
    };

    Height m_height;
    Collision m_collision;
};

struct AccelerationComponent {
    RECORD(AccelerationComponent);
    /// Along the way that it already moves.
    RangePareFloat m_accelerationRange;
    /// The share of its velocity that it keeps over one fixed step.
    RangePareFloat m_dragForceRange;
};

struct RotationComponent {
    RECORD(RotationComponent);
    RangePareFloat m_rotSpeedRange;
    RangePareFloat m_rotAccelerationRange;
    RangePareFloat m_rotDragForceRange;
    /// It circles its position at up to this distance on each axis.
    RangePareFloat m_rotAnchorOffsetRange;
    RangePareFloat m_rotRange;
};

struct UVAnimationComponent {
    RECORD(UVAnimationComponent);
    /// Only kept: a sheet always steps.
    eParticleTextureAnim m_uvAnimeType = eParticleTextureAnim_None;
    RangePareFloat m_switchBlockSecRange;
    bool m_randomStartBlockFlg = false;
};

struct ColorCurveComponent {
    RECORD(ColorCurveComponent);
    /// Colours over life. Each particle follows one of the curves.
    std::vector<RangeValueColor> m_pColorCurveArray;
    /// Only kept: the curves count as many as there are.
    int m_colorCurveNum = 0;
};

/// Colours of a particle over its life. Only kept, for effects that were written with it.
struct ParticleColorCurve {
    RECORD(ParticleColorCurve);
    std::vector<Color> m_Color;
};

struct TailComponent {
    RECORD(TailComponent);
    int PointNum() const { return std::max(m_tailJointNum, 0) + 2; }
    Rect m_tailUVRect;
    int m_tailJointNum = 0;
};

struct BlinkComponent {
    RECORD(BlinkComponent);
    /// Half a blink.
    RangePareFloat m_blinkSpanSecRange;
};

struct PathMoveComponent {
    RECORD(PathMoveComponent);
    // Only kept: the four ranges below are what counts.
    RangePareFloat m_startFocusRadiusRange;
    RangePareFloat m_endFocusRadiusRange;
    /// Over its life it wanders through four random points at these distances from its position.
    std::array<RangePareFloat, 4> m_FocusRadiusRange;
};

/// All that describes one emitter's particles. Its numbered properties are what a timeline may animate.
class ParticleRule : public Shareable {
    RECORD(ParticleRule);

    enum ePropertyID {
        Particle_TypeParamBillboardWidthRange,
        Particle_TypeParamBillboardHeightRange,
        Particle_TypeParamPointSizeRange,
        Particle_TypeParamLineWidth,
        Particle_TypeParamPolyLineTopWidthRange,
        Particle_TypeParamPolyLineEndWidthRange,
        Particle_TypeParamConfettiWidthRange,
        Particle_TypeParamConfettiHeightRange,
        Particle_EmitParamPointAngleRange,
        Particle_EmitParamBoxWidthRange,
        Particle_EmitParamBoxHeightRange,
        Particle_EmitParamBoxDepthRange,
        Particle_EmitParamPlaneQuadWidthRange,
        Particle_EmitParamPlaneQuadHeightRange,
        Particle_EmitParamPlaneCircleRadiusRange,
        Particle_EmitParamSphereAngleRange,
        Particle_EmitParamSphereRadiusRange,
        Particle_EmitParamTorusAngleRange,
        Particle_EmitParamTorusBigRadius,
        Particle_EmitParamTorusSmallRadiusRange,
        Particle_EmitParamCylinderRadiusRange,
        Particle_EmitParamCylinderHeightRange,
        Particle_GravityDir,
        Particle_GravityForceRange,
        Particle_LifeSpanType,
        Particle_LifeSpanAlpha,
        Particle_LifeSpanTimeRange,
        Particle_LifeSpanDistanceMaxRange,
        Particle_LifeSpanHeightRange,
        Particle_IncidentNumberPerSec,
        Particle_IncidentRandomLevel,
        Particle_HDRFactor,
        Particle_IsLocalTrans,
        Particle_IsRandomEmitDir,
        Particle_AccelerationAccelerationRange,
        Particle_AccelerationDragForceRange,
        Particle_RotationRotSpeedRange,
        Particle_RotationRotAccelerationRange,
        Particle_RotationRotDragForceRange,
        Particle_RotationRotAnchorOffsetRange,
        Particle_RotationRotRange,
        Particle_ColorCurveColorCurve,
        Particle_BlinkBlinkSpanRange,
        Particle_PathMoveFocusRadiusRange,
        Max,
    };

    /// A property as a timeline sees it.
    struct Property {
        std::string_view m_PropertyName;
        eEffectAnimTypeCode m_TypeCode = eEffectAnimTypeCode::Invalid;
    };
    /// In the order of ePropertyID, shared by all rules.
    static const std::array<Property, Max> m_PropertyList;

    static int GetPropertyNum() { return Max; }
    static eEffectAnimTypeCode GetTypeCode(int propertyIdx);
    static std::string_view GetPropertyName(int propertyIdx);
    static std::type_index GetPropertType(int propertyIdx);
    int GetArrayNum(int propertyIdx) const;
    // An unknown property reads as empty and is not written. A range that is read is the rule's own.
    std::any GetValue(int propertyIdx, int arrayIdx);
    void SetValue(int propertyIdx, int arrayIdx, int tgtIdx, const std::any& value);
    void SetValue(int propertyIdx, int arrayIdx, int tgtIdx, int componentIdx, float value);

    /// The shape of its lines, poly-lines or ribbons; null for the other kinds.
    const ParticleTypeParam::Strand* GetStrand() const;

    /// The size of the pool.
    int m_particleNum = 1;
    ParticleTypeParam m_particleTypeParam;
    eParticleType m_particleType = eParticleType_Billboard;
    EmitionParam m_emitionParam;
    eParticleEmitionType m_emitionType = eParticleEmitionType_Point;
    /// The first block of a sheet, which is read left to right and then downwards.
    Rect m_uvRect_TopBlock;
    int m_uvBlockNum = 0;
    eParticleLifeScaleType m_LifeScaleType = eParticleLifeScaleType_Linear;
    /// The size factor at the end of life.
    RangePareFloat m_lifeScaleRange;
    RangePareFloat m_speedRange;
    /// Its x acts the other way round.
    Vector3 m_gravityDir{0, -1, 0};
    RangePareFloat m_gravityForceRange;
    eParticleLifeSpanType m_lifeSpanType = eParticleLifeSpanType_Time;
    eParticleLifeSpanAlpha m_lifeSpanAlpha = eParticleLifeSpanAlpha_None;
    LifeSpanParam m_LifeSpanParam;
    eParticleCollisionType m_collisionType = eParticleCollisionType_None;
    CollisionTypeParam m_collisionParam;
    float m_incidentNumberPerSec = 0;
    /// Up to this many more births a second.
    float m_incidentRandomLevel = 0;
    /// Only kept: brightness is the material's.
    float m_HDR_Factor = 1;
    float m_AlphaScale = 1;
    float m_frameSpeedScale = 1;
    /// Only kept: particles are not lit.
    bool m_usingLight = false;
    /// The particles live in the emitter's space, and follow it.
    bool m_isLocalTrans = false;
    bool m_isRandomEmitDir = false;
    bool m_UsingAccelerationFlg = false;
    AccelerationComponent m_AccelerationComponent;
    bool m_UsingRotationFlg = false;
    RotationComponent m_RotationComponent;
    bool m_UsingUVAnimationFlg = false;
    UVAnimationComponent m_UVAnimationComponent;
    bool m_UsingColorCurveFlg = false;
    ColorCurveComponent m_ColorCurveComponent;
    bool m_UsingTailFlg = false;
    TailComponent m_TailComponent;
    bool m_UsingBlinkFlg = false;
    BlinkComponent m_BlinkComponent;
    bool m_UsingPathMoveFlg = false;
    PathMoveComponent m_PathMoveComponent;
};

/// A unit vector that points anywhere, more often up or down than sideways.
Vector3 RandomParticleDirection();
