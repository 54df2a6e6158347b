// Hits on battlers: attacks with their deaths, revivals, drains and stun, self-damage, recovery, and the per-turn
// poison, regeneration and paralysis.
#include "battle/BattleSystem.h"
#include "battle/BattleUtility.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"

namespace BattleCommandParser {

namespace {

using eCommandType = BattleCommandData::eCommandType;
using eNextBuff = BattleDefine::eNextBuff;
using eFluctuation = BattleDefine::eFluctuation;
using eSpecialReason = BattleCommandSolveResult::eSpecialReason;
using Option = eSkillContentTypeAttackOption;

// The tutorial's steps in which an enemy cannot fall.
constexpr int TUTORIAL_SEQ_TIPS_COMMAND = 2;
// In this step ResolveDeath leaves a felled enemy at 1 HP, and ApplyStun replaces the stun worked
// out for an enemy with exactly 1.0.
constexpr int TUTORIAL_SEQ_TIPS_UNIQUE_SKILL = 11;

// Dereferences without a check, so the handle must be set and the character must have a battler.
// The target loops skip empty handles before they get here.
CharacterBattle& BattlerOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle();
}

CharacterBattleParam& ParamOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle()->Param();
}

float Def(eBattleDefineDB key) {
    return BattleUtility::DefVal(key);
}

// The skill level is applied first and the fraction dropped afterwards, so a scaled 120.9 becomes
// 120.
int ScaledInt(int skillLv, const SkillContentSet& set, float value) {
    return TruncToInt(SkillLvCoefDB_Ext::CalcValueFromSkillLv(DatabaseManager::Current().GetSkillLvCoefDB(), skillLv,
                                                              set.m_Data.m_SkillLvCoef, value));
}

// A battler without a party counts as not being on the player's side.
bool IsPlayerSide(const Handle<CharacterHandler>& chara) {
    const Ref<BattlePartyData>& party = BattlerOf(chara).MyParty();
    return party && party->IsPlayerParty();
}

/// -1 outside a battle scene.
int TutorialSeq(const Handle<CharacterHandler>& chara) {
    const Handle<BattleSystem>& system = BattlerOf(chara).System();
    return system ? system->TutorialSequence() : -1;
}

eFluctuation FluctuationOf(float coef) {
    return coef > 1 ? eFluctuation::Up : coef < 1 ? eFluctuation::Down : eFluctuation::None;
}

/// After a hit took the HP to 0 or below: whether the battler comes back with a revival.
bool ResolveDeath(const Handle<CharacterHandler>& receiver, bool isSelfDamage, bool cannotKill) {
    // The caller has already lowered the HP. This either puts it back to 1, reports a revival, or
    // marks the battler as dying; the caller must hand the answer to RecordDeathOrRevival, which
    // completes the revival.
    CharacterBattleParam& param = ParamOf(receiver);
    const int seq = TutorialSeq(receiver);
    const bool isPlayer = IsPlayerSide(receiver);
    // During a tutorial the player's side is spared in each step, the enemy only in the two steps
    // named above.
    const bool tutorialSpares =
        (isPlayer && seq != -1) ||
        (!isPlayer && (seq == TUTORIAL_SEQ_TIPS_COMMAND || seq == TUTORIAL_SEQ_TIPS_UNIQUE_SKILL));
    // Self-damage never fells a battler of the player's side, and an enemy survives it only when
    // cannotKill is set. Returning false here keeps a revival from being reported for a battler
    // that was merely spared.
    if (tutorialSpares || (isSelfDamage && (cannotKill || isPlayer))) {
        param.SetHp(1);
        return false;
    }
    // Tested before the death mark, so a battler with a revival is not set to Dead_Ready. Its HP
    // stays as it is until RecordDeathOrRevival.
    if (param.IsExistRevive()) {
        return true;
    }
    if (param.GetHp() <= 0) {
        // The attack and self-damage loops skip Dead_Complete only, so a battler marked here can
        // still take the remaining hits of the same command.
        param.SetDeadDetail(BattleDefine::eDeadDetail::Dead_Ready);
    }
    return false;
}

