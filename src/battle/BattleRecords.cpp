/*
 * Implements how timed battle effects are read, run down and cleared. Most of it turns on two
 * rules: speed values are factors around 1 while others are amounts around 0, and an effect of
 * type Self loses turns only on its holder's own turn. The FIELDS lists name the members that
 * reflection handles.
 */
#include "battle/BattleRecords.h"

#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "system/GameSystem.h"

namespace BattleDefine {

FIELDS(BuffData, Type, Turn, Val);
FIELDS(BuffStack, Stack);
FIELDS(StateAbnormal, IsRegist, Turn);
FIELDS(NextBuff, Step, Val);
FIELDS(RegeneData, OwnerName, Turn, Pow);
FIELDS(ReviveData, Type, Recover);
FIELDS(CounterStatusChangeData, IsAvailable, Target, Param);
FIELDS(TurnChecker, Type, Turn);
FIELDS(GaugeUpOnDamage, turnCh, value);

namespace {

// For speed, 0.8 is a rise and 1.2 a fall; exactly 1, or 0 for other statuses, is neither.
bool IsUp(float value, bool isSpd) {
    return isSpd ? value < 1 : value > 0;
}

bool IsDown(float value, bool isSpd) {
    return isSpd ? value > 1 : value < 0;
}

bool RunsDown(eSkillTurnConsume type, bool isMyTurn) {
    return type != eSkillTurnConsume::Self || isMyTurn;
}

} // namespace

void BuffData::Reset() {
    Turn = 0;
    Val = 0;
}

bool BuffData::IsBuff(eStatus st) const {
    return IsUp(Val, st == eStatus::Spd);
}

bool BuffData::IsDebuff(eStatus st) const {
    return IsDown(Val, st == eStatus::Spd);
}

void BuffStack::RemoveAt(int index) {
    if (HasIndex(Stack, index)) {
        Stack.erase(Stack.begin() + index);
    }
}

// Speed entries add up their distances from 1: 0.75 and 0.5 give 0.25 + 0.5, so the result is 1 -
// 0.75 = 0.25, not the product.
float BuffStack::GetValue(bool isSpd) const {
    float sum = 0;
    for (const BuffData& buff : Stack) {
        if (buff.Turn > 0) {
            sum += isSpd ? 1 - buff.Val : buff.Val;
        }
    }
    return isSpd && IsEnable() ? 1 - sum : sum;
}

bool BuffStack::IsExistUp(bool isSpd) const {
    return std::ranges::any_of(Stack, [&](const BuffData& buff) { return buff.Turn > 0 && IsUp(buff.Val, isSpd); });
}

bool BuffStack::IsExistDown(bool isSpd) const {
    return std::ranges::any_of(Stack, [&](const BuffData& buff) { return buff.Turn > 0 && IsDown(buff.Val, isSpd); });
}

void BuffStack::DecreaseTurn(bool isMyTurn) {
    // Runs from the back because RemoveAt shifts the later entries down.
    for (int i = GetStackNum() - 1; i >= 0; --i) {
        if (RunsDown(Stack[i].Type, isMyTurn) && --Stack[i].Turn < 1) {
            RemoveAt(i);
        }
    }
}

int BuffStack::GetStackNum() const {
    return Count(Stack);
}

void StateAbnormal::DecreaseTurn(bool) {
    if (Turn > 0) {
        --Turn;
    }
}

void NextBuff::Reset() {
    Step = eStep::None;
    Val = 0;
}

void NextBuff::SetUsedIfAvailable() {
    if (Step == eStep::Ready) {
        Step = eStep::Used;
    }
}

void NextBuff::ResetIfUsed() {
    if (Step == eStep::Used) {
        Reset();
    }
}

// Still counts once Used, so the value holds through the attack until ResetIfUsed clears it.
float NextBuff::GetCoef() const {
    return Step == eStep::Ready || Step == eStep::Used ? Val : 0;
}

void RegeneData::DecreaseTurn(bool isMyTurn) {
    if (isMyTurn && --Turn < 1) {
        Reset();
    }
}

// A Ratio of 25 with 1550 maximum HP gives 387.5, cut to 387.
int ReviveData::CalcRecoverValue(int maxHp) const {
    return TruncToInt(Type == eReviveRecoverType::Direct ? Recover : Recover * static_cast<float>(maxHp) * 0.01f);
}

void TurnChecker::DecreaseTurn(bool isMyTurn) {
    if (RunsDown(Type, isMyTurn)) {
        Turn = std::max(Turn - 1, 0);
    }
}

void GaugeUpOnDamage::Reset() {
    turnCh.Reset();
    value = 0;
}

} // namespace BattleDefine

void BattleDefine::AttachEffect::Destroy() {
    if (EffectHndl)
        GameSystem::Inst()->EffectMng()->DestroyToCache(EffectHndl);
    // Cleared so that a second call does not hand back the same effect.
    EffectHndl = nullptr;
    AttachTo = nullptr;
}
