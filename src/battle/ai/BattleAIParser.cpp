/*
 * Chooses a battler's next command and the position it aims at. SolveBattleAI takes the charge
 * rules or, after a possible pattern change, those of the current pattern. Both go through
 * SolveBattleAI_CommandDatas, where the first rule whose conditions hold draws one of its weighted
 * choices, and SolveTargetJoin then picks a target by hate. A solve is no pure query: it counts
 * fired rules, writes flags, may change the pattern, stores the aim and asks for resets of action
 * counts, so a second call can end differently.
 */
#include "battle/ai/BattleAIParser.h"

#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "character/runtime/CharacterHandler.h"

namespace BattleAIParser {

namespace {

using eJoinMember = BattleDefine::eJoinMember;
using eActionCountType = BattlePartyData::eActionCountType;
using Type = eBattleAICommandConditionType;

// Codes 0 and 1 ask for no state and for any state. From 2 on, the code less 2 is an
// eStateAbnormal, so 5 means state 3.
constexpr int STATE_ABNORMAL_NONE = ToInt(eBattleAIConditionStateAbnomral::None);
constexpr int STATE_ABNORMAL_ANY = ToInt(eBattleAIConditionStateAbnomral::Any);
constexpr int STATE_ABNORMAL_FIRST = ToInt(eBattleAIConditionStateAbnomral::Num);

// Dereferences without a test, as does ParamOf, so the character passed in must have its battle
// data.
CharacterBattle& BattlerOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle();
}

CharacterBattleParam& ParamOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle()->Param();
}

int Arg(const std::vector<float>& args, int index) {
    // Cuts toward zero, so 2.9 reads as 2. A missing argument reads as 0, which is a valid code as
    // well, so callers that must tell the two apart check the size first.
    return HasIndex(args, index) ? TruncToInt(args[index]) : 0;
}

bool HasAbnormalOfKind(const CharacterBattleParam& param, int kind) {
    if (kind == STATE_ABNORMAL_ANY) {
        return param.IsEnableStateAbnormalAny();
    }
    if (kind == STATE_ABNORMAL_NONE) {
        return !param.IsEnableStateAbnormalAny();
    }
    const int state = kind - STATE_ABNORMAL_FIRST;
    // A code below the first state or past the last gives false instead of reaching the parameter
    // object.
    return state >= 0 && state < CharacterBattleParam::ABNORMAL_NUM &&
           param.IsEnableStateAbnormal(static_cast<eStateAbnormal>(state));
}

int DefInt(eBattleDefineDB key) {
    return TruncToInt(BattleUtility::DefVal(key));
}

// The ranged test of the Self_ conditions: the executor alone, or how many of its side pass.
bool JudgeRanged(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition,
                 bool (*solo)(const Handle<CharacterHandler>&, const BattleAICommandCondition&)) {
    // Arguments 0 and 1 belong to the solo test. Argument 2 picks the members, 3 gives the number
    // to reach, 4 demands that all pass, and 5 holds the comparison. A list shorter than three
    // tests the executor alone.
    const std::vector<float>& a = condition.m_Args;
    if (a.size() < 3 || Arg(a, 2) == ToInt(eBattleAIConditionRangeMember::Self)) {
        return solo(executor, condition);
    }
    int number = Arg(a, 3);
    // number goes in by reference and may come back as the count of the members.
    const std::vector<Handle<CharacterHandler>> members = GetRangedJoinMember(executor, condition, number);
    int cmp = Arg(a, 5);
    // A positive argument 4 overrides number and comparison: with three members, three passes hold
    // and two do not. An empty NotSelf list is refused first, since 0 passes of 0 members would
    // otherwise count as all.
    if (Arg(a, 4) > 0) {
        if (Arg(a, 2) == ToInt(eBattleAIConditionRangeMember::NotSelf) && members.empty()) {
            return false;
        }
        number = Count(members);
        cmp = ToInt(eJudgeRangeCmp::Equal);
    }
    const int passed = static_cast<int>(std::ranges::count_if(
        members, [&](const Handle<CharacterHandler>& member) { return solo(member, condition); }));
    return Judge_IsRange(passed, number, cmp);
}

bool SoloStatusChange(const Handle<CharacterHandler>& chara, const BattleAICommandCondition& condition) {
    return Judge_IsStatusChange(chara, Arg(condition.m_Args, 0), Arg(condition.m_Args, 1));
}