void RecordDeathOrRevival(const Handle<CharacterHandler>& receiver, const Handle<CharacterHandler>& executor,
                          bool isRevived, BattleCommandSolveResult& result) {
    // Death is tested first and wins over a revival. A revived battler returns with 1 HP.
    if (ParamOf(receiver).IsDead()) {
        result.AddCharaDiedWithThisCommand_Safe(receiver, executor);
    } else if (isRevived) {
        ParamOf(receiver).SetHp(1);
        result.AddCharaRevivedWithThisCommand_Safe(receiver, executor);
    }
}

// The first option parameter is a percentage: 50 gives 0.5. With no list or an empty one the hit
// counts in full.
float RatioOf(const std::vector<float>* optionParams) {
    return optionParams && !optionParams->empty() ? (*optionParams)[0] * 0.01f : 1.0f;
}

// Works in two ways: a target that is already stunned is pushed back in the turn order, while any
// other target has its stun value raised. Call it after the hit has been applied to the HP, since
// the push-back is dropped for the dead.
void ApplyStun(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& receiver, int damage,
               float coef, int hit, float stuner, float ratio, float orderValue) {
    CharacterBattle& target = BattlerOf(receiver);
    if (target.IsStun()) {
        const Handle<BattleSystem>& system = BattlerOf(executor).System();
        // A stunned target gains no more stun value. Only a hit on its weakness has an effect, and
        // only when the executor's battle system has an order to change.
        if (hit == BattleDefine::HIT_WEAK && system && system->m_Order) {
            UpdateOrderOnStunWeakAttacked(*system->m_Order, receiver, orderValue, ratio);
        }
        return;
    }
    const CharacterParam& chara = *receiver->CharaParam();
    float u = 0;
    bool isFixed = false;
    if (stuner > 0) {
        // The avoidance roll is made once and kept on the target, so later hits reuse its outcome
        // while the judged flag stays set. Rolling per hit would give attacks with many hits more
        // chances to get through.
        if (!target.IsStunerJudged()) {
            target.SetIsStunerJudged(true);
            const float avoid = chara.StunerAvoid();
            // An avoidance of 0 or less skips the roll and applies outright. With 30, a roll of 45
            // applies and a roll of 20 does not.
            target.SetIsStunerApply(avoid <= 0 || Random::Range(0.0f, 100.0f) > avoid);
        }
        if (target.IsStunerApply()) {
            // This value ignores the damage dealt. A stuner of 50 with a StunerMag of 1 gives 0.5,
            // or 0.25 when the ratio is 0.5.
            u = ratio * (stuner * 0.01f * chara.StunerMag());
            isFixed = true;
        }
    }
    // Also reached when the target avoided the stuner, so the hit still builds stun from its
    // damage. 200 damage on 1000 maximum HP with an element coefficient of 1.5 and a StunCoef of 1
    // gives 0.3.
    if (!isFixed) {
        u = static_cast<float>(damage) / static_cast<float>(ParamOf(receiver).FixedMaxHp()) * (coef * chara.StunCoef());
    }
    u = u * ParamOf(executor).GetStunCoef();
    const int seq = TutorialSeq(receiver);
    // The tutorial adjustment comes after the executor's coefficient: the player's side takes half
    // the result, whereas the fixed 1.0 for an enemy overrides everything computed before.
    if (IsPlayerSide(receiver) && seq != -1) {
        u = u * 0.5f;
    } else if (!IsPlayerSide(receiver) && seq == TUTORIAL_SEQ_TIPS_UNIQUE_SKILL) {
        u = 1.0f;
    }
    // Immunity is tested last, so the stuner roll above is made and remembered for an immune
    // target too.
    if (!ParamOf(receiver).IsStateStunDisable()) {
        target.CalcStunValue(u);
    }
}

