/*
 * Registers the fields of a weapon record and reads one of its four stat values by battle status,
 * giving 0 for a status outside those four.
 */
#include "weapon/WeaponParam.h"

FIELDS(WeaponParam, MngID_, WeaponID_, ResourceID_L_, ResourceID_R_, ControllType_, ClassAnimType_, Lv_, MaxLv_, Exp_,
       Atk_, Mgc_, Def_, MDef_, Cost_, SkillLearnData_, PassiveSkillID_);

int WeaponParam::GetParam(BattleDefine::eStatus status) const {
    switch (status) {
    case BattleDefine::eStatus::Atk: return Atk();
    case BattleDefine::eStatus::Mgc: return Mgc();
    case BattleDefine::eStatus::Def: return Def();
    case BattleDefine::eStatus::MDef: return MDef();
    default: return 0;
    }
}
