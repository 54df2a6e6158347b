#pragma once

#include "shop/scene/ShopState.h"

class ShopTradeSaleListUI;
namespace PlayerResponseTypes {
struct Itemsale;
}

/// The sale of growth items for gold; back returns to the trade top.
class ShopState_TradeSale : public ShopState {
public:
    using ShopState::ShopState;

    int GetStateID() const override { return ShopMain::STATE_SHOP_TRADE_SALE; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool /*isCallFromShortCut*/) override { GoToMenuEnd(); }

    void GoToMenuEnd();
    void OnClickSaleButtonCallBack(int itemID, int amount);
    void OnResponse_ItemSale(const Ref<CorvelwwwParam>& request, const Ref<PlayerResponseTypes::Itemsale>& record);

private:
    enum class eStep { None = -1, First, LoadStart, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdatePlayIn();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::ShopTradeSaleListUI;
    Handle<ShopTradeSaleListUI> m_UI;
};