/// The power for this receiver and the special damage, by the attack's option.
std::pair<int, int> OptionPower(const Handle<CharacterHandler>& receiver, const SkillContentSet& set, int skillLv,
                                int option, int power) {
    const CharacterBattleParam& param = ParamOf(receiver);
    // The first option value, scaled by skill level like the normal power. The conditional options
    // use it in place of the power, not on top of it.
    const int optionPower = ScaledInt(skillLv, set, static_cast<float>(GetAttackOptionValue(set, 0)));
    const float value0 = static_cast<float>(GetAttackOptionValue(set, 0));
    switch (static_cast<Option>(option)) {
    case Option::Abnormal: return {param.IsEnableStateAbnormalAny() ? optionPower : power, 0};
    // The ratio options keep the normal power and add special damage that skill level does not
    // change. A value of 25 against 2000 maximum HP adds 500.
    case Option::MaxHpRatio: return {power, TruncToInt(value0 * 0.01f * static_cast<float>(param.FixedMaxHp()))};
    // Uses the HP left at this moment, so the caller must ask before it subtracts the hit, and an
    // earlier hit lowers the share of a later one.
    case Option::CurrentHpRatio: return {power, TruncToInt(value0 * 0.01f * static_cast<float>(param.GetHp()))};
    case Option::FixValue: return {power, GetAttackOptionValue(set, 0)};
    // The power depends on how many of the receiver's party are not Dead_Complete: three of them
    // read option value 2, a single one reads value 0. Members at Dead_Ready still count.
    case Option::DivideDamage: {
        int survivors = 0;
        for (const Handle<CharacterHandler>& member : BattlerOf(receiver).MyParty()->GetJoinMembers(false)) {
            survivors += ParamOf(member).GetDeadDetail() != BattleDefine::eDeadDetail::Dead_Complete ? 1 : 0;
        }
        return {ScaledInt(skillLv, set, static_cast<float>(GetAttackOptionValue(set, survivors - 1))), 0};
    }
    case Option::Stun: return {BattlerOf(receiver).IsStun() ? optionPower : power, 0};
    default:
        // Each option in this range stands for one abnormal state, found by subtracting the start
        // of the range: the start plus 2 tests the state numbered 2.
        if (option >= ATTACKOPTION_ABNORMAL && option < ToInt(Option::Abnormal_Num)) {
            const auto state = static_cast<eStateAbnormal>(option - ATTACKOPTION_ABNORMAL);
            return {param.IsEnableStateAbnormal(state) ? optionPower : power, 0};
        }
        return {power, 0};
    }
}

// A battler with no command in execution is treated as using a skill, so the coefficient lookups
// by type have a value to work with.
eCommandType ExecutingType(const Handle<CharacterHandler>& executor) {
    const Ref<BattleCommandData> command = BattlerOf(executor).ExecCommand();
    return command ? command->CommandType() : eCommandType::Skill;
}

} // namespace

