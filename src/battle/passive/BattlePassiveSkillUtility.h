#pragma once

#include "battle/passive/BattlePassiveSkill.h"

class BattlePassiveSkillParam;
struct PassiveSkillListDB_Param;

namespace BattlePassiveSkillUtility {

using SuppressPool = std::vector<Ref<BattlePassiveSkillSolveSerializeField>>;

/// A battler's passive skills from its weapon and its spheres; null when none has a content. The pool holds the
/// suppression states of the saved battle: a resumed battle takes them over, a new one fills it.
Ref<BattlePassiveSkill> CreateBattlePassiveSkill(SuppressPool* pool, const Handle<CharacterHandler>& owner,
                                                 const std::vector<BattlePassiveSkill::eSourceType>& sourceTypes,
                                                 const std::vector<int>& sourceValues,
                                                 const std::vector<int>& passiveSkillIDs);
std::vector<Ref<BattlePassiveSkillSolve>>
CreateBattlePassiveSkillSolves(const Handle<CharacterHandler>& owner,
                               const std::vector<const PassiveSkillListDB_Param*>& parameters, SuppressPool* pool);
/// Null for a kind that has no solver.
Ref<BattlePassiveSkillSolve> CreateBattlePassiveSkillSolve(const Handle<CharacterHandler>& owner,
                                                           ePassiveSkillTrigger trigger, ePassiveSkillContentType type,
                                                           std::vector<double> args);
bool IsAvailable(const BattlePassiveSkillParam* param);
/// Null when the passive changes no skill.
const std::vector<double>* GetSkillChangeArgs(int dbIdx, int passiveSkillID);
std::string PassiveSkillContentTypeToString(ePassiveSkillContentType type);

} // namespace BattlePassiveSkillUtility
