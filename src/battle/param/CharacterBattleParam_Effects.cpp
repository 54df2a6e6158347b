/*
 * Holds the temporary effects a battler carries through a battle, such as buffs, resists, abnormal
 * states, barrier, revives and regeneration. The setters store an effect with its remaining turns
 * or uses, and the getters read it when a calculation asks. TurnEndProcess is the clock: it counts
 * the timed effects down and then clears the attacked flags, which decide on the way whether sleep
 * breaks and the barrier wears. ResetOnDeathOrRetry drops the effects at once, without waiting for
 * that clock.
 */
#include "battle/BattleSystem.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "character/runtime/CharacterHandler.h"

using namespace BattleDefine;

namespace {

/// The value that refusals and protections store: only whether it is above 0 counts.
constexpr float SWITCHED_ON = 1;

} // namespace

void CharacterBattleParam::SetStatusBuff(eStatus st, eSkillTurnConsume turnConsume, int turn, float value) {
    // One turn more than asked is stored, because the countdown in TurnEndProcess can also run at
    // the end of the very turn that gives the buff: 3 is stored as 4, and 3 are left after that
    // first count. The other setters that add 1 follow the same rule.
    GetStatusBuff(st).Add({turnConsume, turn + 1, value});
}

void CharacterBattleParam::ResetStatusBuff(eStatus st, bool isBuff) {
    BuffStack& stack = GetStatusBuff(st);
    // Goes from the last entry down, since a removal shifts the later entries and an upward loop
    // would step over the one that moved into the gap.
    for (int i = stack.GetStackNum() - 1; i >= 0; --i) {
        const BuffData& entry = stack.GetStackAt(i);
        // The status goes along because the value alone does not decide: for speed a factor at or
        // below 1 is a buff, for the rest a value above 0.
        if (isBuff ? entry.IsBuff(st) : entry.IsDebuff(st)) {
            stack.RemoveAt(i);
        }
    }
}

void CharacterBattleParam::ResetStatusBuffAll() {
    for (BuffStack& stack : StsBuffs) {
        stack.Clear();
    }
}

void CharacterBattleParam::DecreaseTurnStatusBuffAll(bool isMyTurn) {
    for (BuffStack& stack : StsBuffs) {
        stack.DecreaseTurn(isMyTurn);
    }
}

void CharacterBattleParam::SetElementResist(eElementType e, eSkillTurnConsume turnConsume, int turn, float value) {
    GetElementResist(e).Add({turnConsume, turn + 1, value});
}

void CharacterBattleParam::ResetElementResistAll() {
    for (BuffStack& stack : ElemResists) {
        stack.Clear();
    }
}

void CharacterBattleParam::DecreaseTurnElementResistAll(bool isMyTurn) {
    for (BuffStack& stack : ElemResists) {
        stack.DecreaseTurn(isMyTurn);
    }
}

void CharacterBattleParam::SetStsBuffDisableBuff(eSkillTurnConsume turnConsume, int turn, bool isBuff) {
    GetStsBuffDisableBuff(isBuff).Add({turnConsume, turn + 1, SWITCHED_ON});
}

bool CharacterBattleParam::IsEnableStsBuffDisableBuff(bool isBuff) const {
    return (isBuff ? StsBuffDisableBuff : StsDebuffDisableBuff).GetValue(false) > 0;
}

void CharacterBattleParam::SetStateAbnormalDisableBuff(eSkillTurnConsume turnConsume, int turn) {
    AbnmlDisableBuff.Add({turnConsume, turn + 1, SWITCHED_ON});
}

bool CharacterBattleParam::IsStateAbnormalDisableBuff() const {
    return AbnmlDisableBuff.GetValue(false) > 0;
}

bool CharacterBattleParam::IsPassiveStateAbnormalDisable() const {
    return Passive_AbnmlDisable && Passive_AbnmlDisable->IsAvailable;
}

void CharacterBattleParam::SetStateAbnormalAddProbabilityBuff(eSkillTurnConsume turnConsume, int turn, float value) {
    AbnmlAddProbBuff.Add({turnConsume, turn + 1, value});
}

void CharacterBattleParam::SetStateAbnormal(eStateAbnormal s, int turn) {
    StateAbnormal& state = GetStateAbnormal(s);
    // Overwrites the remaining turns instead of adding to them: 2 is stored as 3, even if 5 were
    // left. With IsRegist set, 0 is stored whatever was asked.
    state.Turn = state.IsRegist ? 0 : turn + 1;
}

bool CharacterBattleParam::IsEnableStateAbnormalAny() const {
    return std::ranges::any_of(Abnmls, &StateAbnormal::IsEnable);
}

bool CharacterBattleParam::IsEnableStateAbnormalCannotAct() const {
    return IsEnableStateAbnormal(eStateAbnormal::Confusion) || IsEnableStateAbnormal(eStateAbnormal::Sleep) ||
           IsEnableStateAbnormal(eStateAbnormal::Paralysis);
}

