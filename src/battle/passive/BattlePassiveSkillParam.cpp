/*
 * Lists the reflected fields of the passive parameter records and implements those lookups that do
 * more than read a field. The lookups answer 0 where a parameter does not apply, so a caller can
 * add the result without checking first.
 */
#include "battle/passive/BattlePassiveSkillParam.h"

#include "battle/tables/BattleStatusRatioByHpDB.h"
#include "data/master/DatabaseManager.h"

FIELDS(BattlePassiveSkillParam, IsAvailable);
FIELDS(BattlePassiveSkillParam_StatusChange, Atk, Mgc, Def, MDef, Spd, Luck);
FIELDS(BattlePassiveSkillParam_HateChange, Val);
FIELDS(BattlePassiveSkillParam_AbnormalDisable);
FIELDS(BattlePassiveSkillParam_StunDisable);
FIELDS(BattlePassiveSkillParam_StunCoef, Val);
FIELDS(BattlePassiveSkillParam_MireloJumpGaugeChange, Val);
FIELDS(BattlePassiveSkillParam_MireloJumpGaugeCoef, Val);
FIELDS(BattlePassiveSkillParam_CriticalDamageCoef, Val);
FIELDS(BattlePassiveSkillParam_SkillChange, NormalAttack, ClassSkill_1, ClassSkill_2);
FIELDS(BattlePassiveSkillParam_OverRecover, limitRatio);
FIELDS(BattlePassiveSkillParam_AbsorbAttack, normalRatio, classRatio, weaponRatio, uniqueRatio);
FIELDS(BattlePassiveSkillParam_Revive, Type, Recover);
FIELDS(BattlePassiveSkillParam_CardTurnChange, addTurnCount);
FIELDS(BattlePassiveSkillParam_StatusRatioByHP, Type, Thresholds, Ratios);
FIELDS(BattlePassiveSkillParam_CounterStatusChange, target, turnType, turn, param);
FIELDS(BattlePassiveSkillParam_AbnormalAdditionalProbability, AbnmlAddProbs);
FIELDS(BattlePassiveSkillParam_ElementResist, ElemResists);
FIELDS(BattlePassiveSkillParam_TurnIncrease, Target, Direction, Increase);
ENUM(BattlePassiveSkillParam_TurnIncrease::eTarget, StatusChange, AbnormalDisable, WeakElementBonus, HateChange, Regene,
     LoadFactorReduce, CriticalDamageChange, MireloJumpGaugeUpOnDamage);
ENUM(BattlePassiveSkillParam_TurnIncrease::eDirection, UpDown, Up, Down);

BattlePassiveSkillParam_StatusRatioByHP::BattlePassiveSkillParam_StatusRatioByHP(bool isAvailable,
                                                                                 BattleDefine::eStatus st, int tableID)
    : Type(st) {
    // Set in the body because a base class member cannot stand in the initializer list.
    IsAvailable = isAvailable;
    const BattleStatusRatioByHpDB_Param* row = DatabaseManager::Current().GetBattleStatusRatioByHpDB().Find(tableID);
    if (!row) {
        return;
    }
    // Both lists grow in the same step, so a threshold and its ratio share an index.
    for (const BattleStatusRatioByHpDB_Data& data : row->m_Datas) {
        Thresholds.push_back(data.m_HPThreshold);
        Ratios.push_back(data.m_Ratio);
    }
}

// The state's enum value is the index into the list, so the order of the list must follow
// eStateAbnormal.
float BattlePassiveSkillParam_AbnormalAdditionalProbability::GetAbnormalAdditionalProbability(eStateAbnormal s) const {
    return ElementOrZero(AbnmlAddProbs, ToInt(s));
}

float BattlePassiveSkillParam_ElementResist::GetElementResist(eElementType e) const {
    return ElementOrZero(ElemResists, ToInt(e));
}

// An increase applies to a single kind of effect; a grant of another kind gets 0.
int BattlePassiveSkillParam_TurnIncrease::GetTurnIncrease(eTarget target, bool isUpValue) const {
    if (target != Target) {
        return 0;
    }
    switch (target) {
    case eTarget::StatusChange:
    case eTarget::HateChange:
    case eTarget::CriticalDamageChange:
        // These kinds can be buffs or debuffs, so the direction decides. With Up and an increase
        // of 2, a buff gains 2 turns and a debuff 0; with UpDown both gain 2.
        return Direction == eDirection::UpDown || (Direction == eDirection::Up && isUpValue) ||
                       (Direction == eDirection::Down && !isUpValue)
                   ? Increase
                   : 0;
    // For these kinds `isUpValue` and the direction play no part.
    case eTarget::AbnormalDisable:
    case eTarget::WeakElementBonus:
    case eTarget::Regene:
    case eTarget::LoadFactorReduce:
    case eTarget::MireloJumpGaugeUpOnDamage: return Increase;
    }
    return 0;
}
