/*
 * Builds the passive skills of a battler from master data and ties them to their suppression
 * records. CreateBattlePassiveSkill finds one row per source, CreateBattlePassiveSkillSolves
 * flattens the contents of those rows into one list of solvers, and CreateBattlePassiveSkillSolve
 * picks the class for each content. A solver's place in that list is also its place in the pool,
 * so a resumed battle must pass the same passives in the same order. The remaining functions are
 * small lookups.
 */
#include "battle/passive/BattlePassiveSkillUtility.h"

#include "battle/BattleDefine.h"
#include "battle/passive/BattlePassiveSkillParam.h"
#include "battle/tables/PassiveSkillListDB.h"
#include "data/master/DatabaseManager.h"

namespace BattlePassiveSkillUtility {
namespace {

// Types other than Weapon and Ability share the last table.
int TableOf(BattlePassiveSkill::eSourceType type) {
    switch (type) {
    case BattlePassiveSkill::eSourceType::Weapon: return DatabaseManager::IDX_PASSIVE_SKILL_WPN;
    case BattlePassiveSkill::eSourceType::Ability: return DatabaseManager::IDX_PASSIVE_SKILL_ABL;
    }
    return DatabaseManager::IDX_PASSIVE_SKILL_PL;
}

// Returns the base type, so that every case of the factory switch has the same result type.
template <class T>
Ref<BattlePassiveSkillSolve> Make(const Handle<CharacterHandler>& owner, ePassiveSkillTrigger trigger,
                                  std::vector<double> args) {
    return MakeRef<T>(owner, trigger, std::move(args));
}

} // namespace

Ref<BattlePassiveSkill> CreateBattlePassiveSkill(SuppressPool* pool, const Handle<CharacterHandler>& owner,
                                                 const std::vector<BattlePassiveSkill::eSourceType>& sourceTypes,
                                                 const std::vector<int>& sourceValues,
                                                 const std::vector<int>& passiveSkillIDs) {
    std::vector<BattlePassiveSkill::Source> sources;
    std::vector<const PassiveSkillListDB_Param*> rows;
    const DatabaseManager& db = DatabaseManager::Current();
    // The source types set the number of rounds; the other two lists are matched by index and may
    // be shorter. A missing source value is recorded as -1.
    for (int i = 0; i < Count(sourceTypes); ++i) {
        const PassiveSkillListDB_Param* row = PassiveSkillListDB_Ext::GetParam(
            db.GetPassiveSkillListDB(TableOf(sourceTypes[i])), ElementOrZero(passiveSkillIDs, i));
        // A source without a row is left out of both lists, which keeps rows and sources in step
        // with each other but not with the input indices.
        if (!row) {
            continue;
        }
        rows.push_back(row);
        sources.push_back(
            {sourceTypes[i], HasIndex(sourceValues, i) ? sourceValues[i] : -1, row->m_ID, row->m_SkillDetail});
    }
    std::vector<Ref<BattlePassiveSkillSolve>> solves = CreateBattlePassiveSkillSolves(owner, rows, pool);
    // Rows may have been found and still give no solver, for instance when their contents are
    // empty. The collected sources are then dropped as well.
    if (solves.empty()) {
        return nullptr;
    }
    return MakeRef<BattlePassiveSkill>(std::move(sources), std::move(solves));
}

std::vector<Ref<BattlePassiveSkillSolve>>
CreateBattlePassiveSkillSolves(const Handle<CharacterHandler>& owner,
                               const std::vector<const PassiveSkillListDB_Param*>& parameters, SuppressPool* pool) {
    std::vector<Ref<BattlePassiveSkillSolve>> solves;
    for (const PassiveSkillListDB_Param* row : parameters) {
        for (const PassiveSkillListDB_Data& content : row->m_Datas) {
            // A content whose kind has no solver takes no place in the list. Rows with two and one
            // usable contents give solvers 0, 1 and 2, and the pool is matched against these
            // positions.
            if (auto solve = CreateBattlePassiveSkillSolve(owner, content.m_Trigger, content.m_Type, content.m_Args)) {
                solves.push_back(std::move(solve));
            }
        }
    }
    if (!pool) {
        return solves;
    }
    // Equal size is the sign of a resumed battle. Each solver drops its own fresh record and
    // shares the pool's one, so a passive that had fired before the save stays suppressed.
    if (Count(*pool) == Count(solves)) {
        for (int i = 0; i < Count(solves); ++i) {
            solves[i]->Serialize = (*pool)[i];
        }
    } else if (pool->empty()) {
        // The pool receives the solvers' own records, not copies: when Solve later sets Suppress,
        // the pool sees it without a further step.
        for (const auto& solve : solves) {
            pool->push_back(solve->Serialize);
        }
    }
    // A pool of another size belongs to other passives: both stay as they are.
    return solves;
}

// The arguments come by value and are moved into the solver, so a caller that passes a master
// row's list gives away a copy and the row stays intact.
Ref<BattlePassiveSkillSolve> CreateBattlePassiveSkillSolve(const Handle<CharacterHandler>& owner,
                                                           ePassiveSkillTrigger trigger, ePassiveSkillContentType type,
                                                           std::vector<double> args) {
    using K = ePassiveSkillContentType;
    // There is no default, so Num and a value outside the enum both end at the null below. A new
    // kind needs its own case here, or CreateBattlePassiveSkillSolves leaves its contents out
    // silently.
    switch (type) {
    case K::StatusChange: return Make<BattlePassiveSkillSolve_StatusChange>(owner, trigger, std::move(args));
    case K::HateChange: return Make<BattlePassiveSkillSolve_HateChange>(owner, trigger, std::move(args));
    case K::AbnormalDisable: return Make<BattlePassiveSkillSolve_AbnormalDisable>(owner, trigger, std::move(args));
    case K::StunDisable: return Make<BattlePassiveSkillSolve_StunDisable>(owner, trigger, std::move(args));
    case K::StunCoef: return Make<BattlePassiveSkillSolve_StunCoef>(owner, trigger, std::move(args));
    case K::MireloJumpGaugeChange:
        return Make<BattlePassiveSkillSolve_MireloJumpGaugeChange>(owner, trigger, std::move(args));
    case K::MireloJumpGaugeCoef:
        return Make<BattlePassiveSkillSolve_MireloJumpGaugeCoef>(owner, trigger, std::move(args));
    case K::CriticalDamageChange:
        return Make<BattlePassiveSkillSolve_CriticalDamageChange>(owner, trigger, std::move(args));
    case K::SkillChange: return Make<BattlePassiveSkillSolve_SkillChange>(owner, trigger, std::move(args));
    case K::OverRecover: return Make<BattlePassiveSkillSolve_OverRecover>(owner, trigger, std::move(args));
    case K::AbsorbAttack: return Make<BattlePassiveSkillSolve_AbsorbAttack>(owner, trigger, std::move(args));
    case K::Revive: return Make<BattlePassiveSkillSolve_Revive>(owner, trigger, std::move(args));
    case K::CardTurnChange: return Make<BattlePassiveSkillSolve_CardTurnChange>(owner, trigger, std::move(args));
    case K::StatusRatioByHP: return Make<BattlePassiveSkillSolve_StatusRatioByHP>(owner, trigger, std::move(args));
    case K::CounterStatusChange:
        return Make<BattlePassiveSkillSolve_CounterStatusChange>(owner, trigger, std::move(args));
    case K::AbnormalAdditionalProbability:
        return Make<BattlePassiveSkillSolve_AbnormalAdditionalProbability>(owner, trigger, std::move(args));
    case K::ElementResist: return Make<BattlePassiveSkillSolve_ElementResist>(owner, trigger, std::move(args));
    case K::TurnIncrease: return Make<BattlePassiveSkillSolve_TurnIncrease>(owner, trigger, std::move(args));
    case K::Num: break;
    }
    return nullptr;
}

// A missing param and one that is present but switched off count the same.
bool IsAvailable(const BattlePassiveSkillParam* param) {
    return param && param->IsAvailable;
}

// Takes a DatabaseManager table index, as TableOf returns, not a source type.
const std::vector<double>* GetSkillChangeArgs(int dbIdx, int passiveSkillID) {
    return PassiveSkillListDB_Ext::GetSkillChangeArgs(DatabaseManager::Current().GetPassiveSkillListDB(dbIdx),
                                                      passiveSkillID);
}

std::string PassiveSkillContentTypeToString(ePassiveSkillContentType type) {
    const int index = ToInt(type);
    // The name table is indexed by the enum's value, so both must keep the same order. A value
    // beyond the table gives the undefined string instead of a read past its end.
    return HasIndex(BattleDefine::PASSIVE_SKILL_CONTENT_TYPE_STRINGS, index)
               ? BattleDefine::PASSIVE_SKILL_CONTENT_TYPE_STRINGS[index]
               : BattleDefine::UNDEFINED_STRING;
}

} // namespace BattlePassiveSkillUtility
