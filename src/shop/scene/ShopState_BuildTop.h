#pragma once

#include "shop/scene/ShopState.h"

class ShopBuildTopUI;
namespace RoomObjectResponseTypes {
struct Limitadd;
}
namespace TownFacilityResponseTypes {
struct Limitadd;
}

/// The build shop's menu: furniture to buy and to sell, and the paid extensions of the furniture and facility
/// storage, which it carries out while the menu stays.
class ShopState_BuildTop : public ShopState {
public:
    using ShopState::ShopState;

    int GetStateID() const override { return ShopMain::STATE_SHOP_BUILD_TOP; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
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
    enum class eStep { None = -1, First, LoadStart, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdatePlayIn();
    void UpdateMain();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::ShopBuildTopUI;
    Handle<ShopBuildTopUI> m_UI;
};