std::array<bool, CharacterBattleParam::ABNORMAL_NUM> CharacterBattleParam::GetStateAbnormalFlags() const {
    std::array<bool, ABNORMAL_NUM> flags{};
    for (int i = 0; i < ABNORMAL_NUM; ++i) {
        flags[i] = Abnmls.at(i).IsEnable();
    }
    return flags;
}

void CharacterBattleParam::ResetStateAbnormal(eStateAbnormal s) {
    // Must be read before Reset clears the state. Recovery is logged only when this call ends the
    // last state: with poison and sleep on, curing sleep logs nothing, and curing poison
    // afterwards does.
    const bool wasOn = IsEnableStateAbnormal(s);
    GetStateAbnormal(s).Reset();
    if (wasOn && !IsEnableStateAbnormalAny()) {
        recoveried = recoveried | eRecoveredLog::AbnormalRecovery;
    }
}

void CharacterBattleParam::ResetStateAbnormalAll() {
    // Resets each state directly and not through ResetStateAbnormal, so no recovery is logged.
    for (StateAbnormal& state : Abnmls) {
        state.Reset();
    }
}

void CharacterBattleParam::DecreaseTurnStateAbnormalAll(bool isMyTurn) {
    for (StateAbnormal& state : Abnmls) {
        state.DecreaseTurn(isMyTurn);
    }
}

bool CharacterBattleParam::CanPossibleCancelSleep() const {
    return m_WasAttackedOnSleeping && IsEnableStateAbnormal(eStateAbnormal::Sleep);
}

void CharacterBattleParam::SetNextBuff(eNextBuff b, float value) {
    NextBuff& buff = GetNextBuff(b);
    // A second call arms the buff again and replaces its value, so next buffs of one kind do not
    // stack.
    buff.Step = NextBuff::eStep::Ready;
    buff.Val = value;
}

void CharacterBattleParam::ResetNextBuffAll() {
    for (NextBuff& buff : NextBuffs) {
        buff.Reset();
    }
}

void CharacterBattleParam::ResetNextBuffIfUsed() {
    for (NextBuff& buff : NextBuffs) {
        buff.ResetIfUsed();
    }
}

void CharacterBattleParam::SetWeakElementBonusBuff(eSkillTurnConsume turnConsume, int turn, float value) {
    WeakElemBonusBuff.Add({turnConsume, turn + 1, value});
}

void CharacterBattleParam::SetCriticalDamageBuff(eSkillTurnConsume turnConsume, int turn, float value) {
    CriticalDamageBuff.Add({turnConsume, turn + 1, value});
}

void CharacterBattleParam::SetHateChange(eSkillTurnConsume turnConsume, int turn, float value) {
    HateChange.Add({turnConsume, turn + 1, value});
}

void CharacterBattleParam::SetRegene(std::string ownerName, int turn, int power) {
    // Replaces a running regeneration. The turns are kept as given, without the extra one that the
    // buff setters add.
    Regene = {std::move(ownerName), turn, power};
}

void CharacterBattleParam::AddRevive(eReviveRecoverType type, float recover) {
    Revives.emplace_back(type, recover);
}

bool CharacterBattleParam::IsExistRevive() const {
    // Used revives stay in the list, and RevivedCount is the index of the next one: with two added
    // and one used, Revives[1] is next, and at 2 nothing is left.
    return RevivedCount < Count(Revives);
}

// Points into the vector, so do not keep it across AddRevive, which may move the elements.
const ReviveData* CharacterBattleParam::GetRevive() const {
    return IsExistRevive() ? &Revives[RevivedCount] : nullptr;
}

int CharacterBattleParam::ApplyRevive() {
    const ReviveData* revive = GetRevive();
    if (!revive) {
        return 0;
    }
    ++RevivedCount;
    // Unhappy brings the recovery down to 0, yet the revive is already spent by the count above.
    // The pointer still names the spent entry, as counting up does not touch the list.
    const int amount = IsEnableStateAbnormal(eStateAbnormal::Unhappy) ? 0 : revive->CalcRecoverValue(m_FixedBaseHp);
    CalcHp(amount, false, 0);
    return amount;
}

void CharacterBattleParam::SetBarrier(float cutRatio, int count) {
    Barrier = cutRatio;
    BarrierCount = count;
}

void CharacterBattleParam::DecreaseBarrier() {
    // Counts first and tests afterwards: a count of 2 survives one call as 1 and is reset by the
    // next.
    if (--BarrierCount < 1) {
        ResetBarrier();
    }
}

void CharacterBattleParam::SetLoadFactorReduceRate(eSkillTurnConsume turnConsume, float reduceRatio, int turn) {
    LoadFactorReduceRate = reduceRatio;
    LoadFactorTurnConsume = turnConsume;
    LoadFactorReduceCount = turn;
}

