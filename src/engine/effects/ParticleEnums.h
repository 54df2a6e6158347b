#pragma once

enum eParticleType : int {
    eParticleType_Invalid = -1,
    eParticleType_Billboard,
    eParticleType_Point,
    eParticleType_Line,
    eParticleType_PolyLine,
    eParticleType_Confetti,
    eParticleType_Ribbon,
};

enum eParticleEmitionType : uint8_t {
    eParticleEmitionType_Point,
    eParticleEmitionType_Box,
    eParticleEmitionType_PlaneQuad,
    eParticleEmitionType_PlaneCircle,
    eParticleEmitionType_Sphere,
    eParticleEmitionType_Torus,
    /// Has no shape: its particles are born at the origin, at rest.
    eParticleEmitionType_MeshVertex,
    eParticleEmitionType_Cylinder,
};

enum eParticleLifeSpanType : uint8_t {
    eParticleLifeSpanType_Time,
    eParticleLifeSpanType_Distance,
    eParticleLifeSpanType_HeightRange,
    /// Ages by the fixed step, and lasts as many of them as the time range has.
    eParticleLifeSpanType_AnimFrame,
};

enum eParticleLifeScaleType : uint8_t {
    eParticleLifeScaleType_Linear,
    eParticleLifeScaleType_CurveAcceleration,
    eParticleLifeScaleType_CurveSlowdonw,
};

enum eParticleLifeSpanAlpha : uint8_t {
    eParticleLifeSpanAlpha_None,
    eParticleLifeSpanAlpha_FadeInOut,
    eParticleLifeSpanAlpha_FadeIn,
    eParticleLifeSpanAlpha_FadeOut,
};

enum eParticleCollisionType : uint8_t {
    eParticleCollisionType_None,
    eParticleCollisionType_Height,
    /// Does nothing.
    eParticleCollisionType_Collision,
};

enum eParticleTextureAnim : uint8_t {
    eParticleTextureAnim_None,
    eParticleTextureAnim_Step,
};

/// Named by authoring tools; a rule chooses with m_isRandomEmitDir.
enum eParticleEmitDirection : uint8_t {
    eParticleEmitDirection_ShapeAlong,
    eParticleEmitDirection_Random,
};
