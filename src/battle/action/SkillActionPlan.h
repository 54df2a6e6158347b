#pragma once

#include "battle/action/SkillActionEvents.h"
#include "character/CharacterEnums.h"

/// When the rules act during a command, and how its targets react.
class SkillActionPlan : public Asset {
    RECORD(SkillActionPlan, Asset);

    /// Solved when a projectile or thrown weapon arrives.
    struct CallbackData {
        RECORD(CallbackData);

        std::string m_Key;
        std::vector<SkillActionEvent_Solve> m_evSolve;
    };

    std::string m_ID;
    std::vector<SkillActionEvent_Solve> m_evSolve;
    std::vector<SkillActionEvent_DamageAnim> m_evDamageAnim;
    std::vector<SkillActionEvent_DamageEffect> m_evDamageEffect;
    std::vector<CallbackData> m_CallbackDatas;

    /// The last entry with that key; null when there is none.
    const CallbackData* FindCallback(std::string_view key) const;
    /// How many events use each effect.
    OrderedMap<std::string, int> GetEffectIDs(eElementType elementType) const;
};
