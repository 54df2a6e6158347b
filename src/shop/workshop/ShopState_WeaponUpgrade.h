/*
 * Declares the shop state that passes the upgrade screen's item selection to the request and the
 * reply back to the screen.
 */
#pragma once

#include "growth/EditDefine.h"
#include "shop/scene/ShopScreenState.h"

class ShopWeaponUpgradeUI;
namespace ShopDefine {
// Declared without its values, which is enough for the signature below; the source file includes
// the full definition for its switch.
enum class eWeaponUpgradeResult;
}

/// The upgrade of the shop's target weapon; back leads to the choice of another.
class ShopState_WeaponUpgrade : public ShopScreenState {
public:
    explicit ShopState_WeaponUpgrade(ShopMain& owner) : ShopScreenState(owner, eChildSceneID::ShopWeaponUpgradeUI) {}

    int GetStateID() const override { return ShopMain::STATE_SHOP_WEAPON_UPGRADE; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickExecuteButton(int64_t weaponMngID, const EditDefine::ItemCounts& selection);
    void OnResponse_WeaponUpgrade(ShopDefine::eWeaponUpgradeResult result, const std::string& message);

private:
    void UpdatePlayIn() override;
    void UpdateMain() override;

    // Set by UpdatePlayIn and cleared by OnDispose, so the reply handler tests it.
    Handle<ShopWeaponUpgradeUI> m_UI;
};
