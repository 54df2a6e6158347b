#pragma once

#include "shop/scene/ShopScreenState.h"

class ShopBuildTopUI;
namespace RoomObjectResponseTypes {
struct Limitadd;
}
namespace TownFacilityResponseTypes {
struct Limitadd;
}

/// The build shop's menu: furniture to buy and to sell, and the paid extensions of the furniture and facility
/// storage, which it carries out while the menu stays.
class ShopState_BuildTop : public ShopScreenState {
public:
    explicit ShopState_BuildTop(ShopMain& owner) : ShopScreenState(owner, eChildSceneID::ShopBuildTopUI) {}

    int GetStateID() const override { return ShopMain::STATE_SHOP_BUILD_TOP; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickButtonCallBack();
    void LimitExtend();
    void LimitExtendTown();
    void OnConfirmTutorial(int button);
    void OnConfirmLimitAdd(int button);
    void OnResponseLimitAdd(const Ref<CorvelwwwParam>& request, const Ref<RoomObjectResponseTypes::Limitadd>& record);
    void OnConfirmLimitAddTown(int button);
    void OnResponseLimitAddTown(const Ref<CorvelwwwParam>& request,
                                const Ref<TownFacilityResponseTypes::Limitadd>& record);
    void GoToMenuEnd();

private:
    void UpdatePlayIn() override;
    void UpdateMain() override;

    Handle<ShopBuildTopUI> m_UI;
};
