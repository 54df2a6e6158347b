/*
 * Gives the reflection layer the enumerator names of the battle enums declared outside the
 * BattleDefine namespace. Each list repeats its declaration in BattleEnums.h name for name and in
 * the same order, so a value added, moved or renamed there has to be changed here as well.
 */
#include "battle/BattleEnums.h"

#include "platform/core/Reflection.h"

// The one enum here without a Num entry, because its declaration has none.
ENUM(eSkillTurnConsume, Always, Self);
ENUM(eStateAbnormal, Confusion, Paralysis, Poison, Bearish, Sleep, Unhappy, Silence, Isolation, Num);
ENUM(eSkillTargetType, Self, TgtSingle, TgtAll, MySingle, MyAll, Num);
ENUM(eSkillType, NormalAttack_atk, NormalAttack_mgc, Guard, Attack_atk, Attack_mgc, Recovery, AssistBuff, AssistDeBuff,
     Other, Num);
ENUM(eSkillContentType, Attack, Recover, StatusChange, StatusChangeReset, Abnormal, AbnormalRecover, AbnormalDisable,
     AbnormalAdditionalProbability, ElementResist, ElementChange, WeakElementBonus, NextAttackUp, NextAttackCritical,
     Barrier, RecastChange, MireloJumpGaugeChange, MireloJumpGaugeCoef, OrderChange, HateChange, ChargeChange,
     ChainCoefChange, Card, StunRecover, Regene, NoOperation, LoadFactorReduce, CriticalDamageChange, AttackSelf,
     RandomStatusChange, MireloJumpGaugeUpOnDamage, StatusChangeDisable, Num);
ENUM(ePassiveSkillTrigger, OnStart, OnDamage, OnKilledEnemy, Num);
ENUM(ePassiveSkillContentType, StatusChange, HateChange, AbnormalDisable, StunDisable, StunCoef, MireloJumpGaugeChange,
     MireloJumpGaugeCoef, CriticalDamageChange, SkillChange, OverRecover, AbsorbAttack, Revive, CardTurnChange,
     StatusRatioByHP, CounterStatusChange, AbnormalAdditionalProbability, ElementResist, TurnIncrease, Num);
