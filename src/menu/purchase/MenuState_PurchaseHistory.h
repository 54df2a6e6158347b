#pragma once

#include "menu/MenuState.h"

class MenuPurchaseHistoryUI;

/// The screen is set up only once the purchases have arrived.
class MenuState_PurchaseHistory : public MenuStateOf<MenuPurchaseHistoryUI> {
public:
    explicit MenuState_PurchaseHistory(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_PURCHASE_HISTORY, eChildSceneID::MenuPurchaseHistory) {}

    int OnStateUpdate() override;
    void OnResponse() { m_Request = eRequest::Received; }

private:
    enum class eRequest { None, RequestWait, Received };

    void SetupUI() override;

    eRequest m_Request = eRequest::None;
};
