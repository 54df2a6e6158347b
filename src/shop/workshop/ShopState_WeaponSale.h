#pragma once

#include "shop/scene/ShopState.h"

class ShopWeaponSaleUI;
class WeaponListUI;
namespace ShopDefine {
enum class eWeaponSaleResult;
}

/// The sale of weapons: the weapon list in its sale mode, and over it the confirmation of each sale. Any number of
/// sales can follow one another; back leads to the workshop's menu.
class ShopState_WeaponSale : public ShopState {
public:
    explicit ShopState_WeaponSale(ShopMain& owner) : ShopState(owner) {}

    int GetStateID() const override { return ShopMain::STATE_SHOP_WEAPON_SALE; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    void OnDispose() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickListButton();
    void OnClickExecuteButton(const std::vector<int64_t>& weaponMngIDs);
    void OnResponse_WeaponSale(ShopDefine::eWeaponSaleResult result, const std::string& message);

private:
    enum class eStep {
        None = -1,
        First,
        LoadWait,
        LoadStartList,
        LoadWaitList,
        PlayIn,
        List,
        Main,
        UnloadChildSceneWait
    };

    void UpdatePlayIn();
    void UpdateMain();

    eStep m_Step = eStep::None;
    const eChildSceneID m_ChildSceneID = eChildSceneID::ShopWeaponSaleUI;
    const eChildSceneID m_ListSceneID = eChildSceneID::WeaponListUI;
    Handle<WeaponListUI> m_ListUI;
    Handle<ShopWeaponSaleUI> m_UI;
};
