#pragma once

#include "shop/scene/ShopScreenState.h"

class ShopWeaponTopUI;
namespace PlayerResponseTypes {
struct Weaponlimitadd;
}

/// The weapon workshop's menu. It leads to each of the workshop's screens and carries out the paid extension of the
/// weapon storage while the menu stays.
class ShopState_WeaponTop : public ShopScreenState {
public:
    explicit ShopState_WeaponTop(ShopMain& owner) : ShopScreenState(owner, eChildSceneID::ShopWeaponTopUI) {}

    int GetStateID() const override { return ShopMain::STATE_SHOP_WEAPON_TOP; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickButtonCallBack();
    void LimitExtend();
    void OnConfirmLimitAdd(int button);
    void OnResponseLimitAdd(const Ref<CorvelwwwParam>& request, const Ref<PlayerResponseTypes::Weaponlimitadd>& record);
    void GoToMenuEnd();

private:
    void UpdatePlayIn() override;
    void UpdateMain() override;

    Handle<ShopWeaponTopUI> m_UI;
};