int CountOpposingDead(const BattlePartyData& party) {
    int dead = 0;
    for (const Handle<CharacterHandler>& member : party.GetAvailableMembers()) {
        // Empty slots and friend characters are left out, so only the party's own dead are
        // counted.
        if (member && ParamOf(member).IsDead() && !member->IsFriendChara()) {
            ++dead;
        }
    }
    return dead;
}

bool JudgeActionCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition,
                      eActionCountType type) {
    // The comparison is fixed at "at least". Without an argument the threshold is 0, which a count
    // of 0 already meets.
    return BattlerOf(executor).TgtParty()->GetActionCount(type) >= Arg(condition.m_Args, 0);
}

} // namespace

// --- The decision ---

BattleAISolveResult SolveBattleAI(const Handle<CharacterHandler>& executor) {
    BattleAISolveResult result;
    // A full charge bypasses the pattern rules, so no pattern change is judged in that decision.
    if (ParamOf(executor).IsChargeCountMax()) {
        SolveBattleAI_ChargeSkill(executor, result);
    } else {
        SolveBattleAI_Skill(executor, result);
    }
    return result;
}

void SolveBattleAI_ChargeSkill(const Handle<CharacterHandler>& executor, BattleAISolveResult& result) {
    const CharacterBattle& battler = BattlerOf(executor);
    const BattleAIData& ai = *battler.GetBattleAIData();
    result.m_IsChargeSkill = true;
    // Index -1 keeps the fired counts of charge rules apart from those of the patterns, which are
    // numbered from 0. The command indices in these rules point into the unique skills.
    SolveBattleAI_CommandDatas(executor, battler.GetUniqueSkillCommandDatas(), -1, &ai.m_ChargeCommandDatas,
                               ai.m_SingleTargetPriorityWhenHateSame, result);
}

void SolveBattleAI_Skill(const Handle<CharacterHandler>& executor, BattleAISolveResult& result) {
    CharacterBattle& battler = BattlerOf(executor);
    const BattleAIData& ai = *battler.GetBattleAIData();
    result.m_IsChargeSkill = false;
    // Must run before the index is read, so that a change already steers this decision.
    SolveBattleAI_ChangePattern(executor);
    int pattern = battler.GetAIPatternIndex();
    // An index past the end falls back to the first pattern: with two patterns, 2 becomes 0. The
    // battler's stored index stays as it is.
    if (pattern >= Count(ai.m_PatternDatas)) {
        pattern = 0;
    }
    SolveBattleAI_CommandDatas(executor, battler.GetCommandDatas(), pattern, &ai.m_PatternDatas[pattern].m_CommandDatas,
                               ai.m_SingleTargetPriorityWhenHateSame, result);
}

int ChooseExecIndex(const std::vector<BattleAIExecData>& execDatas, float r) {
    float sum = 0;
    for (const BattleAIExecData& exec : execDatas) {
        sum += static_cast<float>(exec.m_Ratio);
    }
    float t = 0;
    for (int j = 0; j < Count(execDatas); ++j) {
        const float ratio = static_cast<float>(execDatas[j].m_Ratio);
        // Weights are relative: 1 and 3 become shares of 0.25 and 0.75. The test for 0 avoids a
        // division by zero; if all weights are 0, so are the shares, and the result is index 0.
        const float share = sum == 0 ? ratio / 100 : ratio / sum;
        // Walks the running sum of the shares. Both ends belong to a slot, so the earlier choice
        // wins on a border: with weights 1 and 3, r = 0.25 takes the first and r = 0.6 the second.
        if (t <= r && r <= t + share) {
            return j;
        }
        t += share;
    }
    // Reached for an empty list, or when rounding leaves the summed shares just below r.
    return 0;
}

