/*
 * Registers the fields of the event records with reflection and builds the provisional effect id
 * of a damage effect. Each list names just the fields its own struct adds; m_Frame is listed once,
 * at the base that the other events name in their RECORD. A field added to a struct in the header
 * has to join its list here to be known to reflection.
 */
#include "battle/action/SkillActionEvents.h"

#include "battle/action/SkillActionDefine.h"
#include "battle/action/SkillActionUtility.h"

FIELDS(SkillActionInfo_DamageEffect, m_Grade, m_EffectType, m_SeType);
FIELDS(SkillActionEvent_Base, m_Frame);
FIELDS(SkillActionEvent_Solve, m_Index, m_Option_0, m_IsEnableDamageEffect, m_DamageEffect);
// Adds nothing to the base: the frame is all this event carries.
FIELDS(SkillActionEvent_DamageAnim);
FIELDS(SkillActionEvent_DamageEffect, m_DamageEffect);
FIELDS(SkillActionEvent_EffectPlay, m_EffectID, m_TargetPosType, m_TargetPosLocatorType, m_TargetPosOffset);
FIELDS(SkillActionEvent_EffectProjectile_Straight, m_CallbackKey, m_EffectID, m_UniqueID, m_Speed, m_StartPosType,
       m_StartPosLocatorType, m_StartPosOffset, m_TargetPosType, m_TargetPosLocatorType, m_TargetPosOffset);
FIELDS(SkillActionEvent_EffectProjectile_Parabola, m_CallbackKey, m_EffectID, m_UniqueID, m_ArrivalFrame,
       m_GravityAccel, m_StartPosType, m_StartPosLocatorType, m_StartPosOffset, m_TargetPosType, m_TargetPosLocatorType,
       m_TargetPosOffset);
FIELDS(SkillActionEvent_EffectProjectile_Penetrate, m_CallbackKey, m_EffectID, m_UniqueID, m_Speed, m_DelaySec,
       m_AliveSec, m_StartPosType, m_StartPosLocatorType, m_StartPosOffset, m_TargetPosType, m_TargetPosLocatorType,
       m_TargetPosOffset);
FIELDS(SkillActionEvent_EffectAttach, m_EffectID, m_UniqueID, m_AttachTo, m_AttachToLocatorType, m_PosOffset);
FIELDS(SkillActionEvent_EffectDetach, m_UniqueID);
FIELDS(SkillActionEvent_TrailAttach, m_EffectID, m_UniqueID, m_AttachTo, m_AttachToLocatorType, m_PosOffset);
FIELDS(SkillActionEvent_TrailDetach, m_UniqueID);
FIELDS(SkillActionEvent_WeaponThrow_Parabola, m_CallbackKey, m_IsLeftWeapon, m_IsRotationLinkAnim,
       m_IsAutoDetachOnArrival, m_ArrivalFrame, m_GravityAccel, m_TargetPosType, m_TargetPosLocatorType,
       m_TargetPosOffset);
FIELDS(SkillActionEvent_WeaponVisible, m_IsLeftWeapon, m_IsVisible, m_IsPosReset);
FIELDS(SkillActionEvent_WeaponReset);
FIELDS(SkillActionEvent_PlaySE, m_CueName);
FIELDS(SkillActionEvent_PlayVoice, m_VoiceCueName);

std::string SkillActionInfo_DamageEffect::TempEffectID() const {
    using namespace SkillActionDefine;
    switch (m_EffectType) {
    case eDmgEffectType::PL_Single: return Format(EFFECT_ID_FORMAT_DAMAGE_SINGLE, m_Grade);
    case eDmgEffectType::PL_All:
        // Fire only fills the element slot of the format, so infos of one grade give the same id
        // whatever the attack's element.
        return Format(EFFECT_ID_FORMAT_DAMAGE_ALL, SkillActionUtility::ConvertEffectID_element(eElementType::Fire),
                      m_Grade);
    case eDmgEffectType::EN_Slash:
    case eDmgEffectType::EN_Blow:
    case eDmgEffectType::EN_Bite:
    case eDmgEffectType::EN_Claw:
        // The four enemy types share one format; at equal grade the converted type is what tells
        // their ids apart.
        return Format(EFFECT_ID_FORMAT_DAMAGE_EN, SkillActionUtility::ConvertEffectID_dmgEnemy(m_EffectType), m_Grade);
    // None ends here, as does a type without a case above, and gives an empty string rather than a
    // partial id.
    default: return {};
    }
}
