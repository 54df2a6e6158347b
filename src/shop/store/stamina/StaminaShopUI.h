#pragma once

#include "shop/store/ShopOverlayUI.h"

class ScrollViewBase;
class StaminaConfirmGroup;
class StaminaItemConfirmGroup;

/// The ways to restore stamina, and the windows that confirm one.
class StaminaShopUI : public ShopOverlayUI {
    COMPONENT(StaminaShopUI, ShopOverlayUI);

public:
    void Setup();
    /// Lists the choices anew, with what the player holds now.
    void Refresh();
    /// With the item id (-1 for gems) and the count.
    Event<int, int>& OnRequest() { return m_OnRequest; }

    void OnCloseButtonCallBack() { PlayOut(); }
    void CloseConfirm();

private:
    void ChangeStep(eStep step) override;
    void OnClickRecipeButtonCallBack(int itemID);
    void OnClickItemRecipeButtonCallBack(int itemID);
    void OnConfirmCallBack(int itemID, int useNum);
    void OnItemConfirmCallBack(int itemID, int useNum);

    Handle<StaminaConfirmGroup> m_ConfirmGroup;
    Handle<StaminaItemConfirmGroup> m_ItemConfirmGroup;
    Handle<ScrollViewBase> m_Scroll;
    Event<int, int> m_OnRequest;
};