// The executor's side of the sum is fixed once before the loop; each receiver then goes through
// element, critical, damage, drain, HP loss, death or revival, and stun, in that order. The return
// value stays empty unless a drain was tried, which lets the caller tell "no drain" from a list.
std::optional<std::vector<SkillActionEffectSet>>
SolveSkillContent_Attack(const Handle<CharacterHandler>& executor, bool isMasterSkill, bool isCard,
                         const std::vector<Handle<CharacterHandler>>& skillTargets, const SkillContentSet& contentSet,
                         int skillLv, const std::vector<float>* optionParams, float orderValue,
                         BattleCommandSolveResult& out_result) {
    // Argument layout: 0 power, 1 magical if not zero, 2 to 7 the six element flags, 8 stuner, 9
    // option. Shorter lists are accepted and the absent entries read as 0.
    const std::vector<float>& args = contentSet.m_Data.m_Args;
    const int option = args.size() >= 10 ? TruncToInt(args[9]) : 0;
    const float stuner = args.size() >= 9 ? args[8] : 0;
    const int power = ScaledInt(skillLv, contentSet, static_cast<float>(TruncToInt(ElementOrZero(args, 0))));
    const bool magical = TruncToInt(ElementOrZero(args, 1)) != 0;
    CharacterBattleParam& executorParam = ParamOf(executor);
    const bool executorIsPlayer = IsPlayerSide(executor);
    // A master skill keeps these neutral values: it takes no strength, chain, luck or next-hit
    // buff from the executor, and it cannot drain.
    int strength = 1;
    float chain = 1.0f;
    int luck = 1;
    bool forcedCritical = false;
    bool drainAllowed = false;
    std::array<bool, 6> flags{};
    for (int e = 0; e < 6; ++e) {
        flags[e] = ElementOrZero(args, 2 + e) != 0;
    }
    if (!isMasterSkill) {
        strength = magical ? executorParam.FixedMgc(executorIsPlayer) : executorParam.FixedAtk(executorIsPlayer);
        if (!isCard) {
            // The buff is a share added to the strength: 0.5 turns 200 into 300. Cards use the
            // plain strength.
            const float next = executorParam.GetNextBuffCoef(magical ? eNextBuff::Magic : eNextBuff::Attack);
            strength = TruncToInt((next + 1) * static_cast<float>(strength));
        }
        // An attack that names no element takes the executor's own. A master skill skips this and
        // goes on with no flag set.
        if (std::ranges::none_of(flags, std::identity())) {
            flags[ToInt(executor->CharaParam()->ElementType())] = true;
        }
        chain = isCard ? 1.0f : CalcTogetherAttackChainCoef(executor);
        luck = executorParam.FixedLuck(executorIsPlayer, false);
        forcedCritical = !isCard && executorParam.GetNextBuffCoef(eNextBuff::Critical) > 0;
        drainAllowed = !isCard;
    }
    const float ratio = RatioOf(optionParams);
    std::optional<std::vector<SkillActionEffectSet>> effects;
    for (const Handle<CharacterHandler>& receiver : skillTargets) {
        if (!receiver) {
            continue;
        }
        CharacterBattleParam& param = ParamOf(receiver);
        // Must be read before SetWasAttacked below, or the gauge gain at the end of the loop would
        // never see a first hit.
        const bool wasAttacked = param.WasAttacked();
        if (param.GetDeadDetail() == BattleDefine::eDeadDetail::Dead_Complete) {
            continue;
        }
        const bool targetSideIsPlayer =
            BattlerOf(executor).TgtParty() && BattlerOf(executor).TgtParty()->IsPlayerParty();
        int def = magical ? param.FixedMDef(targetSideIsPlayer) : param.FixedDef(targetSideIsPlayer);
        // Keeps the defence at 1 or more, whatever debuffs have done to it, before it enters the
        // damage formula.
        if (def < 2) {
            def = 1;
        }
        int hit = 0;
        // Also fills hit, which the weakness bonus, the critical roll, the hit record and the stun
        // all depend on, so it has to run before them.
        float coef = CalcElementCoef(flags, receiver->CharaParam()->ElementType(), param.GetFixedElementCoefs(), hit);
        if (hit == BattleDefine::HIT_WEAK) {
            // The bonus is added, not multiplied: 1.5 with a bonus of 0.25 becomes 1.75. The
            // raised coefficient also feeds the stun value and the up or down mark.
            coef += executorParam.GetFixedWeakElementBonus();
        }
        const bool guard = param.IsGuard();
        const int recvLuck = param.FixedLuck(IsPlayerSide(receiver), true);
        const bool critical =
            CalcCritical(luck, recvLuck, hit, forcedCritical, param.IsEnableStateAbnormal(eStateAbnormal::Bearish),
                         BattlerOf(receiver).IsStun());
        float critCoef = 1.0f;
        if (critical) {
            // The buff multiplies the table's coefficient before the limits apply: a coefficient
            // of 1.5 with a buff of 0.5 gives 2.25, then held between the table's minimum and
            // maximum.
            critCoef = std::clamp(Def(eBattleDefineDB::CriticalCoef) * (executorParam.GetCriticalDamageBuffValue() + 1),
                                  Def(eBattleDefineDB::CriticalCoefMin), Def(eBattleDefineDB::CriticalCoefMax));
        }
        const auto [p, special] = OptionPower(receiver, contentSet, skillLv, option, power);
        const int damage =
            CalcDamage(p, strength, chain, def, param.GetBarrierCutRatio(), coef, guard, critCoef, ratio, special);
        if (drainAllowed && executorParam.IsStateAbsorbAttack()) {
            // Each target's drain replaces the list: the last one's pop-up shows.
            effects.emplace();
            // The drain works from the computed damage, not from the HP the receiver had left, so
            // 300 damage on a target with 100 HP still counts as 300.
            DrainByAttackDamage(executor, executorParam.IsEnableStateAbnormal(eStateAbnormal::Unhappy), damage,
                                executorParam.GetAbsorbCoef(ExecutingType(executor)), *effects, out_result);
        }
        bool isRevived = false;
        // CalcHp takes a signed change, hence the minus, and its result decides whether the death
        // rules run at all.
        if (param.CalcHp(-damage, false, 0) <= 0) {
            isRevived = ResolveDeath(receiver, false, false);
        }
        param.SetWasAttacked(true);
        if (param.IsEnableStateAbnormal(eStateAbnormal::Sleep)) {
            param.SetWasAttackedOnSleeping(true);
        }
        out_result.AddCharaResult_Safe(receiver).AddDamageHitData(
            BattleCommandSolveResult::HitData(-damage, critical, hit, FluctuationOf(coef), isCard));
        RecordDeathOrRevival(receiver, executor, isRevived, out_result);
        out_result.AddCharaAttackedWithThisCommand(receiver, executor);
        ApplyStun(executor, receiver, damage, coef, hit, stuner, ratio, orderValue);
        // Only a battler still alive reacts. The gauge rises for the first hit after the attacked
        // flag was clear, so several hits in a row give it once.
        if (!param.IsDead()) {
            BattlerOf(receiver).OnPassiveTrigger_OnDamage();
            if (!wasAttacked && param.IsGaugeUpOnDamage()) {
                param.AddGaugeUpOnDamage();
            }
        }
    }
    // Spent after the loop so that each target gets the benefit of the buff. Cards and master
    // skills did not use these buffs and leave them in place.
    if (!isMasterSkill && !isCard) {
        executorParam.SetUsedNextBuffIfAvailable(magical ? eNextBuff::Magic : eNextBuff::Attack);
        executorParam.SetUsedNextBuffIfAvailable(eNextBuff::Critical);
    }
    return effects;
}

