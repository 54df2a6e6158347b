/*
 * Holds the plain data of the timed steps of a skill action: solving a content, damage reactions,
 * effects, projectiles, trails, weapon handling and sound. The events derive from
 * SkillActionEvent_Base for their frame and add only their own parameters; how they are played is
 * not decided here. A target point is given in three parts: a position type, a locator and an
 * offset. What an attach event starts, a detach event names again by m_UniqueID.
 */
#pragma once

#include "battle/action/SkillActionEnums.h"
#include "platform/core/Reflection.h"
#include "platform/core/Vector.h"

// Shared by the solve event and the damage effect event. A default one has the type None and so
// yields an empty effect id.
struct SkillActionInfo_DamageEffect {
    RECORD(SkillActionInfo_DamageEffect);

    uint8_t m_Grade = 0;
    eDmgEffectType m_EffectType = eDmgEffectType::None;
    eDmgEffectSeType m_SeType = eDmgEffectSeType::None;

    /// From the second grade on, a single hit plays the strong sound.
    static constexpr std::array<uint8_t, 2> DAMAGE_EFFECT_RANGE{0, 3};

    /// Names only the family of the effect; the element is filled in when it plays. Empty for no effect.
    std::string TempEffectID() const;
};

struct SkillActionEvent_Base {
    RECORD(SkillActionEvent_Base);

    /// At 30 a second; each list of events stands in ascending order.
    int m_Frame = 0;
};

struct SkillActionEvent_Solve : SkillActionEvent_Base {
    RECORD(SkillActionEvent_Solve, SkillActionEvent_Base);

    /// The skill content to solve.
    uint8_t m_Index = 0;
    float m_Option_0 = 0;
    // Separate from the info below: turned on with m_DamageEffect left at its defaults, it still
    // names no effect, since the type is None.
    bool m_IsEnableDamageEffect = false;
    SkillActionInfo_DamageEffect m_DamageEffect;
};

struct SkillActionEvent_DamageAnim : SkillActionEvent_Base {
    RECORD(SkillActionEvent_DamageAnim, SkillActionEvent_Base);
};

// Carries the same info as the solve event but no content index, so it describes a damage effect
// without naming a content to solve.
struct SkillActionEvent_DamageEffect : SkillActionEvent_Base {
    RECORD(SkillActionEvent_DamageEffect, SkillActionEvent_Base);

    SkillActionInfo_DamageEffect m_DamageEffect;
};

struct SkillActionEvent_EffectPlay : SkillActionEvent_Base {
    RECORD(SkillActionEvent_EffectPlay, SkillActionEvent_Base);

    std::string m_EffectID;
    eSkillActionEffectPosType m_TargetPosType{};
    // Empty braces give 0, which is Body or WpnTop, not Origin, whose value is -1; a position at
    // the origin has to be set explicitly.
    eSkillActionLocatorType m_TargetPosLocatorType{};
    Vector2 m_TargetPosOffset;
};

struct SkillActionEvent_EffectProjectile_Straight : SkillActionEvent_Base {
    RECORD(SkillActionEvent_EffectProjectile_Straight, SkillActionEvent_Base);

    std::string m_CallbackKey;
    std::string m_EffectID;
    int16_t m_UniqueID = 0;
    // The straight flight is described by a speed, where the parabola has m_ArrivalFrame and
    // m_GravityAccel instead.
    float m_Speed = 0;
    eSkillActionEffectProjectileStartPosType m_StartPosType{};
    eSkillActionLocatorType m_StartPosLocatorType{};
    Vector2 m_StartPosOffset;
    eSkillActionEffectPosType m_TargetPosType{};
    eSkillActionLocatorType m_TargetPosLocatorType{};
    Vector2 m_TargetPosOffset;
};

struct SkillActionEvent_EffectProjectile_Parabola : SkillActionEvent_Base {
    RECORD(SkillActionEvent_EffectProjectile_Parabola, SkillActionEvent_Base);

    std::string m_CallbackKey;
    std::string m_EffectID;
    int16_t m_UniqueID = 0;
    // A float, unlike m_Frame, so it can hold part of a frame.
    float m_ArrivalFrame = 0;
    float m_GravityAccel = 0;
    eSkillActionEffectProjectileStartPosType m_StartPosType{};
    eSkillActionLocatorType m_StartPosLocatorType{};
    Vector2 m_StartPosOffset;
    eSkillActionEffectPosType m_TargetPosType{};
    eSkillActionLocatorType m_TargetPosLocatorType{};
    Vector2 m_TargetPosOffset;
};

