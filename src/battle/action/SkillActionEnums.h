/*
 * Sets the vocabulary of the skill action events: the kinds of event and the choices of place,
 * weapon and damage effect that their fields hold.
 */
#pragma once

enum class eSkillActionEventType {
    Solve,
    DamageAnim,
    DamageEffect,
    EffectPlay,
    EffectProjectile_Straight,
    EffectProjectile_Parabola,
    EffectProjectile_Penetrate,
    EffectAttach,
    EffectDetach,
    TrailAttach,
    TrailDetach,
    WeaponThrow_Parabola,
    WeaponVisible,
    WeaponReset,
    PlaySE,
    PlayVoice,
    // Stands last, so its value is the number of kinds before it, 16.
    Num,
};

enum class eSkillActionEffectPosType { Self, SkillTarget_Tgt, SkillTarget_My, PartyCenter_Tgt, PartyCenter_My };

/// `Body` names a place on a character, the `Wpn` values places on a weapon.
enum class eSkillActionLocatorType { Origin = -1, Body, WpnTop = 0, WpnCenter, WpnBottom };

enum class eSkillActionEffectProjectileStartPosType { Self, WeaponLeft, WeaponRight };

enum class eSkillActionEffectAttachTo { WeaponLeft, WeaponRight };

enum class eSkillActionTrailAttachTo { WeaponLeft, WeaponRight };

enum class eSkillActionWeaponThrowPosType { Self, SkillTarget_Tgt, PartyCenter_Tgt };

enum class eDmgEffectType { None = -1, PL_Single, PL_All, EN_Slash, EN_Blow, EN_Bite, EN_Claw };

// Numbered apart from eDmgEffectType: Slash is 0 here while EN_Slash is 2 there, so one cannot be
// cast to the other.
enum class eDmgEffectSeType { None = -1, Slash, Blow, Magic, Bite, Claw };
