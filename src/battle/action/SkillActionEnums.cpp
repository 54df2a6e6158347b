/*
 * Lists the enumerators of the skill action enums by name for the reflection layer, so each list
 * has to follow its enum in the header.
 */
#include "battle/action/SkillActionEnums.h"

#include "platform/core/Reflection.h"

ENUM(eSkillActionEventType, Solve, DamageAnim, DamageEffect, EffectPlay, EffectProjectile_Straight,
     EffectProjectile_Parabola, EffectProjectile_Penetrate, EffectAttach, EffectDetach, TrailAttach, TrailDetach,
     WeaponThrow_Parabola, WeaponVisible, WeaponReset, PlaySE, PlayVoice, Num);
ENUM(eSkillActionEffectPosType, Self, SkillTarget_Tgt, SkillTarget_My, PartyCenter_Tgt, PartyCenter_My);
// Body and WpnTop both have the value 0, so the number alone does not tell which of the two names
// was meant.
ENUM(eSkillActionLocatorType, Origin, Body, WpnTop, WpnCenter, WpnBottom);
ENUM(eSkillActionEffectProjectileStartPosType, Self, WeaponLeft, WeaponRight);
ENUM(eSkillActionEffectAttachTo, WeaponLeft, WeaponRight);
ENUM(eSkillActionTrailAttachTo, WeaponLeft, WeaponRight);
ENUM(eSkillActionWeaponThrowPosType, Self, SkillTarget_Tgt, PartyCenter_Tgt);
ENUM(eDmgEffectType, None, PL_Single, PL_All, EN_Slash, EN_Blow, EN_Bite, EN_Claw);
ENUM(eDmgEffectSeType, None, Slash, Blow, Magic, Bite, Claw);