// Returns true if a rule fired and false if the first command was taken for lack of one. rules may
// be null, which leads straight to that fallback, while patternIndex only tells the fired counts
// apart.
bool SolveBattleAI_CommandDatas(const Handle<CharacterHandler>& executor, const Commands& commands, int patternIndex,
                                const Rules* rules, eSingleTargetPriorityWhenHateSame priority,
                                BattleAISolveResult& result) {
    CharacterBattle& battler = BattlerOf(executor);
    // The aim goes into the result and into the executor's own party, even when the target stands
    // on the other side.
    const auto aimAt = [&](const BattleCommandData& command, eJoinMember join) {
        result.m_TargetJoin = join;
        battler.MyParty()->SetSingleTargetIndex(join, command.MainSkillTargetType());
    };
    // A battler with nothing to choose from has nothing to do; its first command is named all the same.
    if (commands.empty()) {
        // The target in the result is left as it came in, since there is no command to aim.
        result.m_CommandIndex = 0;
        return false;
    }
    for (int i = 0; rules && i < Count(*rules); ++i) {
        const BattleAICommandData& rule = (*rules)[i];
        // With a limit of 2, a rule that has fired twice is passed over and the rules after it get
        // their chance.
        if (rule.m_ExecNum >= 1 && battler.GetAIExecedNum(patternIndex, i) >= rule.m_ExecNum) {
            continue;
        }
        if (!JudgeBattleAICommandConditions(executor, rule.m_Conditions)) {
            continue;
        }
        // Done as soon as the conditions hold, so the action counts that let this rule through
        // have to build up again before they can do so once more.
        RequestResetActionCount(*battler.TgtParty(), rule.m_Conditions);
        const float r = Random::Range(0.0f, 1.0f);
        // The packer refuses a rule without a choice; a damaged asset still takes no choice that is not there.
        if (rule.m_ExecDatas.empty()) {
            continue;
        }
        const BattleAIExecData& choice = rule.m_ExecDatas[ChooseExecIndex(rule.m_ExecDatas, r)];
        // An index outside the list becomes the first command; the rule still counts as fired.
        result.m_CommandIndex = HasIndex(commands, choice.m_CommandIndex) ? choice.m_CommandIndex : 0;
        const BattleCommandData& command = *commands[result.m_CommandIndex];
        // The command must be settled first, because its target type decides which party is
        // searched.
        aimAt(command, SolveTargetJoin(executor, command, choice.m_IsCommandTargetSelectionInOrder,
                                       &choice.m_SingleConditions, priority));
        // Flags and fired count change only once a choice stands, so rules that were passed over
        // leave no trace in either.
        battler.SetAIWriteFlags(&choice.m_AIFlags);
        battler.IncrementAIExecedNum(patternIndex, i);
        return true;
    }
    // No rule fired, so the first command is aimed by hate alone, without preferences.
    result.m_CommandIndex = 0;
    aimAt(*commands[0], SolveTargetJoin(executor, *commands[0], false, nullptr, priority));
    return false;
}

void SolveBattleAI_ChangePattern(const Handle<CharacterHandler>& executor) {
    CharacterBattle& battler = BattlerOf(executor);
    const BattleAIData& ai = *battler.GetBattleAIData();
    // Without a second pattern there is nothing to change to.
    if (ai.m_PatternDatas.size() < 2 || ai.m_PatternChangeDatas.empty()) {
        return;
    }
    for (int i = 0; i < Count(ai.m_PatternChangeDatas); ++i) {
        const BattleAIPatternChangeData& change = ai.m_PatternChangeDatas[i];
        // An entry that has already caused a change is not judged again.
        if (battler.IsAIPatternChangeHitIndex(i)) {
            continue;
        }
        // An entry that leads to the pattern already in use is not marked as hit, so it stays open
        // for a later decision. The search ends at the first change, which allows one per decision
        // at most.
        if (JudgeBattleAIPatternChangeConditions(executor, change.m_Conditions) &&
            change.m_ChangeToPatternIndex != battler.GetAIPatternIndex()) {
            battler.SetAIPatternIndex(change.m_ChangeToPatternIndex);
            battler.AddAIPatternChangeHitIndex(i);
            return;
        }
    }
}

bool JudgeBattleAIPatternChangeConditions(const Handle<CharacterHandler>& executor,
                                          const std::vector<BattleAIPatternChangeCondition>& conditions) {
    return std::ranges::all_of(conditions, [&](const BattleAIPatternChangeCondition& condition) {
        return JudgeBattleAIPatternChangeCondition(executor, condition);
    });
}

bool JudgeBattleAIPatternChangeCondition(const Handle<CharacterHandler>&, const BattleAIPatternChangeCondition&) {
    return false;
}

// --- Conditions ---

bool JudgeBattleAICommandConditions(const Handle<CharacterHandler>& executor,
                                    const std::vector<BattleAICommandCondition>& conditions) {
    // The conditions are joined by "and", and judging stops at the first that fails. An empty list
    // holds, so a rule without conditions works as a catch-all, and the rules behind it are
    // reached only when its limit is used up.
    return std::ranges::all_of(conditions, [&](const BattleAICommandCondition& condition) {
        return JudgeBattleAICommandCondition(executor, condition);
    });
}

