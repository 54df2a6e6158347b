#pragma once

#include "shop/scene/ShopState.h"

class ShopWeaponTopUI;
namespace PlayerResponseTypes {
struct Weaponlimitadd;
}

/// The weapon workshop's menu. It leads to each of the workshop's screens and carries out the paid extension of the
/// weapon storage while the menu stays.
class ShopState_WeaponTop : public ShopState {
public:
    using ShopState::ShopState;

    int GetStateID() const override { return ShopMain::STATE_SHOP_WEAPON_TOP; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickButtonCallBack();
    void LimitExtend();
    void OnConfirmLimitAdd(int button);
    void OnResponseLimitAdd(const Ref<CorvelwwwParam>& request, const Ref<PlayerResponseTypes::Weaponlimitadd>& record);
    void GoToMenuEnd();

private:
    enum class eStep { None = -1, First, LoadStart, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdatePlayIn();
    void UpdateMain();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::ShopWeaponTopUI;
    Handle<ShopWeaponTopUI> m_UI;
};
