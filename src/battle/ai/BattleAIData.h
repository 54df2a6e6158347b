#pragma once

#include "platform/core/Reflection.h"

/// Breaks a tie between targets: the lowest position first, or the highest.
enum class eSingleTargetPriorityWhenHateSame { ABC, CBA };

enum class eBattleAIPatternChangeConditionType { DeadCount, Num };

enum class eBattleAICommandConditionType {
    Self_HpRange,
    Self_StateAbnormal,
    Self_StatusChange,
    Self_ChargeCount,
    Self_Reserve_4,
    Self_Reserve_5,
    Self_Reserve_6,
    Self_Reserve_7,
    Self_Reserve_8,
    Self_Reserve_9,
    Self_Reserve_10,
    Self_Reserve_11,
    Self_Reserve_12,
    Self_Reserve_13,
    Self_Reserve_14,
    Self_Reserve_15,
    Self_Reserve_16,
    Self_Reserve_17,
    Self_Reserve_18,
    Self_Reserve_19,
    Self_Reserve_20,
    MyParty_AliveNum,
    MyParty_Reserve_1,
    MyParty_Reserve_2,
    MyParty_Reserve_3,
    MyParty_Reserve_4,
    MyParty_Reserve_5,
    MyParty_Reserve_6,
    MyParty_Reserve_7,
    MyParty_Reserve_8,
    MyParty_Reserve_9,
    MyParty_Reserve_10,
    MyParty_Reserve_11,
    MyParty_Reserve_12,
    MyParty_Reserve_13,
    MyParty_Reserve_14,
    MyParty_Reserve_15,
    MyParty_Reserve_16,
    MyParty_Reserve_17,
    MyParty_Reserve_18,
    MyParty_Reserve_19,
    MyParty_Reserve_20,
    TgtParty_AliveNum,
    TgtParty_StateAbnormalCount,
    TgtParty_NormalAttackUseCount,
    TgtParty_SkillUseCount,
    TgtParty_TogetherAttackUseCount,
    TgtParty_MemberChangeCount,
    TgtParty_ClassCount,
    TgtParty_StatusChange,
    TgtParty_DeadCount,
    TgtParty_Reserve_4,
    TgtParty_Reserve_5,
    TgtParty_Reserve_6,
    TgtParty_Reserve_7,
    TgtParty_Reserve_8,
    TgtParty_Reserve_9,
    TgtParty_Reserve_10,
    TgtParty_Reserve_11,
    TgtParty_Reserve_12,
    TgtParty_Reserve_13,
    TgtParty_Reserve_14,
    TgtParty_Reserve_15,
    TgtParty_Reserve_16,
    TgtParty_Reserve_17,
    TgtParty_Reserve_18,
    TgtParty_Reserve_19,
    TgtParty_Reserve_20,
    Flag,
    Num,
};

enum class eBattleAICommandTargetSingleConditionType {
    Dying,
    Element,
    Class,
    StateAbnormal,
    WeakElement,
    StatusChange,
    Self,
    Num
};

/// An argument code; `Num` plus an eStateAbnormal names one state.
enum class eBattleAIConditionStateAbnomral { None, Any, Num };

/// An argument code: whom a condition looks at.
enum class eBattleAIConditionRangeMember { MyParty, NotSelf, Self, Num };

struct BattleAIFlag {
    RECORD(BattleAIFlag);

    int m_ID = 0;
    bool m_IsFlag = false;
};

struct BattleAIPatternChangeCondition {
    RECORD(BattleAIPatternChangeCondition);

    eBattleAIPatternChangeConditionType m_Type{};
    std::vector<float> m_Args;
};

struct BattleAIPatternChangeData {
    RECORD(BattleAIPatternChangeData);

    std::vector<BattleAIPatternChangeCondition> m_Conditions;
    int m_ChangeToPatternIndex = 0;
};

struct BattleAICommandCondition {
    RECORD(BattleAICommandCondition);

    eBattleAICommandConditionType m_Type{};
    std::vector<float> m_Args;
};

/// A preference that raises the hate of the targets that meet it.
struct BattleAICommandTargetSingleCondition {
    RECORD(BattleAICommandTargetSingleCondition);

    eBattleAICommandTargetSingleConditionType m_Type{};
    std::vector<float> m_Args;
    bool isFalse = false;
};

struct BattleAIExecData {
    RECORD(BattleAIExecData);

    int m_CommandIndex = 0;
    /// Single targets are taken in turn, not by hate.
    bool m_IsCommandTargetSelectionInOrder = false;
    /// The weight of this choice.
    int m_Ratio = 0;
    /// Written when it is chosen.
    std::vector<BattleAIFlag> m_AIFlags;
    std::vector<BattleAICommandTargetSingleCondition> m_SingleConditions;
};

/// One rule: when all its conditions hold, one of its choices is drawn.
struct BattleAICommandData {
    RECORD(BattleAICommandData);

    std::vector<BattleAICommandCondition> m_Conditions;
    std::vector<BattleAIExecData> m_ExecDatas;
    /// How often it may fire; below 1 without limit.
    int m_ExecNum = 0;
};

struct BattleAIPatternData {
    RECORD(BattleAIPatternData);

    /// In priority order.
    std::vector<BattleAICommandData> m_CommandDatas;
};

/// How an enemy chooses its commands.
class BattleAIData : public Asset {
    RECORD(BattleAIData, Asset);

    int m_ID = 0;
    std::vector<BattleAIPatternChangeData> m_PatternChangeDatas;
    /// Every battler starts with the first.
    std::vector<BattleAIPatternData> m_PatternDatas;
    /// Used when the charge is full; their indices name unique skills.
    std::vector<BattleAICommandData> m_ChargeCommandDatas;
    eSingleTargetPriorityWhenHateSame m_SingleTargetPriorityWhenHateSame{};
};
