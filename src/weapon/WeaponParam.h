#pragma once

#include "battle/BattleEnums.h"
#include "battle/SkillLearnData.h"
#include "weapon/WeaponEnums.h"

/// One weapon: an owned one, or the default weapon of a character who has none equipped.
class WeaponParam {
    RECORD(WeaponParam);

    /// -1 for a default weapon.
    PROPERTY(int64_t, MngID, -1);
    PROPERTY(int, WeaponID, -1);
    /// The model in each hand; -1 for none.
    PROPERTY(int, ResourceID_L, -1);
    PROPERTY(int, ResourceID_R, -1);
    PROPERTY(eWeaponControllType, ControllType, eWeaponControllType::RightON);
    PROPERTY(int, ClassAnimType);
    PROPERTY(int, Lv, 1);
    PROPERTY(int, MaxLv, 1);
    /// Gathered since level 1.
    PROPERTY(int64_t, Exp);
    PROPERTY(int, Atk);
    PROPERTY(int, Mgc);
    PROPERTY(int, Def);
    PROPERTY(int, MDef);
    PROPERTY(int, Cost);
    PROPERTY(int, PassiveSkillID, -1);

    const Ref<SkillLearnData>& GetSkillLearnData() const { return SkillLearnData_; }
    void SetSkillLearnData(Ref<SkillLearnData> skill) { SkillLearnData_ = std::move(skill); }

    /// 0 for the stats that a weapon lacks.
    int GetParam(BattleDefine::eStatus status) const;

private:
    Ref<SkillLearnData> SkillLearnData_;
};
