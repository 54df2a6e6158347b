/*
 * Answers two questions about a command's plan: which solves belong to a callback key, and which
 * damage effects the plan uses for a given element. Both walk the plan's lists and change nothing.
 */
#include "battle/action/SkillActionPlan.h"

#include "battle/action/SkillActionUtility.h"

FIELDS(SkillActionPlan::CallbackData, m_Key, m_evSolve);
FIELDS(SkillActionPlan, m_ID, m_evSolve, m_evDamageAnim, m_evDamageEffect, m_CallbackDatas);

const SkillActionPlan::CallbackData* SkillActionPlan::FindCallback(std::string_view key) const {
    // Searches from the back, so a later duplicate key wins. The result points into
    // m_CallbackDatas and holds only while that vector is unchanged.
    const auto found = std::find_if(m_CallbackDatas.rbegin(), m_CallbackDatas.rend(),
                                    [&](const CallbackData& callback) { return callback.m_Key == key; });
    return found == m_CallbackDatas.rend() ? nullptr : &*found;
}

OrderedMap<std::string, int> SkillActionPlan::GetEffectIDs(eElementType elementType) const {
    OrderedMap<std::string, int> uses;
    const auto count = [&](const SkillActionInfo_DamageEffect& effect) {
        const std::string id = SkillActionUtility::ConvertDmgEffectID(effect.TempEffectID(), elementType,
                                                                      effect.m_Grade, effect.m_EffectType);
        // An effect that converts to no ID is left out, so the map has no empty key.
        if (!id.empty()) {
            ++uses[id];
        }
    };
    for (const auto& solve : m_evSolve) {
        if (solve.m_IsEnableDamageEffect) {
            count(solve.m_DamageEffect);
        }
    }
    for (const auto& hit : m_evDamageEffect) {
        count(hit.m_DamageEffect);
    }
    for (const auto& callback : m_CallbackDatas) {
        for (const auto& solve : callback.m_evSolve) {
            count(solve.m_DamageEffect);
        }
    }
    return uses;
}
