/*
 * Holds the shared vocabulary of battles: skills and their contents, abnormal states, party slots
 * and status icons. The values double as indexes, so their order matters: tables in BattleDefine.h
 * are laid out by eSkillType, eSkillContentType and ePassiveSkillContentType. Where an enum ends
 * in Num, that value is the number of entries before it, and None is -1 so that real values start
 * at 0.
 */
#pragma once

/// Whose turns run a timed effect down: everybody's, or only its holder's.
enum class eSkillTurnConsume { Always, Self };

// Same order as the first eight entries of eForUIStatusIconFlag, so a state and its icon flag have
// equal numbers.
enum class eStateAbnormal {
    Confusion,
    Paralysis,
    Poison,
    Bearish,
    Sleep,
    Unhappy,
    Silence,
    Isolation,
    Num,
};

enum class eSkillTargetType { Self, TgtSingle, TgtAll, MySingle, MyAll, Num };

// VOICE_SKILLS has one cue for each value before Num; a new type needs a new cue at the same
// position.
enum class eSkillType {
    NormalAttack_atk,
    NormalAttack_mgc,
    Guard,
    Attack_atk,
    Attack_mgc,
    Recovery,
    AssistBuff,
    AssistDeBuff,
    Other,
    Num,
};

// SKILL_CONTENT_TYPE_STRINGS names these by position, 31 in all, so a kind inserted midway shifts
// the names after it.
enum class eSkillContentType {
    Attack,
    Recover,
    StatusChange,
    StatusChangeReset,
    Abnormal,
    AbnormalRecover,
    AbnormalDisable,
    AbnormalAdditionalProbability,
    ElementResist,
    ElementChange,
    WeakElementBonus,
    NextAttackUp,
    NextAttackCritical,
    Barrier,
    RecastChange,
    MireloJumpGaugeChange,
    MireloJumpGaugeCoef,
    OrderChange,
    HateChange,
    ChargeChange,
    ChainCoefChange,
    Card,
    StunRecover,
    Regene,
    NoOperation,
    LoadFactorReduce,
    CriticalDamageChange,
    AttackSelf,
    RandomStatusChange,
    MireloJumpGaugeUpOnDamage,
    StatusChangeDisable,
    Num,
};

enum class ePassiveSkillTrigger { OnStart, OnDamage, OnKilledEnemy, Num };

// Numbered apart from eSkillContentType even where names agree: HateChange is 1 here but 18 there.
enum class ePassiveSkillContentType {
    StatusChange,
    HateChange,
    AbnormalDisable,
    StunDisable,
    StunCoef,
    MireloJumpGaugeChange,
    MireloJumpGaugeCoef,
    CriticalDamageChange,
    SkillChange,
    OverRecover,
    AbsorbAttack,
    Revive,
    CardTurnChange,
    StatusRatioByHP,
    CounterStatusChange,
    AbnormalAdditionalProbability,
    ElementResist,
    TurnIncrease,
    Num,
};

namespace BattleDefine {

enum class ePartyType { None = -1, Player, Enemy, Num };

enum class eBattlePartySlot {
    None = -1,
    Slot_1,
    Slot_2,
    Slot_3,
    Slot_4,
    Slot_5,
    Num,
    // Shares the value 5 with Num: the support character comes right after the five regular slots,
    // and Num_IncludeFriend becomes 6. A loop up to Num therefore leaves the support character
    // out.
    Slot_Friend = 5,
    Num_IncludeFriend,
};

/// A position on the field or the bench.
enum class eJoinMember { None = -1, Join_1, Join_2, Join_3, Bench_1, Bench_2, Bench_Friend };

/// `Dead_Ready`: the HP are gone but the fall has not been shown yet.
enum class eDeadDetail { Alive, Dead_Ready, Dead_Complete };

/// What the element does to a hit.
enum class eFluctuation { Down = -1, None, Up };

enum class eStatus { Atk, Mgc, Def, MDef, Spd, Luck, Num };

/// Buffs for the next attack.
enum class eNextBuff { Attack, Magic, Critical, Num };

/// A percentage of the maximum HP, or a fixed amount.
enum class eReviveRecoverType { Ratio, Direct, Num };

/// Solved, in this order, before a turn ends.
enum class eTurnPreEndEvent { None = -1, CounterStatusChange, AwakeFromSleep, AbnormalPoison, Regene, Num };

/// Positions in a battler's status icon flags.
enum class eForUIStatusIconFlag {
    StateAbnormal_Confusion,
    StateAbnormal_Paralysis,
    StateAbnormal_Poison,
    StateAbnormal_Bearish,
    StateAbnormal_Sleep,
    StateAbnormal_Unhappy,
    StateAbnormal_Silence,
    StateAbnormal_Isolation,
    // The rises start at 8 and follow the order of eStatus.
    StatusChange_Atk_Up,
    StatusChange_Mgc_Up,
    StatusChange_Def_Up,
    StatusChange_MDef_Up,
    StatusChange_Spd_Up,
    StatusChange_Luck_Up,
    CriticalDamageChange_Up,
    HateChange_Up,
    ElementResist_Fire_Up,
    ElementResist_Water_Up,
    ElementResist_Earth_Up,
    ElementResist_Wind_Up,
    ElementResist_Moon_Up,
    ElementResist_Sun_Up,
    StateAbnormalAdditionalProbability_Up,
    // The falls repeat the order of the rises, each 15 places later: Atk is 8 up and 23 down.
    StatusChange_Atk_Down,
    StatusChange_Mgc_Down,
    StatusChange_Def_Down,
    StatusChange_MDef_Down,
    StatusChange_Spd_Down,
    StatusChange_Luck_Down,
    CriticalDamageChange_Down,
    HateChange_Down,
    ElementResist_Fire_Down,
    ElementResist_Water_Down,
    ElementResist_Earth_Down,
    ElementResist_Wind_Down,
    ElementResist_Moon_Down,
    ElementResist_Sun_Down,
    StateAbnormalAdditionalProbability_Down,
    Barrier,
    Regene,
    AbsorbAttack,
    StateAbnormalDisable,
    LoadFactorReduce,
    WeakElementBonus,
    NextAtkUp,
    NextMgcUp,
    NextCritical,
    TogetherAttackChainCoefChange,
    TogetherAttackGaugeUpOnDamage,
    StatusChangeDisable_Up,
    StatusChangeDisable_Down,
    Num,
};

} // namespace BattleDefine
