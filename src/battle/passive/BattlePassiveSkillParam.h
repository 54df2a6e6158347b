#pragma once

// What a passive skill leaves on its battler once it has fired. The battler's parameters keep these, and a saved
// battle keeps them with it. Members: BattlePassiveSkillParam and one class for each kind that is kept:
// _StatusChange, _HateChange, _AbnormalDisable, _StunDisable, _StunCoef, _MireloJumpGaugeChange,
// _MireloJumpGaugeCoef, _CriticalDamageCoef, _SkillChange, _OverRecover, _AbsorbAttack, _Revive, _CardTurnChange,
// _StatusRatioByHP, _CounterStatusChange, _AbnormalAdditionalProbability, _ElementResist, _TurnIncrease.

#include "battle/BattleEnums.h"
#include "character/CharacterEnums.h"
#include "platform/core/Reflection.h"

class BattlePassiveSkillParam {
    RECORD(BattlePassiveSkillParam);

    virtual ~BattlePassiveSkillParam() = default;
    virtual ePassiveSkillContentType PassiveSkillContentType() const = 0;

    /// Counts only while set; every parameter that a passive makes is.
    bool IsAvailable = false;
};

#define PASSIVE_PARAM(Name, Kind)                                                                                      \
    RECORD(BattlePassiveSkillParam_##Name, BattlePassiveSkillParam);                                                   \
    ePassiveSkillContentType PassiveSkillContentType() const override {                                                \
        return ePassiveSkillContentType::Kind;                                                                         \
    }

/// Fractions added to the stats; speed is a factor on the turn order value instead.
class BattlePassiveSkillParam_StatusChange : public BattlePassiveSkillParam {
    PASSIVE_PARAM(StatusChange, StatusChange)
    float Atk = 0;
    float Mgc = 0;
    float Def = 0;
    float MDef = 0;
    /// Below 1 is faster; 0 is none.
    float Spd = 0;
    float Luck = 0;
};

class BattlePassiveSkillParam_HateChange : public BattlePassiveSkillParam {
    PASSIVE_PARAM(HateChange, HateChange)
    /// A fraction added to the hate that enemies feel.
    float Val = 0;
};

class BattlePassiveSkillParam_AbnormalDisable : public BattlePassiveSkillParam {
    PASSIVE_PARAM(AbnormalDisable, AbnormalDisable)
};

class BattlePassiveSkillParam_StunDisable : public BattlePassiveSkillParam {
    PASSIVE_PARAM(StunDisable, StunDisable)
};

class BattlePassiveSkillParam_StunCoef : public BattlePassiveSkillParam {
    PASSIVE_PARAM(StunCoef, StunCoef)
    /// The stun that the battler's hits cause is multiplied by 1 plus this.
    float Val = 0;
};

class BattlePassiveSkillParam_MireloJumpGaugeChange : public BattlePassiveSkillParam {
    PASSIVE_PARAM(MireloJumpGaugeChange, MireloJumpGaugeChange)
    /// Bars of the together gauge.
    float Val = 0;
};

class BattlePassiveSkillParam_MireloJumpGaugeCoef : public BattlePassiveSkillParam {
    PASSIVE_PARAM(MireloJumpGaugeCoef, MireloJumpGaugeCoef)
    /// Added to the factor 1 on the gauge charge of the battler's commands.
    float Val = 0;
};

class BattlePassiveSkillParam_CriticalDamageCoef : public BattlePassiveSkillParam {
    PASSIVE_PARAM(CriticalDamageCoef, CriticalDamageChange)
    /// Added to the strength of the battler's critical hits.
    float Val = 0;
};

class BattlePassiveSkillParam_SkillChange : public BattlePassiveSkillParam {
    PASSIVE_PARAM(SkillChange, SkillChange)
    // Skill ids that replace the battler's own; -1 keeps it.
    int NormalAttack = -1;
    int ClassSkill_1 = -1;
    int ClassSkill_2 = -1;
};

class BattlePassiveSkillParam_OverRecover : public BattlePassiveSkillParam {
    PASSIVE_PARAM(OverRecover, OverRecover)
    /// How far above the maximum HP heals may go, as a fraction of it.
    float limitRatio = 0;
};

/// Percentages of the damage dealt that the battler regains, by the kind of command.
class BattlePassiveSkillParam_AbsorbAttack : public BattlePassiveSkillParam {
    PASSIVE_PARAM(AbsorbAttack, AbsorbAttack)
    float normalRatio = 0;
    float classRatio = 0;
    float weaponRatio = 0;
    float uniqueRatio = 0;
};

class BattlePassiveSkillParam_Revive : public BattlePassiveSkillParam {
    PASSIVE_PARAM(Revive, Revive)
    BattleDefine::eReviveRecoverType Type{};
    /// Percent of the maximum HP for Ratio, HP for Direct.
    float Recover = 0;
};

class BattlePassiveSkillParam_CardTurnChange : public BattlePassiveSkillParam {
    PASSIVE_PARAM(CardTurnChange, CardTurnChange)
    /// Extra firings of the cards the battler makes.
    int addTurnCount = 0;
};

/// A stat that changes with the battler's HP.
class BattlePassiveSkillParam_StatusRatioByHP : public BattlePassiveSkillParam {
    PASSIVE_PARAM(StatusRatioByHP, StatusRatioByHP)
    BattlePassiveSkillParam_StatusRatioByHP() = default;
    /// Takes the thresholds and ratios of the HP ratio table's row.
    BattlePassiveSkillParam_StatusRatioByHP(bool isAvailable, BattleDefine::eStatus st, int tableID);

    BattleDefine::eStatus Type{};
    /// HP percents, ascending; empty when the table lacks the row.
    std::vector<float> Thresholds;
    /// Percents of the stat, one for each threshold.
    std::vector<float> Ratios;
};

class BattlePassiveSkillParam_CounterStatusChange : public BattlePassiveSkillParam {
    PASSIVE_PARAM(CounterStatusChange, CounterStatusChange)
    eSkillTargetType target{};
    eSkillTurnConsume turnType = eSkillTurnConsume::Self;
    int turn = 0;
    /// The arguments of a status change content: turn consume, turns, then the six values.
    std::vector<float> param;
};

class BattlePassiveSkillParam_AbnormalAdditionalProbability : public BattlePassiveSkillParam {
    PASSIVE_PARAM(AbnormalAdditionalProbability, AbnormalAdditionalProbability)
    /// 0 for a state that the list lacks.
    float GetAbnormalAdditionalProbability(eStateAbnormal s) const;

    /// Percent points added to the chance of each abnormal state, by eStateAbnormal.
    std::vector<float> AbnmlAddProbs;
};

class BattlePassiveSkillParam_ElementResist : public BattlePassiveSkillParam {
    PASSIVE_PARAM(ElementResist, ElementResist)
    /// 0 for an element that the list lacks.
    float GetElementResist(eElementType e) const;

    /// Fractions of the element coefficient removed, Fire to Sun.
    std::vector<float> ElemResists;
};

/// Turns added to the effects that the battler grants.
class BattlePassiveSkillParam_TurnIncrease : public BattlePassiveSkillParam {
    PASSIVE_PARAM(TurnIncrease, TurnIncrease)
    enum class eTarget {
        StatusChange,
        AbnormalDisable,
        WeakElementBonus,
        HateChange,
        Regene,
        LoadFactorReduce,
        CriticalDamageChange,
        MireloJumpGaugeUpOnDamage,
    };
    enum class eDirection { UpDown, Up, Down };

    /// The turns to add to a grant of this kind; `isUpValue` tells a buff from a debuff.
    int GetTurnIncrease(eTarget target, bool isUpValue) const;

    eTarget Target{};
    eDirection Direction{};
    /// Never negative.
    int Increase = 0;
};

#undef PASSIVE_PARAM