bool JudgeBattleAICommandCondition(const Handle<CharacterHandler>& executor,
                                   const BattleAICommandCondition& condition) {
    switch (condition.m_Type) {
    case Type::Self_HpRange: return Judge_Self_HpRange(executor, condition);
    case Type::Self_StateAbnormal: return Judge_Self_StateAbnormal(executor, condition);
    case Type::Self_StatusChange: return Judge_Self_StatusChange(executor, condition);
    case Type::Self_ChargeCount: return Judge_Self_ChargeCount(executor, condition);
    case Type::MyParty_AliveNum: return Judge_MyParty_AliveNum(executor, condition);
    case Type::TgtParty_AliveNum: return Judge_TgtParty_AliveNum(executor, condition);
    case Type::TgtParty_StateAbnormalCount: return Judge_TgtParty_StateAbnormalCount(executor, condition);
    case Type::TgtParty_NormalAttackUseCount: return Judge_TgtParty_NormalAttackUseCount(executor, condition);
    case Type::TgtParty_SkillUseCount: return Judge_TgtParty_SkillUseCount(executor, condition);
    case Type::TgtParty_TogetherAttackUseCount: return Judge_TgtParty_TogetherAttackUseCount(executor, condition);
    case Type::TgtParty_MemberChangeCount: return Judge_TgtParty_MemberChangeCount(executor, condition);
    case Type::TgtParty_ClassCount: return Judge_TgtParty_ClassCount(executor, condition);
    case Type::TgtParty_StatusChange: return Judge_TgtParty_StatusChange(executor, condition);
    case Type::TgtParty_DeadCount: return Judge_TgtParty_DeadCount(executor, condition);
    case Type::Flag: return Judge_Flag(executor, condition);
    // A reserved type fails, and with it the whole rule.
    default: return false;
    }
}

bool Judge_Self_HpRange(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    const std::vector<float>& a = condition.m_Args;
    // The bounds are percentages: 25 and 50 become 0.25 and 0.5. They are read as floats and not
    // through Arg, which would cut 12.5 to 12.
    return ParamOf(executor).IsHpRange(ElementOrZero(a, 0) / 100, ElementOrZero(a, 1) / 100);
}

bool Judge_Self_StateAbnormal(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    return JudgeRanged(executor, condition, &JudgeSolo_Self_StateAbnormal);
}

bool Judge_Self_StatusChange(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    return JudgeRanged(executor, condition, &SoloStatusChange);
}

bool Judge_Self_ChargeCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    // Argument 0 is the number and argument 1 the comparison, the same pair that the other simple
    // counts use.
    return Judge_IsRange(ParamOf(executor).GetChargeCount(), Arg(condition.m_Args, 0), Arg(condition.m_Args, 1));
}

bool Judge_MyParty_AliveNum(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    return Judge_IsRange(BattlerOf(executor).MyParty()->GetJoinCharaNum(true), Arg(condition.m_Args, 0),
                         Arg(condition.m_Args, 1));
}

bool Judge_TgtParty_AliveNum(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    // The third argument is optional, and without it the bench is not asked for.
    const bool withBench = condition.m_Args.size() > 2 && GetIsValue(condition.m_Args[2]);
    return Judge_IsRange(BattlerOf(executor).TgtParty()->GetAliveCount(withBench), Arg(condition.m_Args, 0),
                         Arg(condition.m_Args, 1));
}

bool Judge_TgtParty_StateAbnormalCount(const Handle<CharacterHandler>& executor,
                                       const BattleAICommandCondition& condition) {
    const BattlePartyData& party = *BattlerOf(executor).TgtParty();
    // Argument 0 is a state code with the offsets defined at the top, which moves the number and
    // the comparison to arguments 1 and 2.
    const int kind = Arg(condition.m_Args, 0);
    int count = 0;
    if (kind == STATE_ABNORMAL_ANY) {
        count = party.GetStateAbnormalCountAny(true);
    } else if (kind == STATE_ABNORMAL_NONE) {
        count = party.GetStateAbnormalCountNone(true);
    } else {
        // Takes the offset off again: code 4 asks for state 2.
        count = party.GetStateAbnormalCountSpecific(static_cast<eStateAbnormal>(kind - STATE_ABNORMAL_FIRST), true);
    }
    return Judge_IsRange(count, Arg(condition.m_Args, 1), Arg(condition.m_Args, 2));
}

bool Judge_TgtParty_NormalAttackUseCount(const Handle<CharacterHandler>& executor,
                                         const BattleAICommandCondition& condition) {
    return JudgeActionCount(executor, condition, eActionCountType::NormalAttackUseCount);
}