void SolveSkillContent_AttackSelf(const Handle<CharacterHandler>& executor, bool, bool isCard,
                                  const std::vector<Handle<CharacterHandler>>& skillTargets,
                                  const SkillContentSet& contentSet, int, const std::vector<float>*, float,
                                  BattleCommandSolveResult& out_result) {
    // Argument layout: 0 amount, 1 cannot kill, 2 damage reaction, 3 how the amount is read. Skill
    // level and option parameters are accepted but play no part here.
    const std::vector<float>& args = contentSet.m_Data.m_Args;
    const int a = TruncToInt(ElementOrZero(args, 0));
    const bool reaction = ElementOrZero(args, 2) > 0;
    const int mode = TruncToInt(ElementOrZero(args, 3));
    for (const Handle<CharacterHandler>& target : skillTargets) {
        if (!target) {
            continue;
        }
        CharacterBattleParam& param = ParamOf(target);
        if (param.GetDeadDetail() == BattleDefine::eDeadDetail::Dead_Complete) {
            continue;
        }
        const bool cannotKill = ElementOrZero(args, 1) > 0 || IsPlayerSide(target);
        int d = 0;
        // Mode 0 takes a percentage of maximum HP, mode 1 of current HP, mode 2 the plain amount.
        // With an amount of 25 and 800 maximum HP, mode 0 gives 200. Any other mode leaves the
        // damage at 0 before CalcSelfDamage.
        if (mode == 0) {
            d = TruncToInt(static_cast<float>(a) * 0.01f * static_cast<float>(param.FixedMaxHp()));
        } else if (mode == 1) {
            d = TruncToInt(static_cast<float>(a) * 0.01f * static_cast<float>(param.GetHp()));
        } else if (mode == 2) {
            d = a;
        }
        const int loss = CalcSelfDamage(d, 1.0f);
        bool isRevived = false;
        if (param.CalcHp(-loss, false, 0) <= 0) {
            isRevived = ResolveDeath(target, true, cannotKill);
        }
        BattleCommandSolveResult::CharaResult& record = out_result.AddCharaResult_Safe(target);
        BattleCommandSolveResult::HitData hit(-loss, false, 0, eFluctuation::None, isCard);
        hit.m_isNeedDamageReaction = reaction;
        record.AddDamageHitData(hit);
        record.SetIsSpecialReasonFlg(eSpecialReason::RecoveryValueIsZeroBecauseUnhappy, false);
        RecordDeathOrRevival(target, executor, isRevived, out_result);
    }
}

