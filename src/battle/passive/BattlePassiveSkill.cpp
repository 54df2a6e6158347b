/*
 * Answers queries on one battler's passive skills by linear search through the source and solver
 * lists.
 */
#include "battle/passive/BattlePassiveSkill.h"

// Gives nullopt when there are no solvers or no sources at all, but an empty list when sources
// exist and none has this type.
std::optional<std::vector<BattlePassiveSkill::Source>> BattlePassiveSkill::GetSources(eSourceType type) const {
    if (!IsAvailable() || m_Sources.empty()) {
        return std::nullopt;
    }
    std::vector<Source> sources;
    for (const Source& source : m_Sources) {
        if (source.m_SourceType == type) {
            sources.push_back(source);
        }
    }
    return sources;
}

void BattlePassiveSkill::ResetSuppress() {
    for (const Ref<BattlePassiveSkillSolve>& solve : Solves) {
        solve->ResetSuppress();
    }
}

Ref<BattlePassiveSkillSolve> BattlePassiveSkill::FindPassiveSkillSolveFirst(ePassiveSkillContentType type) const {
    for (const Ref<BattlePassiveSkillSolve>& solve : Solves) {
        if (solve->PassiveSkillContentType() == type) {
            return solve;
        }
    }
    return nullptr;
}