bool Judge_TgtParty_SkillUseCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    return JudgeActionCount(executor, condition, eActionCountType::SkillUseCount);
}

bool Judge_TgtParty_TogetherAttackUseCount(const Handle<CharacterHandler>& executor,
                                           const BattleAICommandCondition& condition) {
    return JudgeActionCount(executor, condition, eActionCountType::TogetherAttackUseCount);
}

bool Judge_TgtParty_MemberChangeCount(const Handle<CharacterHandler>& executor,
                                      const BattleAICommandCondition& condition) {
    return JudgeActionCount(executor, condition, eActionCountType::MemberChangeCount);
}

bool Judge_TgtParty_ClassCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    const std::vector<float>& a = condition.m_Args;
    // Uses -1 when the argument is missing, because the 0 from Arg would be read as the element
    // with that value.
    const auto element = static_cast<eElementType>(a.size() > 3 ? Arg(a, 3) : -1);
    const int count =
        BattlerOf(executor).TgtParty()->GetMemberClassCount(static_cast<eClassType>(Arg(a, 0)), element, true);
    return Judge_IsRange(count, Arg(a, 1), Arg(a, 2));
}

bool Judge_TgtParty_StatusChange(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    int count = 0;
    for (const Handle<CharacterHandler>& member : BattlerOf(executor).TgtParty()->GetJoinMembers(true)) {
        // Equal is fixed here, as argument 1 holds the number of members and not a comparison for
        // the single member.
        count += Judge_IsStatusChange(member, Arg(condition.m_Args, 0), ToInt(eJudgeIsCmp::Equal)) ? 1 : 0;
    }
    return Judge_IsRange(count, Arg(condition.m_Args, 1), Arg(condition.m_Args, 2));
}

bool Judge_TgtParty_DeadCount(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    return Judge_IsRange(CountOpposingDead(*BattlerOf(executor).TgtParty()), Arg(condition.m_Args, 0),
                         Arg(condition.m_Args, 1));
}

bool Judge_Flag(const Handle<CharacterHandler>& executor, const BattleAICommandCondition& condition) {
    std::vector<BattleAIFlag> flags;
    // Arguments come in pairs of flag id and value, and only a value that cuts to 1 means true.
    // The list 3, 1, 7, 0 asks for flag 3 as true and flag 7 as false; an odd one at the end is
    // ignored.
    for (size_t k = 0; k + 1 < condition.m_Args.size(); k += 2) {
        flags.push_back({TruncToInt(condition.m_Args[k]), TruncToInt(condition.m_Args[k + 1]) == 1});
    }
    return BattlerOf(executor).JudgeAIFlags(flags);
}

std::vector<Handle<CharacterHandler>> GetRangedJoinMember(const Handle<CharacterHandler>& executor,
                                                          const BattleAICommandCondition& condition, int& chkNum) {
    std::vector<Handle<CharacterHandler>> members = BattlerOf(executor).MyParty()->GetJoinMembers(true);
    // Any other code keeps the executor among the members.
    if (Arg(condition.m_Args, 2) == ToInt(eBattleAIConditionRangeMember::NotSelf)) {
        std::erase_if(members, [&](const Handle<CharacterHandler>& member) {
            return member.GetLifeline() == executor.GetLifeline();
        });
    }
    // Counted after the executor was taken out: of three members, NotSelf leaves 2 as the number
    // to reach. Otherwise the caller's number stays.
    if (Arg(condition.m_Args, 4) > 0) {
        chkNum = Count(members);
    }
    return members;
}

bool JudgeSolo_Self_StateAbnormal(const Handle<CharacterHandler>& chara, const BattleAICommandCondition& condition) {
    const bool holds = HasAbnormalOfKind(ParamOf(chara), Arg(condition.m_Args, 0));
    // Any comparison code other than Equal negates the result.
    return Arg(condition.m_Args, 1) == ToInt(eJudgeIsCmp::Equal) ? holds : !holds;
}

// Types 0 to 5 ask whether one of six entries is positive, and 6 to 11 whether the same entry is
// negative, so 8 tests flags[2] < 0. Type 12 asks for any positive entry, 13 for any negative one,
// and every other value for all entries being 0.
bool Judge_IsStatusChange(const Handle<CharacterHandler>& chara, int buffType, int cmpType) {
    const auto flags = ParamOf(chara).GetStatusBuffFlags();
    bool holds = false;
    if (buffType >= 0 && buffType < 6) {
        holds = flags[buffType] > 0;
    } else if (buffType >= 6 && buffType < 12) {
        holds = flags[buffType - 6] < 0;
    } else if (buffType == 12) {
        holds = std::ranges::any_of(flags, [](int flag) { return flag > 0; });
    } else if (buffType == 13) {
        holds = std::ranges::any_of(flags, [](int flag) { return flag < 0; });
    } else {
        holds = std::ranges::all_of(flags, [](int flag) { return flag == 0; });
    }
    return cmpType == ToInt(eJudgeIsCmp::Equal) ? holds : !holds;
}

