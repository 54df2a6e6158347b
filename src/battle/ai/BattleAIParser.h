/*
 * Turns an enemy's AI asset into one action and one target. SolveBattleAI is the way in for a
 * whole turn; the charge-skill and skill solvers fill the same kind of result by reference. Rule
 * conditions are judged against the executor and the two parties, target conditions against one
 * candidate at a time, and the candidates' hate records are then compared to give a position. The
 * functions share no variables here: the pattern, flags and rule counts that must outlast a turn
 * are kept in the executor's CharacterBattle.
 */
#pragma once

#include "battle/BattleEnums.h"
#include "battle/ai/BattleAIData.h"

class BattleCommandData;
class BattlePartyData;
class CharacterHandler;

/// What an enemy does this turn: an index into its commands, or into its charge skills. The single target has
/// already been written into its party.
struct BattleAISolveResult {
    // -1 means nothing chosen yet, so test it before indexing; 0 is already the first entry.
    int m_CommandIndex = -1;
    BattleDefine::eJoinMember m_TargetJoin = BattleDefine::eJoinMember::None;
    // Read it together with m_CommandIndex: index 1 is the second charge skill when this is set
    // and the second command when it is not.
    bool m_IsChargeSkill = false;
};

/// How enemies choose from their AI assets: a rule whose conditions hold fires, a weighted draw picks its choice,
/// and hate picks the single target.
namespace BattleAIParser {

enum class eJudgeIsCmp { Equal, NotEqual };
// Both inequalities take in the bound: 2 against a bound of 2 meets all three, 3 meets
// GreaterEqual alone.
enum class eJudgeRangeCmp { GreaterEqual, LessEqual, Equal };

struct BattleAIHateResult {
    BattleDefine::eJoinMember m_Join = BattleDefine::eJoinMember::None;
    float m_HateValue = 0;
    int m_HitSingleConditionCount = 0;
};

using Commands = std::vector<Ref<BattleCommandData>>;
using Rules = std::vector<BattleAICommandData>;
using SingleConditions = std::vector<BattleAICommandTargetSingleCondition>;

BattleAISolveResult SolveBattleAI(const Handle<CharacterHandler>& executor);
BattleDefine::eJoinMember SolveSingleCardTargetJoin(const Handle<CharacterHandler>& executor,
                                                    const BattleCommandData& commandData,
                                                    eSingleTargetPriorityWhenHateSame priority);
// Returns nothing, so the caller has to read from the result whether a charge skill was chosen.
void SolveBattleAI_ChargeSkill(const Handle<CharacterHandler>& executor, BattleAISolveResult& result);
void SolveBattleAI_Skill(const Handle<CharacterHandler>& executor, BattleAISolveResult& result);
/// False when no rule fired and the first command was taken.
bool SolveBattleAI_CommandDatas(const Handle<CharacterHandler>& executor, const Commands& commands, int patternIndex,
                                const Rules* rules, eSingleTargetPriorityWhenHateSame priority,
                                BattleAISolveResult& result);
/// The choice that a draw r of 0 to 1 takes: the first whose share holds r, an earlier one on a border.
int ChooseExecIndex(const std::vector<BattleAIExecData>& execDatas, float r);
// A switch lasts beyond the turn, because the pattern index and the fired switch rules are stored
// in the CharacterBattle.
void SolveBattleAI_ChangePattern(const Handle<CharacterHandler>& executor);
bool JudgeBattleAIPatternChangeConditions(const Handle<CharacterHandler>& executor,
                                          const std::vector<BattleAIPatternChangeCondition>& conditions);
/// What such a condition counts is not known, so none is met.
bool JudgeBattleAIPatternChangeCondition(const Handle<CharacterHandler>& executor,
                                         const BattleAIPatternChangeCondition& condition);
bool JudgeBattleAICommandConditions(const Handle<CharacterHandler>& executor,
                                    const std::vector<BattleAICommandCondition>& conditions);
bool JudgeBattleAICommandCondition(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_Self_HpRange(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_Self_StateAbnormal(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_Self_StatusChange(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_Self_ChargeCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_MyParty_AliveNum(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_TgtParty_AliveNum(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_TgtParty_StateAbnormalCount(const Handle<CharacterHandler>& executor,
                                       const BattleAICommandCondition& condition);
bool Judge_TgtParty_NormalAttackUseCount(const Handle<CharacterHandler>& executor,
                                         const BattleAICommandCondition& condition);
bool Judge_TgtParty_SkillUseCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_TgtParty_TogetherAttackUseCount(const Handle<CharacterHandler>& executor,
                                           const BattleAICommandCondition& condition);
bool Judge_TgtParty_MemberChangeCount(const Handle<CharacterHandler>& executor,
                                      const BattleAICommandCondition& condition);
bool Judge_TgtParty_ClassCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_TgtParty_StatusChange(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_TgtParty_DeadCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
bool Judge_Flag(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition);
/// The living members on the executor's side that a range argument names.
std::vector<Handle<CharacterHandler>> GetRangedJoinMember(const Handle<CharacterHandler>& executor,
                                                          const BattleAICommandCondition& condition, int& chkNum);
// Judges the character passed, who need not be the executor: a range argument can name other
// members of its side.
bool JudgeSolo_Self_StateAbnormal(const Handle<CharacterHandler>& chara, const BattleAICommandCondition& condition);
// Takes bare numbers instead of a condition record, so that rule conditions and target conditions,
// which are different types, can both use it.
bool Judge_IsStatusChange(const Handle<CharacterHandler>& chara, int buffType, int cmpType);
// Argument order matters: 3 against 2 meets GreaterEqual, 2 against 3 does not. The comparison
// comes as a plain int, which the compiler cannot check against eJudgeRangeCmp.
bool Judge_IsRange(int val, int chk, int cmp);
bool Judge_IsEqualArg(float value);
bool GetIsValue(float value);
void RequestResetActionCount(BattlePartyData& party, const std::vector<BattleAICommandCondition>& conditions);
BattleDefine::eJoinMember SolveTargetJoin(const Handle<CharacterHandler>& executor,
                                          const BattleCommandData& commandData, bool isCommandTargetSelectionInOrder,
                                          const SingleConditions* singleConditions,
                                          eSingleTargetPriorityWhenHateSame priority);
// Adds up conditions instead of demanding them all: a target that meets two of three scores 2, not
// a failure.
int CalcHitSingleConditionCount(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& target,
                                const SingleConditions* singleConditions);
bool Judge_Dying(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition& condition);
bool Judge_Element(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition& condition);
bool Judge_Class(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition& condition);
bool Judge_StateAbnormal(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition& condition);
bool Judge_StatusChange(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition& condition);
// Needs the executor as well, since a weakness depends on who strikes.
bool Judge_WeakElement(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& target,
                       const BattleAICommandTargetSingleCondition& condition);
bool Judge_IsSelf(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& target,
                  const BattleAICommandTargetSingleCondition& condition);
// Takes the records by value, so sorting them here leaves the caller's list as it was. The
// priority settles which position wins when hate is equal.
BattleDefine::eJoinMember SolveTargetJoinFromHateResults(std::vector<BattleAIHateResult> records,
                                                         eSingleTargetPriorityWhenHateSame priority);
// A three-way result: its sign tells which record comes first, and 0 is a tie. A sort that expects
// a bool needs a test against 0, because a nonzero int converts to true whether it is negative or
// positive.
int CompareHateResult(const BattleAIHateResult& a, const BattleAIHateResult& b);
// Orders by position, A before C, where JoinCBA puts C before A.
int CompareHateResult_JoinABC(const BattleAIHateResult& a, const BattleAIHateResult& b);
int CompareHateResult_JoinCBA(const BattleAIHateResult& a, const BattleAIHateResult& b);

} // namespace BattleAIParser