std::vector<SkillActionEffectSet> SolveSkillContent_Recover(const Handle<CharacterHandler>& executor,
                                                            bool isMasterSkill, bool isCard,
                                                            const std::vector<Handle<CharacterHandler>>& skillTargets,
                                                            const SkillContentSet& contentSet, int skillLv,
                                                            BattleCommandSolveResult& out_result) {
    const float raw = ElementOrZero(contentSet.m_Data.m_Args, 0);
    const int power = ScaledInt(skillLv, contentSet, static_cast<float>(TruncToInt(raw)));
    const float chain = isMasterSkill || isCard ? 1.0f : CalcTogetherAttackChainCoef(executor);
    std::vector<SkillActionEffectSet> effects;
    for (const Handle<CharacterHandler>& target : skillTargets) {
        // Recovery does not bring back the dead: they get neither HP nor a record nor an effect.
        if (!target || ParamOf(target).IsDead()) {
            continue;
        }
        float coef = 1;
        bool unhappy = false;
        // Changes the receiver's HP itself and fills coef and unhappy, so the record below must be
        // built after it.
        const int amount = _SolveRecover(executor, target, isMasterSkill, false, isCard, power, chain, coef, unhappy);
        BattleCommandSolveResult::CharaResult& record = out_result.AddCharaResult_Safe(target);
        record.AddRecoverHitData(BattleCommandSolveResult::HitData(amount, false, 0, FluctuationOf(coef), isCard));
        record.SetIsSpecialReasonFlg(eSpecialReason::RecoveryValueIsZeroBecauseUnhappy, unhappy);
        if (amount > 0) {
            record.SetAutoFacialID(BattleDefine::FACIAL_ID_PLUSEVENT);
        }
        // The effect is given the power as written in the skill data, before level scaling, and
        // not the amount healed.
        effects.emplace_back(target).SetupTo_Recover(TruncToInt(raw));
    }
    return effects;
}

// Shared by recovery skills and regeneration. It applies the HP change and returns the calculated
// amount, which may be more than the HP gained, because the result of CalcHp is not looked at.
int _SolveRecover(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& receiver,
                  bool isMasterSkill, bool isRegene, bool isCard, int power, float togetherAttackChainCoef,
                  float& out_elementCoef, bool& out_recoveryValueIsZeroBecauseUnhappy) {
    CharacterBattleParam& executorParam = ParamOf(executor);
    int magic = 1;
    out_elementCoef = 1.0f;
    if (!isMasterSkill) {
        magic = executorParam.FixedMgc(IsPlayerSide(executor));
        // The bonus needs executor and receiver to share an element. A master skill gets neither
        // this nor the executor's magic.
        if (executor->CharaParam()->ElementType() == receiver->CharaParam()->ElementType()) {
            out_elementCoef = Def(eBattleDefineDB::RecoverBonusSameElement);
        }
    }
    CharacterBattleParam& param = ParamOf(receiver);
    out_recoveryValueIsZeroBecauseUnhappy = param.IsEnableStateAbnormal(eStateAbnormal::Unhappy);
    const int amount = CalcRecover(power, magic, out_elementCoef, param.FixedMaxHp(), togetherAttackChainCoef,
                                   out_recoveryValueIsZeroBecauseUnhappy);
    // The type only selects the limit for healing above the maximum. Regeneration and master
    // skills share the limit of cards, since no command of the executor describes them.
    const eCommandType type = isRegene || isCard || isMasterSkill ? eCommandType::Card : ExecutingType(executor);
    param.CalcHp(amount, executorParam.IsStateOverRecover(), executorParam.GetOverRecoverLimitRatio(type));
    return amount;
}