// Compares val with chk in that order, so GreaterEqual with 3 and 2 holds. An unknown comparison
// code gives false.
bool Judge_IsRange(int val, int chk, int cmp) {
    switch (static_cast<eJudgeRangeCmp>(cmp)) {
    case eJudgeRangeCmp::GreaterEqual: return val >= chk;
    case eJudgeRangeCmp::LessEqual: return val <= chk;
    case eJudgeRangeCmp::Equal: return val == chk;
    default: return false;
    }
}

bool Judge_IsEqualArg(float value) {
    return value > 0;
}

bool GetIsValue(float value) {
    return value > 0;
}

void RequestResetActionCount(BattlePartyData& party, const std::vector<BattleAICommandCondition>& conditions) {
    // Conditions of other types read the current state and have no count to reset. The counts
    // belong to the party, so a reset also reaches other battlers that judge by the same party.
    for (const BattleAICommandCondition& condition : conditions) {
        switch (condition.m_Type) {
        case Type::TgtParty_NormalAttackUseCount:
            party.RequestResetActionCount(eActionCountType::NormalAttackUseCount);
            break;
        case Type::TgtParty_SkillUseCount: party.RequestResetActionCount(eActionCountType::SkillUseCount); break;
        case Type::TgtParty_TogetherAttackUseCount:
            party.RequestResetActionCount(eActionCountType::TogetherAttackUseCount);
            break;
        case Type::TgtParty_MemberChangeCount:
            party.RequestResetActionCount(eActionCountType::MemberChangeCount);
            break;
        default: break;
        }
    }
}

// --- Targets ---

eJoinMember SolveSingleCardTargetJoin(const Handle<CharacterHandler>& executor, const BattleCommandData& commandData,
                                      eSingleTargetPriorityWhenHateSame priority) {
    return SolveTargetJoin(executor, commandData, false, nullptr, priority);
}

eJoinMember SolveTargetJoin(const Handle<CharacterHandler>& executor, const BattleCommandData& commandData,
                            bool isCommandTargetSelectionInOrder, const SingleConditions* singleConditions,
                            eSingleTargetPriorityWhenHateSame priority) {
    const CharacterBattle& battler = BattlerOf(executor);
    const eSkillTargetType targetType = commandData.MainSkillTargetType();
    // Only the two single target types name a party. Commands of other types need no position and
    // end as None.
    const Ref<BattlePartyData>& party = targetType == eSkillTargetType::MySingle    ? battler.MyParty()
                                        : targetType == eSkillTargetType::TgtSingle ? battler.TgtParty()
                                                                                    : nullptr;
    if (!party) {
        return eJoinMember::None;
    }
    std::vector<Handle<CharacterHandler>> candidates = party->GetJoinMembers(true);
    if (candidates.empty()) {
        return eJoinMember::None;
    }
    // A lone candidate is taken without a draw, whatever its hate.
    if (candidates.size() == 1) {
        return BattlerOf(candidates[0]).Join();
    }
    const auto hateOf = [](const Handle<CharacterHandler>& chara) { return ParamOf(chara).GetHateChangeValue(); };
    // Taking turns applies among candidates of neutral hate only. Raised hate goes before it, and
    // a candidate of negative hate enters neither list, so it can be chosen only if all candidates
    // are negative.
    if (isCommandTargetSelectionInOrder) {
        std::vector<Handle<CharacterHandler>> raised;
        std::vector<Handle<CharacterHandler>> others;
        for (const Handle<CharacterHandler>& candidate : candidates) {
            if (hateOf(candidate) > 0) {
                raised.push_back(candidate);
            } else if (hateOf(candidate) >= 0) {
                others.push_back(candidate);
            }
        }
        if (raised.size() == 1) {
            return BattlerOf(raised[0]).Join();
        }
        // Several raised candidates are narrowed to themselves and then settled by the hate draw
        // below.
        if (!raised.empty()) {
            candidates = raised;
        } else if (others.size() == 1) {
            return BattlerOf(others[0]).Join();
        } else if (!others.empty()) {
            // Starts one past the last target and wraps over three positions. After position 1,
            // with 0 and 2 to choose from, 2 is taken; after 2 it is 0. The third step comes back
            // to the old position, so the same target is taken again only when no other fits.
            int position = ToInt(battler.GetOldSingleTargetIndex(targetType));
            for (int step = 0; step < 3; ++step) {
                position = (position + 1) % 3;
                for (const Handle<CharacterHandler>& other : others) {
                    if (ToInt(BattlerOf(other).Join()) == position) {
                        return BattlerOf(other).Join();
                    }
                }
            }
        }
    }
    const int lo = DefInt(eBattleDefineDB::HateValueMin);
    const int hi = DefInt(eBattleDefineDB::HateValueMax);
    const int coef = DefInt(eBattleDefineDB::HateAIConditionCoef);
    // One record is made for each candidate, in party order, which later serves as the last
    // tie-break.
    std::vector<BattleAIHateResult> records;
    for (const Handle<CharacterHandler>& candidate : candidates) {
        const int d = Random::Range(lo, hi + 1);
        // Adding 1 keeps a neutral hate from wiping out the draw: with d = 50, hate 0 gives 50,
        // hate 0.5 gives 75 and hate -1 gives 0.
        BattleAIHateResult record{BattlerOf(candidate).Join(), (hateOf(candidate) + 1) * static_cast<float>(d), 0};
        // Selection in order ignores the preferences and the bonus of the first position, leaving
        // hate times the draw.
        if (!isCommandTargetSelectionInOrder) {
            record.m_HitSingleConditionCount = CalcHitSingleConditionCount(executor, candidate, singleConditions);
            // Each preference met adds a flat amount that hate does not scale: with a coefficient
            // of 30, two hits lift 50 to 110.
            record.m_HateValue += static_cast<float>(coef * record.m_HitSingleConditionCount);
            if (record.m_Join == eJoinMember::Join_1) {
                record.m_HateValue += BattleUtility::DefVal(eBattleDefineDB::HateValueJoin1);
            }
        }
        records.push_back(record);
    }
    return SolveTargetJoinFromHateResults(std::move(records), priority);
}

