/*
 * Declares the shop state that links the weapon-making screen to its server request, with the
 * handlers that UpdatePlayIn and the request bind as callbacks.
 */
#pragma once

#include "shop/scene/ShopScreenState.h"

class ShopWeaponCreateUI;
namespace PlayerResponseTypes {
struct Weaponmake;
}

/// The making of weapons, from the workshop's menu and back to it.
class ShopState_WeaponCreate : public ShopScreenState {
public:
    explicit ShopState_WeaponCreate(ShopMain& owner) : ShopScreenState(owner, eChildSceneID::ShopWeaponCreateUI) {}

    int GetStateID() const override { return ShopMain::STATE_SHOP_WEAPON_CREATE; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickExecuteButton(int recipeID);
    void OnResponse_WeaponMake(const Ref<CorvelwwwParam>& request, const Ref<PlayerResponseTypes::Weaponmake>& record);
    void GoToMenuEnd();

private:
    void UpdatePlayIn() override;
    void UpdateMain() override;

    // Null until UpdatePlayIn finds the component, and again after OnDispose, so play-out and the
    // effect test it first.
    Handle<ShopWeaponCreateUI> m_UI;
};
