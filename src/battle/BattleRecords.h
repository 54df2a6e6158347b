#pragma once

#include "battle/BattleEnums.h"
#include "platform/core/Reflection.h"

class EffectHandler;
class Node;

// What a battler's timed effects are made of. All but AttachEffect are part of a saved battle. Every DecreaseTurn is
// called at the end of every battler's turn, with `isMyTurn` set for the battler whose turn it was.
namespace BattleDefine {

/// A speed buff is a factor on the turn order value, so below 1 is faster. Any other is added.
struct BuffData {
    RECORD(BuffData);

    BuffData() = default;
    BuffData(eSkillTurnConsume turnConsume, int turn, float value) : Type(turnConsume), Turn(turn), Val(value) {}

    void Reset();
    bool IsBuff(eStatus st) const;
    bool IsDebuff(eStatus st) const;

    eSkillTurnConsume Type{};
    int Turn = 0;
    float Val = 0;
};

/// The buffs and debuffs of one kind, in the order they came. They never merge.
struct BuffStack {
    RECORD(BuffStack);

    void Add(const BuffData& buff) { Stack.push_back(buff); }
    void Clear() { Stack.clear(); }
    void RemoveAt(int index);
    bool IsEnable() const { return !Stack.empty(); }
    /// The sum of the running entries, or for speed their combined factor. 0 for an empty stack in both cases.
    float GetValue(bool isSpd) const;
    bool IsExistUp(bool isSpd) const;
    bool IsExistDown(bool isSpd) const;
    void DecreaseTurn(bool isMyTurn);
    int GetStackNum() const;
    BuffData& GetStackAt(int index) { return Stack.at(index); }

    std::vector<BuffData> Stack;
};

struct StateAbnormal {
    RECORD(StateAbnormal);

    StateAbnormal() = default;
    StateAbnormal(bool isRegist, int turn) : IsRegist(isRegist), Turn(turn) {}

    void Reset() { Turn = 0; }
    bool IsEnable() const { return Turn > 0; }
    /// Runs down on anyone's turn.
    void DecreaseTurn(bool isMyTurn);

    /// The battler is immune.
    bool IsRegist = false;
    int Turn = 0;
};

/// A buff that the battler's next attack uses up.
struct NextBuff {
    RECORD(NextBuff);

    enum class eStep { None = -1, Ready, Used };

    void Reset();
    void SetUsedIfAvailable();
    void ResetIfUsed();
    float GetCoef() const;

    eStep Step = eStep::Ready;
    float Val = 0;
};

struct RegeneData {
    RECORD(RegeneData);

    RegeneData() = default;
    RegeneData(std::string ownerName, int turn, int power) : OwnerName(std::move(ownerName)), Turn(turn), Pow(power) {}

    void Reset() { *this = {}; }
    bool IsEnable() const { return Turn > 0; }
    /// Runs down on its holder's turns only.
    void DecreaseTurn(bool isMyTurn);

    /// The node name of the battler that granted it.
    std::string OwnerName;
    int Turn = 0;
    int Pow = 0;
};

struct ReviveData {
    RECORD(ReviveData);

    ReviveData() = default;
    ReviveData(eReviveRecoverType type, float recover) : Type(type), Recover(recover) {}

    int CalcRecoverValue(int maxHp) const;

    eReviveRecoverType Type{};
    float Recover = 0;
};

/// A status change that the battler casts when it is attacked.
struct CounterStatusChangeData {
    RECORD(CounterStatusChangeData);

    CounterStatusChangeData() = default;
    CounterStatusChangeData(eSkillTargetType target, std::vector<float> param)
        : IsAvailable(true), Target(target), Param(std::move(param)) {}

    void Reset() { *this = {}; }

    bool IsAvailable = false;
    eSkillTargetType Target{};
    /// The arguments of a StatusChange content.
    std::vector<float> Param;
};

struct TurnChecker {
    RECORD(TurnChecker);

    TurnChecker() = default;
    TurnChecker(eSkillTurnConsume turnConsume, int turn) : Type(turnConsume), Turn(turn) {}

    void Init(eSkillTurnConsume turnConsume, int turn) { *this = {turnConsume, turn}; }
    void Reset() { Turn = 0; }
    bool IsEnable() const { return Turn > 0; }
    void DecreaseTurn(bool isMyTurn);

    eSkillTurnConsume Type{};
    int Turn = 0;
};

/// Adds `value` to the together gauge when its holder is first hit in a turn.
struct GaugeUpOnDamage {
    RECORD(GaugeUpOnDamage);

    GaugeUpOnDamage() = default;
    GaugeUpOnDamage(eSkillTurnConsume turnConsume, int turn, float v) : turnCh(turnConsume, turn), value(v) {}

    void Init(eSkillTurnConsume turnConsume, int turn, float v) { *this = {turnConsume, turn, v}; }
    void Reset();
    bool IsEnable() const { return turnCh.IsEnable(); }
    void DecreaseTurn(bool isMyTurn) { turnCh.DecreaseTurn(isMyTurn); }

    TurnChecker turnCh;
    float value = 0;
};

/// An effect that stays on a node of an enemy's model.
struct AttachEffect {
    /// Hands the effect back to the effect manager's cache.
    void Destroy();

    std::string EffectID;
    Handle<EffectHandler> EffectHndl;
    Handle<Node> AttachTo;
    Vector3 Offset;
};

} // namespace BattleDefine