int CalcHitSingleConditionCount(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& target,
                                const SingleConditions* singleConditions) {
    // A null list means no preferences, as in the fallback to the first command.
    if (!singleConditions) {
        return 0;
    }
    int hits = 0;
    for (const BattleAICommandTargetSingleCondition& condition : *singleConditions) {
        using S = eBattleAICommandTargetSingleConditionType;
        bool met = false;
        switch (condition.m_Type) {
        case S::Dying: met = Judge_Dying(target, condition); break;
        case S::Element: met = Judge_Element(target, condition); break;
        case S::Class: met = Judge_Class(target, condition); break;
        case S::StateAbnormal: met = Judge_StateAbnormal(target, condition); break;
        case S::WeakElement: met = Judge_WeakElement(executor, target, condition); break;
        case S::StatusChange:
            // Its negation is the comparison itself.
            hits += Judge_StatusChange(target, condition) ? 1 : 0;
            // Skips the shared count below, which would apply isFalse a second time.
            continue;
        case S::Self: met = Judge_IsSelf(executor, target, condition); break;
        // An unknown type does not count, not even when it is negated.
        default: continue;
        }
        // Counts a plain condition that is met, or a negated one that is not.
        hits += met != condition.isFalse ? 1 : 0;
    }
    return hits;
}

bool Judge_Dying(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition&) {
    const CharacterBattleParam& param = ParamOf(target);
    const float ratio = BattleUtility::DefVal(eBattleDefineDB::DyingHpRatio);
    // The ratio is a percentage and the limit is cut to a whole number: 30 percent of 155 is 46.5,
    // so 46 HP counts as dying and 47 does not.
    return param.GetHp() <= TruncToInt(ratio * 0.01f * static_cast<float>(param.FixedMaxHp()));
}

bool Judge_Element(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition& condition) {
    return ToInt(target->CharaParam()->ElementType()) == Arg(condition.m_Args, 0);
}

bool Judge_Class(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition& condition) {
    return ToInt(target->CharaParam()->ClassType()) == Arg(condition.m_Args, 0);
}

bool Judge_StateAbnormal(const Handle<CharacterHandler>& target,
                         const BattleAICommandTargetSingleCondition& condition) {
    // Uses the same state codes as the command conditions, so 0 asks for a target without any
    // state.
    return HasAbnormalOfKind(ParamOf(target), Arg(condition.m_Args, 0));
}

