/*
 * Lists the enumerators and fields of the battle AI asset for the reflection macros. The records
 * nest: the asset holds patterns, a pattern holds rules, and a rule holds its conditions and
 * weighted choices. The lists repeat the header's names in the same order, so a change there has
 * to be made here too.
 */
#include "battle/ai/BattleAIData.h"

ENUM(eSingleTargetPriorityWhenHateSame, ABC, CBA);
ENUM(eBattleAIPatternChangeConditionType, DeadCount, Num);
// The reserve names hold places in the numbering: MyParty_AliveNum is 21, TgtParty_AliveNum 42 and
// Flag 68. Inserting a name moves all that follow, while renaming a reserve moves none.
ENUM(eBattleAICommandConditionType, Self_HpRange, Self_StateAbnormal, Self_StatusChange, Self_ChargeCount,
     Self_Reserve_4, Self_Reserve_5, Self_Reserve_6, Self_Reserve_7, Self_Reserve_8, Self_Reserve_9, Self_Reserve_10,
     Self_Reserve_11, Self_Reserve_12, Self_Reserve_13, Self_Reserve_14, Self_Reserve_15, Self_Reserve_16,
     Self_Reserve_17, Self_Reserve_18, Self_Reserve_19, Self_Reserve_20, MyParty_AliveNum, MyParty_Reserve_1,
     MyParty_Reserve_2, MyParty_Reserve_3, MyParty_Reserve_4, MyParty_Reserve_5, MyParty_Reserve_6, MyParty_Reserve_7,
     MyParty_Reserve_8, MyParty_Reserve_9, MyParty_Reserve_10, MyParty_Reserve_11, MyParty_Reserve_12,
     MyParty_Reserve_13, MyParty_Reserve_14, MyParty_Reserve_15, MyParty_Reserve_16, MyParty_Reserve_17,
     MyParty_Reserve_18, MyParty_Reserve_19, MyParty_Reserve_20, TgtParty_AliveNum, TgtParty_StateAbnormalCount,
     TgtParty_NormalAttackUseCount, TgtParty_SkillUseCount, TgtParty_TogetherAttackUseCount, TgtParty_MemberChangeCount,
     TgtParty_ClassCount, TgtParty_StatusChange, TgtParty_DeadCount, TgtParty_Reserve_4, TgtParty_Reserve_5,
     TgtParty_Reserve_6, TgtParty_Reserve_7, TgtParty_Reserve_8, TgtParty_Reserve_9, TgtParty_Reserve_10,
     TgtParty_Reserve_11, TgtParty_Reserve_12, TgtParty_Reserve_13, TgtParty_Reserve_14, TgtParty_Reserve_15,
     TgtParty_Reserve_16, TgtParty_Reserve_17, TgtParty_Reserve_18, TgtParty_Reserve_19, TgtParty_Reserve_20, Flag,
     Num);
ENUM(eBattleAICommandTargetSingleConditionType, Dying, Element, Class, StateAbnormal, WeakElement, StatusChange, Self,
     Num);
// Num doubles as the offset of the single states, so another name before it would shift the state
// codes.
ENUM(eBattleAIConditionStateAbnomral, None, Any, Num);
ENUM(eBattleAIConditionRangeMember, MyParty, NotSelf, Self, Num);
FIELDS(BattleAIFlag, m_ID, m_IsFlag);
FIELDS(BattleAIPatternChangeCondition, m_Type, m_Args);
FIELDS(BattleAIPatternChangeData, m_Conditions, m_ChangeToPatternIndex);
// The meaning of m_Args depends on m_Type: Self_HpRange reads two percentages, Flag reads pairs of
// id and value.
FIELDS(BattleAICommandCondition, m_Type, m_Args);
FIELDS(BattleAICommandTargetSingleCondition, m_Type, m_Args, isFalse);
FIELDS(BattleAIExecData, m_CommandIndex, m_IsCommandTargetSelectionInOrder, m_Ratio, m_AIFlags, m_SingleConditions);
FIELDS(BattleAICommandData, m_Conditions, m_ExecDatas, m_ExecNum);
FIELDS(BattleAIPatternData, m_CommandDatas);
FIELDS(BattleAIData, m_ID, m_PatternChangeDatas, m_PatternDatas, m_ChargeCommandDatas,
       m_SingleTargetPriorityWhenHateSame);
