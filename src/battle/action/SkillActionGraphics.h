#pragma once

#include "battle/action/SkillActionEvents.h"
#include "character/CharacterEnums.h"

/// What is shown and heard during a command.
class SkillActionGraphics : public Asset {
    RECORD(SkillActionGraphics, Asset);

    std::string m_ID;
    eClassType m_SettingClassType{};
    /// 10 to 19 are character skill motions, the rest class skill motions.
    int8_t m_SettingMotionID = 0;
    uint8_t m_SettingGrade = 0;
    std::vector<SkillActionEvent_EffectPlay> m_evEffectPlay;
    std::vector<SkillActionEvent_EffectProjectile_Straight> m_evEffectProjectile_Straight;
    std::vector<SkillActionEvent_EffectProjectile_Parabola> m_evEffectProjectile_Parabola;
    std::vector<SkillActionEvent_EffectProjectile_Penetrate> m_evEffectProjectile_Penetrate;
    std::vector<SkillActionEvent_EffectAttach> m_evEffectAttach;
    std::vector<SkillActionEvent_EffectDetach> m_evEffectDetach;
    std::vector<SkillActionEvent_TrailAttach> m_evTrailAttach;
    std::vector<SkillActionEvent_TrailDetach> m_evTrailDetach;
    std::vector<SkillActionEvent_WeaponThrow_Parabola> m_evWeaponThrow_Parabola;
    std::vector<SkillActionEvent_WeaponVisible> m_evWeaponVisible;
    std::vector<SkillActionEvent_WeaponReset> m_evWeaponReset;
    std::vector<SkillActionEvent_PlaySE> m_evPlaySE;
    std::vector<SkillActionEvent_PlayVoice> m_evPlayVoice;

    /// The name of the owner's motion.
    std::string CreateSkillActKey() const;
    /// How many events use each effect. Trails are left out: they come from a pool.
    OrderedMap<std::string, int> GetEffectIDs(int charaID, int viewCharaID, eElementType elementType,
                                              int classAnimType) const;
};