bool Judge_StatusChange(const Handle<CharacterHandler>& target, const BattleAICommandTargetSingleCondition& condition) {
    return Judge_IsStatusChange(target, Arg(condition.m_Args, 0),
                                ToInt(condition.isFalse ? eJudgeIsCmp::NotEqual : eJudgeIsCmp::Equal));
}

bool Judge_WeakElement(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& target,
                       const BattleAICommandTargetSingleCondition&) {
    // The element that the executor's beats, as the rules of elements have it.
    return target->CharaParam()->ElementType() ==
           BattleCommandParser::GetStrongElementType(executor->CharaParam()->ElementType());
}

bool Judge_IsSelf(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& target,
                  const BattleAICommandTargetSingleCondition&) {
    const CharacterBattle& a = BattlerOf(executor);
    const CharacterBattle& b = BattlerOf(target);
    // Positions repeat on both sides, so the party type must match as well. If either has no
    // party, the answer is false.
    return a.MyParty() && b.MyParty() && a.MyParty()->PartyType() == b.MyParty()->PartyType() && a.Join() == b.Join();
}

eJoinMember SolveTargetJoinFromHateResults(std::vector<BattleAIHateResult> records,
                                           eSingleTargetPriorityWhenHateSame priority) {
    if (records.empty()) {
        return eJoinMember::None;
    }
    // Both tests read records[0] afresh at each call. Before the sort that is the first candidate,
    // after it the one with the most hate, so the same tests serve both halves of this function.
    const auto equalHate = [&](const BattleAIHateResult& r) { return r.m_HateValue == records[0].m_HateValue; };
    const auto equalHits = [&](const BattleAIHateResult& r) {
        return r.m_HitSingleConditionCount == records[0].m_HitSingleConditionCount;
    };
    const bool sameHate = std::ranges::all_of(records, equalHate);
    const bool sameHits = std::ranges::all_of(records, equalHits);
    // With equal hate throughout, priority has no say: the most hits win, and among equals the
    // earliest record.
    if (sameHate) {
        if (sameHits) {
            return records[0].m_Join;
        }
        return std::ranges::max(records, {}, &BattleAIHateResult::m_HitSingleConditionCount).m_Join;
    }
    // Puts the most hate first and, within equal hate, the most hits, so ties for the top stand
    // together at the front.
    std::ranges::stable_sort(records, [](const auto& a, const auto& b) { return CompareHateResult(a, b) < 0; });
    const auto topEnd = std::ranges::find_if_not(records, equalHate);
    if (topEnd - records.begin() >= 2) {
        // Looks only within the records that share the top hate. For hates 90, 90, 40 with hits 2,
        // 1, 0 one record is left and wins; with hits 2, 2, 0 two remain, and priority decides.
        const auto tiedEnd = std::find_if_not(records.begin(), topEnd, equalHits);
        if (tiedEnd - records.begin() >= 2) {
            // Sorting by position ignores hate and hits, so weaker records must go first or one of
            // them could reach the front.
            records.erase(tiedEnd, records.end());
            const auto byJoin = priority == eSingleTargetPriorityWhenHateSame::CBA ? &CompareHateResult_JoinCBA
                                                                                   : &CompareHateResult_JoinABC;
            std::ranges::stable_sort(records, [byJoin](const auto& a, const auto& b) { return byJoin(a, b) < 0; });
        }
    }
    return records[0].m_Join;
}

// A negative result puts a first: more hate goes ahead, then more hits. Equality gives 0, and the
// stable sort keeps the order of the records.
int CompareHateResult(const BattleAIHateResult& a, const BattleAIHateResult& b) {
    if (a.m_HateValue != b.m_HateValue) {
        return a.m_HateValue > b.m_HateValue ? -1 : 1;
    }
    if (a.m_HitSingleConditionCount != b.m_HitSingleConditionCount) {
        return a.m_HitSingleConditionCount > b.m_HitSingleConditionCount ? -1 : 1;
    }
    return 0;
}

// Lower positions go first; positions are small, so the difference cannot overflow.
int CompareHateResult_JoinABC(const BattleAIHateResult& a, const BattleAIHateResult& b) {
    return ToInt(a.m_Join) - ToInt(b.m_Join);
}

// The operands are swapped, so the highest position goes first.
int CompareHateResult_JoinCBA(const BattleAIHateResult& a, const BattleAIHateResult& b) {
    return ToInt(b.m_Join) - ToInt(a.m_Join);
}

} // namespace BattleAIParser
