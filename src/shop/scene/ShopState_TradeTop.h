#pragma once

#include "shop/scene/ShopState.h"

class ShopTradeTopUI;

/// The trade area's menu: ordinary trades, a group of limited trades or the item sale. Its choice goes on through the
/// top state, which turns into the screen that the choice names.
class ShopState_TradeTop : public ShopState {
public:
    using ShopState::ShopState;

    int GetStateID() const override { return ShopMain::STATE_SHOP_TRADE_TOP; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    void GoToMenuEnd();
    void OnClickButtonCallBack() { GoToMenuEnd(); }

private:
    enum class eStep { None = -1, First, Request_Wait, LoadStart, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdatePlayIn();
    void UpdateMain();
    int UpdateUnloadWait();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::ShopTradeTopUI;
    Handle<ShopTradeTopUI> m_UI;
    /// The choice handed to the screen.
    Ref<ShopMainBase::SelectData> m_SceneData;
};
