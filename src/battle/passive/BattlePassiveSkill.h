#pragma once

#include "battle/passive/BattlePassiveSkillSolve.h"

/// All passive skills of one battler: where each came from, and every content as a solver in table order.
class BattlePassiveSkill {
public:
    enum class eSourceType { Weapon, Ability };

    struct Source {
        eSourceType m_SourceType = eSourceType::Weapon;
        /// The weapon id, or the item id of the sphere.
        int m_SourceValue = -1;
        int m_SkillID = -1;
        std::string m_SkillDetail;
    };

    BattlePassiveSkill(std::vector<Source> sources, std::vector<Ref<BattlePassiveSkillSolve>> solves)
        : m_Sources(std::move(sources)), Solves(std::move(solves)) {}

    bool IsAvailable() const { return !Solves.empty(); }
    /// Empty when there is none of that kind.
    std::optional<std::vector<Source>> GetSources(eSourceType type) const;
    void ResetSuppress();
    const std::vector<Ref<BattlePassiveSkillSolve>>& GetPassiveSkillSolves() const { return Solves; }
    /// Null when none is of that kind.
    Ref<BattlePassiveSkillSolve> FindPassiveSkillSolveFirst(ePassiveSkillContentType type) const;

    /// In the order they were added.
    std::vector<Source> m_Sources;
    std::vector<Ref<BattlePassiveSkillSolve>> Solves;
};