void CharacterBattleParam::DecreaseLoadFactorReduce(bool isMyTurn) {
    // A Self reduction counts only the battler's own turns; any other kind counts at every call.
    if (!isMyTurn && LoadFactorTurnConsume == eSkillTurnConsume::Self) {
        return;
    }
    // With no reduction running, 0 becomes -1 and the reset puts it back to 0, so repeated turn
    // ends do not let it drift.
    if (--LoadFactorReduceCount < 1) {
        ResetLoadFactorReduce();
    }
}

void CharacterBattleParam::ResetLoadFactorReduce() {
    LoadFactorReduceRate = 0;
    LoadFactorReduceCount = 0;
}

void CharacterBattleParam::SetGaugeUpOnDamage(eSkillTurnConsume turnConsume, int turn, float value) {
    // There is one slot and no stack here, so a new effect takes the place of the old one.
    GaugeUpOnDamage.Init(turnConsume, turn + 1, value);
}

float CharacterBattleParam::GetGaugeUpOnDamageValue() const {
    return GaugeUpOnDamage.IsEnable() ? GaugeUpOnDamage.value : 0;
}

void CharacterBattleParam::AddGaugeUpOnDamage() {
    const Handle<CharacterBattle>& battler = m_Owner->CharaBattle();
    if (battler && battler->System()) {
        battler->System()->CalcTogetherAttackGauge(GetGaugeUpOnDamageValue());
    }
}

void CharacterBattleParam::SetCounterStatusChangeParam(eSkillTargetType target, std::vector<float> param) {
    CounterStatusChangeParam = MakeRef<CounterStatusChangeData>(target, std::move(param));
}

bool CharacterBattleParam::IsStateCounterStatusChange() const {
    return CounterStatusChangeParam && CounterStatusChangeParam->IsAvailable;
}

eSkillTargetType CharacterBattleParam::GetCounterStatusChangeTarget() const {
    return CounterStatusChangeParam ? CounterStatusChangeParam->Target : eSkillTargetType::Self;
}

// Null when there is no data. IsAvailable is not looked at, so that question belongs to
// IsStateCounterStatusChange.
const std::vector<float>* CharacterBattleParam::GetCounterStatusChangeParam() const {
    return CounterStatusChangeParam ? &CounterStatusChangeParam->Param : nullptr;
}

void CharacterBattleParam::ResetCounterStatusChangeParam() {
    if (CounterStatusChangeParam) {
        CounterStatusChangeParam->Reset();
        CounterStatusChangeParam = nullptr;
    }
}

bool CharacterBattleParam::TurnEndProcess(bool isMyTurn) {
    UpdateDeadDetailIfReady();
    // A fallen battler leaves here with its counters and attacked flags as they were;
    // ResetOnDeathOrRetry is what clears them.
    if (IsDead()) {
        return false;
    }
    DecreaseTurnElementResistAll(isMyTurn);
    DecreaseTurnStatusBuffAll(isMyTurn);
    DecreaseTurnStateAbnormalAll(isMyTurn);
    AbnmlDisableBuff.DecreaseTurn(isMyTurn);
    StsBuffDisableBuff.DecreaseTurn(isMyTurn);
    StsDebuffDisableBuff.DecreaseTurn(isMyTurn);
    AbnmlAddProbBuff.DecreaseTurn(isMyTurn);
    // Has to come before the flags are cleared below, because the test reads
    // m_WasAttackedOnSleeping.
    if (CanPossibleCancelSleep()) {
        ResetStateAbnormal(eStateAbnormal::Sleep);
    }
    // The flag only says that a hit landed, so three hits in a turn cost the barrier one count
    // here, the same as one hit.
    if (m_WasAttacked) {
        DecreaseBarrier();
    }
    GaugeUpOnDamage.DecreaseTurn(isMyTurn);
    ResetNextBuffIfUsed();
    WeakElemBonusBuff.DecreaseTurn(isMyTurn);
    CriticalDamageBuff.DecreaseTurn(isMyTurn);
    HateChange.DecreaseTurn(isMyTurn);
    Regene.DecreaseTurn(isMyTurn);
    DecreaseLoadFactorReduce(isMyTurn);
    m_WasAttacked = false;
    m_WasAttackedOnSleeping = false;
    return true;
}

// Each kind of effect is listed by hand: a new timed effect needs its line here as well as in
// TurnEndProcess, or it would outlive a death or retry.
void CharacterBattleParam::ResetOnDeathOrRetry() {
    ResetElementResistAll();
    ResetStatusBuffAll();
    ResetStsBuffDisableBuff(true);
    ResetStsBuffDisableBuff(false);
    ResetNextBuffAll();
    ResetStateAbnormalAll();
    ResetStateAbnormalDisableBuff();
    ResetStateAbnormalAddProbabilityBuff();
    ResetWeakElementBonusBuff();
    ResetCriticalDamageBuff();
    ResetHateChange();
    ResetRegene();
    ResetRevive();
    ResetBarrier();
    ResetLoadFactorReduce();
    ResetGaugeUpOnDamage();
    GuardOff();
    MemberChangeRecastZero();
    m_WasAttacked = false;
    m_WasAttackedOnSleeping = false;
}