struct SkillActionEvent_EffectProjectile_Penetrate : SkillActionEvent_Base {
    RECORD(SkillActionEvent_EffectProjectile_Penetrate, SkillActionEvent_Base);

    std::string m_CallbackKey;
    std::string m_EffectID;
    int16_t m_UniqueID = 0;
    float m_Speed = 0;
    // In seconds, not in frames like m_Frame: 0.5 here lasts as long as 15 frames at 30 a second.
    float m_DelaySec = 0;
    float m_AliveSec = 0;
    eSkillActionEffectProjectileStartPosType m_StartPosType{};
    eSkillActionLocatorType m_StartPosLocatorType{};
    Vector2 m_StartPosOffset;
    eSkillActionEffectPosType m_TargetPosType{};
    eSkillActionLocatorType m_TargetPosLocatorType{};
    Vector2 m_TargetPosOffset;
};

struct SkillActionEvent_EffectAttach : SkillActionEvent_Base {
    RECORD(SkillActionEvent_EffectAttach, SkillActionEvent_Base);

    std::string m_EffectID;
    // The detach event has no other field to name the effect by, so both must carry the same
    // number, and effects to be detached separately need different ones.
    int16_t m_UniqueID = 0;
    eSkillActionEffectAttachTo m_AttachTo{};
    eSkillActionLocatorType m_AttachToLocatorType{};
    Vector2 m_PosOffset;
};

struct SkillActionEvent_EffectDetach : SkillActionEvent_Base {
    RECORD(SkillActionEvent_EffectDetach, SkillActionEvent_Base);

    int16_t m_UniqueID = 0;
};

// Has the same fields as SkillActionEvent_EffectAttach except for its own m_AttachTo enum, but
// stays a separate type because trails are kept out of the effect count in
// SkillActionGraphics::GetEffectIDs.
struct SkillActionEvent_TrailAttach : SkillActionEvent_Base {
    RECORD(SkillActionEvent_TrailAttach, SkillActionEvent_Base);

    std::string m_EffectID;
    int16_t m_UniqueID = 0;
    eSkillActionTrailAttachTo m_AttachTo{};
    eSkillActionLocatorType m_AttachToLocatorType{};
    Vector2 m_PosOffset;
};

struct SkillActionEvent_TrailDetach : SkillActionEvent_Base {
    RECORD(SkillActionEvent_TrailDetach, SkillActionEvent_Base);

    int16_t m_UniqueID = 0;
};

// Throws a weapon the character holds, so it has no effect id and no start position, only the
// side.
struct SkillActionEvent_WeaponThrow_Parabola : SkillActionEvent_Base {
    RECORD(SkillActionEvent_WeaponThrow_Parabola, SkillActionEvent_Base);

    std::string m_CallbackKey;
    bool m_IsLeftWeapon = false;
    bool m_IsRotationLinkAnim = false;
    bool m_IsAutoDetachOnArrival = false;
    float m_ArrivalFrame = 0;
    float m_GravityAccel = 0;
    // This enum lacks the _My values and so numbers PartyCenter_Tgt 2, where
    // eSkillActionEffectPosType has 3; the two cannot be cast to each other.
    eSkillActionWeaponThrowPosType m_TargetPosType{};
    eSkillActionLocatorType m_TargetPosLocatorType{};
    Vector2 m_TargetPosOffset;
};

struct SkillActionEvent_WeaponVisible : SkillActionEvent_Base {
    RECORD(SkillActionEvent_WeaponVisible, SkillActionEvent_Base);

    bool m_IsLeftWeapon = false;
    // False by default, so an event with just its frame set hides the weapon that is not the left
    // one.
    bool m_IsVisible = false;
    bool m_IsPosReset = false;
};

// Carries no side, unlike SkillActionEvent_WeaponVisible, so it cannot single out one weapon.
struct SkillActionEvent_WeaponReset : SkillActionEvent_Base {
    RECORD(SkillActionEvent_WeaponReset, SkillActionEvent_Base);
};

struct SkillActionEvent_PlaySE : SkillActionEvent_Base {
    RECORD(SkillActionEvent_PlaySE, SkillActionEvent_Base);

    std::string m_CueName;
};

struct SkillActionEvent_PlayVoice : SkillActionEvent_Base {
    RECORD(SkillActionEvent_PlayVoice, SkillActionEvent_Base);

    /// Empty for the voice of the skill type.
    std::string m_VoiceCueName;
};