void DrainByAttackDamage(const Handle<CharacterHandler>& executor, bool isCannotRecover, int damage, float divRatio,
                         std::vector<SkillActionEffectSet>& effectSets, BattleCommandSolveResult& out_result) {
    // Without a drain ratio nothing is recorded, so no empty pop-up appears.
    if (divRatio == 0) {
        return;
    }
    // The ratio is a percentage: 200 damage at 50 returns 100 HP. When recovery is blocked the
    // amount is 0, yet the record and effect are still made so the reason can be shown.
    const int amount = isCannotRecover ? 0 : TruncToInt(static_cast<float>(damage) * divRatio * 0.01f);
    ParamOf(executor).CalcHp(amount, false, 0);
    BattleCommandSolveResult::CharaResult& record = out_result.AddCharaResult_Safe(executor);
    record.AddRecoverHitData(BattleCommandSolveResult::HitData(amount, false, 0, eFluctuation::None));
    record.SetIsSpecialReasonFlg(eSpecialReason::RecoveryValueIsZeroBecauseUnhappy, isCannotRecover);
    effectSets.emplace_back(executor).SetupTo_DrainRecover();
}

int SolvePoison(const Handle<CharacterHandler>& target) {
    CharacterBattleParam& param = ParamOf(target);
    int d = TruncToInt(Def(eBattleDefineDB::StateAbnormalPoison_DamageRatio) * static_cast<float>(param.FixedMaxHp()) *
                       0.01f);
    // Poison never kills: with 30 HP left, 50 damage is cut to 29. That is why the death rules are
    // not called here.
    if (d >= param.GetHp()) {
        d = param.GetHp() - 1;
    }
    param.CalcHp(-d, false, 0);
    return -d;
}

int SolveRegene(const Handle<CharacterHandler>& target, bool& out_recoveryValueIsZeroBecauseUnhappy) {
    out_recoveryValueIsZeroBecauseUnhappy = false;
    CharacterBattleParam& param = ParamOf(target);
    if (!param.GetRegene().IsEnable()) {
        return 0;
    }
    const CharacterBattle& battler = BattlerOf(target);
    const std::string& name = param.GetRegene().OwnerName;
    // The regeneration stores its giver by name, so the giver is looked up each turn, first in the
    // target's own party and then in the opposing one. If neither has it, nothing is healed.
    Handle<CharacterHandler> healer = battler.MyParty() ? battler.MyParty()->FindMemberByName(name) : nullptr;
    if (!healer && battler.TgtParty()) {
        healer = battler.TgtParty()->FindMemberByName(name);
    }
    if (!healer) {
        return 0;
    }
    float coef = 1;
    // The healer's present magic and element count, not those at the time of casting. The chain
    // coefficient is 1 because no joint attack is involved.
    return _SolveRecover(healer, target, false, true, false, param.GetRegene().Pow, 1.0f, coef,
                         out_recoveryValueIsZeroBecauseUnhappy);
}

bool SolveParalysisCancel(const Handle<CharacterHandler>& target) {
    if (!ParamOf(target).IsEnableStateAbnormal(eStateAbnormal::Paralysis)) {
        return false;
    }
    const float p = Def(eBattleDefineDB::StateAbnormalParalysis_CancelProbability);
    // The chance is a percentage: with 25, a roll of 20 cancels the action. The test for p above 0
    // is needed because a roll of exactly 0 would otherwise pass at a chance of 0.
    return p > 0 && Random::Range(0.0f, 100.0f) <= p;
}

} // namespace BattleCommandParser
