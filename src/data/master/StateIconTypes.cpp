/*
 * Lists three enums of state icons for reflection: the icons, their categories and the icons of
 * pop-ups. The icon and pop-up lists share most of their names but not their order, so a value of
 * one must not be cast to the other. The rows of PopUpStateIconListDB hold one of each and so can
 * link them.
 */
#include "data/master/StateIconTypes.h"

#include "platform/core/Reflection.h"

ENUM(eStateIconType, None, Confusion, Paralysis, Poison, Bearish, Sleep, Unhappy, Silence, Isolation, StatusAtkUp,
     StatusMgcUp, StatusDefUp, StatusMDefUp, StatusSpdUp, StatusLuckUp, CriticalDamageUp, HateUp, ElementFireUp,
     ElementWindUp, ElementEarthUp, ElementWaterUp, ElementMoonUp, ElementSunUp, AbnormalAdditionalProbabilityDown,
     StatusAtkDown, StatusMgcDown, StatusDefDown, StatusMDefDown, StatusSpdDown, StatusLuckDown, CriticalDamageDown,
     HateDown, ElementFireDown, ElementWindDown, ElementEarthDown, ElementWaterDown, ElementMoonDown, ElementSunDown,
     AbnormalAdditionalProbabilityUp, Barrier, Regene, AbsorbAttack, StateAbnormalDisable, LoadFactorReduce,
     WeakElementBonus, NextAtkUp, NextMgcUp, NextCritical, TogetherAttackChainCoefChange, TogetherAttackGaugeUpOnDamage,
     StatusChangeDisableUp, StatusChangeDisableDown, Num);
ENUM(eStateIconCategory, None, Abnormal, BuffDebuff, Other);
// The first 18 names, None to ElementFireUp, stand where they do in eStateIconType. After that the
// lists part: position 18 is ElementWaterUp here and ElementWindUp there, and DamageCut after
// Barrier moves Regene from 40 to 41. The gauge, recast, charge count, element change and status
// reset entries exist here alone.
ENUM(ePopUpStateIconType, None, Confusion, Paralysis, Poison, Bearish, Sleep, Unhappy, Silence, Isolation, StatusAtkUp,
     StatusMgcUp, StatusDefUp, StatusMDefUp, StatusSpdUp, StatusLuckUp, CriticalDamageUp, HateUp, ElementFireUp,
     ElementWaterUp, ElementEarthUp, ElementWindUp, ElementMoonUp, ElementSunUp, AbnormalAdditionalProbabilityDown,
     StatusAtkDown, StatusMgcDown, StatusDefDown, StatusMDefDown, StatusSpdDown, StatusLuckDown, CriticalDamageDown,
     HateDown, ElementFireDown, ElementWaterDown, ElementEarthDown, ElementWindDown, ElementMoonDown, ElementSunDown,
     AbnormalAdditionalProbabilityUp, Barrier, DamageCut, Regene, AbsorbAttack, StateAbnormalDisable, LoadFactorReduce,
     WeakElementBonus, NextAtkUp, NextMgcUp, NextCritical, TogetherAttackChainCoefChange, TogetherAttackGaugeUp,
     TogetherAttackGaugeDown, TogetherAttackGaugeUpOnDamage, RecastUp, RecastDown, ChargeCountUp, ChargeCountDown,
     ElementChangeFire, ElementChangeWater, ElementChangeEarth, ElementChangeWind, ElementChangeMoon, ElementChangeSun,
     StatusReset_Up, StatusReset_Down, StatusReset_Both, StatusChangeDisableUp, StatusChangeDisableDown, Num);
