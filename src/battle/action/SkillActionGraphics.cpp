/*
 * Derives two things from the stored settings and event lists: the key of the owner's motion and a
 * use count for each effect id. Neither changes the asset.
 */
#include "battle/action/SkillActionGraphics.h"

#include "battle/BattleDefine.h"
#include "battle/action/SkillActionDefine.h"
#include "battle/action/SkillActionUtility.h"

FIELDS(SkillActionGraphics, m_ID, m_SettingClassType, m_SettingMotionID, m_SettingGrade, m_evEffectPlay,
       m_evEffectProjectile_Straight, m_evEffectProjectile_Parabola, m_evEffectProjectile_Penetrate, m_evEffectAttach,
       m_evEffectDetach, m_evTrailAttach, m_evTrailDetach, m_evWeaponThrow_Parabola, m_evWeaponVisible, m_evWeaponReset,
       m_evPlaySE, m_evPlayVoice);

std::string SkillActionGraphics::CreateSkillActKey() const {
    using namespace SkillActionDefine;
    // Both ends belong to the range. Its lower end is taken off, so character skills count from 0:
    // with a range from 10, motion 12 gives the character key followed by 2.
    if (m_SettingMotionID >= SAG_MOTIONID_CHARA_SKILL_RANGE_MIN &&
        m_SettingMotionID <= SAG_MOTIONID_CHARA_SKILL_RANGE_MAX) {
        return BattleDefine::BATTLE_ACT_KEY_CHARA_SKILL +
               std::to_string(m_SettingMotionID - SAG_MOTIONID_CHARA_SKILL_RANGE_MIN);
    }
    // The class motion keeps its number, so 3 gives the class key followed by 3. The int8_t is
    // promoted to int, which writes it as digits and not as a character.
    return BattleDefine::BATTLE_ACT_KEY_CLS_SKILL + std::to_string(m_SettingMotionID);
}

OrderedMap<std::string, int> SkillActionGraphics::GetEffectIDs(int charaID, int viewCharaID, eElementType elementType,
                                                               int classAnimType) const {
    OrderedMap<std::string, int> uses;
    // Generic so that one body serves lists of different event types; each type needs an
    // m_EffectID.
    const auto count = [&](const auto& events) {
        for (const auto& event : events) {
            // Ids are converted before counting, so events whose stored ids differ but convert to
            // the same id add to one count.
            ++uses[SkillActionUtility::ConvertEffectID(event.m_EffectID, charaID, viewCharaID, elementType,
                                                       m_SettingClassType, classAnimType, m_SettingMotionID,
                                                       m_SettingGrade)];
        }
    };
    count(m_evEffectPlay);
    count(m_evEffectProjectile_Penetrate);
    count(m_evEffectProjectile_Straight);
    count(m_evEffectProjectile_Parabola);
    count(m_evEffectAttach);
    return uses;
}
