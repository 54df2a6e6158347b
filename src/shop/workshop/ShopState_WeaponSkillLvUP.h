#pragma once

#include "shop/scene/ShopScreenState.h"

class ShopWeaponSkillLvUPUI;

/// The skill level-up of the shop's target weapon; back leads to the choice of another.
class ShopState_WeaponSkillLvUP : public ShopScreenState {
public:
    explicit ShopState_WeaponSkillLvUP(ShopMain& owner)
        : ShopScreenState(owner, eChildSceneID::ShopWeaponSkillLvUPUI) {}

    int GetStateID() const override { return ShopMain::STATE_SHOP_WEAPON_SKILL_LVUP; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void UpdatePlayIn() override;
    void UpdateMain() override;

    Handle<ShopWeaponSkillLvUPUI> m_UI;
};
