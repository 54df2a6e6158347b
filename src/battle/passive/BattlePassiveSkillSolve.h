#pragma once

// One content of a passive skill, which fires on its trigger. Members: BattlePassiveSkillSolve and one solver for
// each kind, BattlePassiveSkillSolve_ plus the kind: _StatusChange, _HateChange, _AbnormalDisable, _StunDisable,
// _StunCoef, _MireloJumpGaugeChange, _MireloJumpGaugeCoef, _CriticalDamageChange, _SkillChange, _OverRecover,
// _AbsorbAttack, _Revive, _CardTurnChange, _StatusRatioByHP, _CounterStatusChange, _AbnormalAdditionalProbability,
// _ElementResist, _TurnIncrease.

#include "battle/BattleEnums.h"
#include "platform/core/Reflection.h"

class CharacterBattleParam;
class CharacterHandler;

/// What a saved battle keeps of a solver.
struct BattlePassiveSkillSolveSerializeField {
    RECORD(BattlePassiveSkillSolveSerializeField);

    /// Fired, and waiting for its release at a turn end.
    bool Suppress = false;
};

class BattlePassiveSkillSolve {
public:
    BattlePassiveSkillSolve(Handle<CharacterHandler> owner, ePassiveSkillTrigger trigger, std::vector<double> args);
    virtual ~BattlePassiveSkillSolve() = default;

    virtual ePassiveSkillContentType PassiveSkillContentType() const = 0;
    /// A solver that fires at the start never lets go.
    virtual bool CanResetSuppress() const { return m_Trigger != ePassiveSkillTrigger::OnStart; }

    const Handle<CharacterHandler>& Owner() const { return m_Owner; }
    ePassiveSkillTrigger Trigger() const { return m_Trigger; }
    /// 0 for an argument that the row lacks.
    double ArgsAt(int index) const;
    static bool ParseArgsAt(const std::vector<double>& args, int index, double& out);
    void ResetSuppress();
    /// Fires when the trigger is its own and it is not suppressed; true when it fired.
    bool Solve(ePassiveSkillTrigger trigger);

    /// Shared with the saved battle, which keeps it.
    Ref<BattlePassiveSkillSolveSerializeField> Serialize = MakeRef<BattlePassiveSkillSolveSerializeField>();

protected:
    virtual void SolveContent() = 0;
    /// The owner's battle numbers; empty outside a battle.
    CharacterBattleParam* OwnerParam() const;
    float FloatArg(int index) const { return static_cast<float>(ArgsAt(index)); }
    /// The argument as stored, truncated: not through a float, which would round an id past its exact range.
    int IntArg(int index) const;

    Handle<CharacterHandler> m_Owner;
    ePassiveSkillTrigger m_Trigger;
    std::vector<double> m_Args;
};

#define PASSIVE_SOLVE(Kind)                                                                                            \
public:                                                                                                                \
    using BattlePassiveSkillSolve::BattlePassiveSkillSolve;                                                            \
    ePassiveSkillContentType PassiveSkillContentType() const override {                                                \
        return ePassiveSkillContentType::Kind;                                                                         \
    }                                                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    void SolveContent() override

class BattlePassiveSkillSolve_StatusChange : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(StatusChange);
};
class BattlePassiveSkillSolve_HateChange : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(HateChange);
};
class BattlePassiveSkillSolve_AbnormalDisable : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(AbnormalDisable);
};
class BattlePassiveSkillSolve_StunDisable : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(StunDisable);
};
class BattlePassiveSkillSolve_StunCoef : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(StunCoef);
};
/// Changes the together gauge through the battle's pending buffer; keeps nothing.
class BattlePassiveSkillSolve_MireloJumpGaugeChange : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(MireloJumpGaugeChange);
};
class BattlePassiveSkillSolve_MireloJumpGaugeCoef : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(MireloJumpGaugeCoef);
};
class BattlePassiveSkillSolve_CriticalDamageChange : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(CriticalDamageChange);
};
/// Read when the battler is set up; firing does nothing.
class BattlePassiveSkillSolve_SkillChange : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(SkillChange);

public:
    // -1 where the arguments name no skill.
    static int GetSkillIDFromArgs(const std::vector<double>* args, int index);
    static int GetNormalAttackSkillIDFromArgs(const std::vector<double>* args) { return GetSkillIDFromArgs(args, 0); }
    static int GetClassSkill1SkillIDFromArgs(const std::vector<double>* args) { return GetSkillIDFromArgs(args, 1); }
    static int GetClassSkill2SkillIDFromArgs(const std::vector<double>* args) { return GetSkillIDFromArgs(args, 2); }
    int NormalAttack() const { return GetSkillIDFromArgs(&m_Args, 0); }
    int ClassSkill_1() const { return GetSkillIDFromArgs(&m_Args, 1); }
    int ClassSkill_2() const { return GetSkillIDFromArgs(&m_Args, 2); }
};
class BattlePassiveSkillSolve_OverRecover : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(OverRecover);
};
class BattlePassiveSkillSolve_AbsorbAttack : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(AbsorbAttack);
};
class BattlePassiveSkillSolve_Revive : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(Revive);
};
class BattlePassiveSkillSolve_CardTurnChange : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(CardTurnChange);
};
class BattlePassiveSkillSolve_StatusRatioByHP : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(StatusRatioByHP);
};
class BattlePassiveSkillSolve_CounterStatusChange : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(CounterStatusChange);
};
class BattlePassiveSkillSolve_AbnormalAdditionalProbability : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(AbnormalAdditionalProbability);
};
class BattlePassiveSkillSolve_ElementResist : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(ElementResist);
};
class BattlePassiveSkillSolve_TurnIncrease : public BattlePassiveSkillSolve {
    PASSIVE_SOLVE(TurnIncrease);
};

#undef PASSIVE_SOLVE
