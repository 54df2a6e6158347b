/*
 * Declares the shop state that runs the item sale on top of the shared screen steps of
 * ShopScreenState.
 */
#pragma once

#include "shop/scene/ShopScreenState.h"

class ShopTradeSaleListUI;
namespace PlayerResponseTypes {
struct Itemsale;
}

/// The sale of growth items for gold; back returns to the trade top.
class ShopState_TradeSale : public ShopScreenState {
public:
    explicit ShopState_TradeSale(ShopMain& owner) : ShopScreenState(owner, eChildSceneID::ShopTradeSaleListUI) {}

    int GetStateID() const override { return ShopMain::STATE_SHOP_TRADE_SALE; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool /*isCallFromShortCut*/) override { GoToMenuEnd(); }

    void GoToMenuEnd();
    void OnClickSaleButtonCallBack(int itemID, int amount);
    void OnResponse_ItemSale(const Ref<CorvelwwwParam>& request, const Ref<PlayerResponseTypes::Itemsale>& record);

private:
    void UpdatePlayIn() override;
    void UpdateMain() override;

    // Null until UpdatePlayIn has found the screen's component, and null again after OnDispose.
    Handle<ShopTradeSaleListUI> m_UI;
};
