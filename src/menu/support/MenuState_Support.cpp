/*
 * Sets up the support screen and, on leaving it, goes to the purchase history if that button was
 * pressed, or else to the top menu.
 */
#include "menu/support/MenuState_Support.h"

#include "menu/support/MenuSupportUI.h"

void MenuState_Support::SetupUI() {
    UI()->Setup();
    m_IsOnClickPurchaseHistory = false;
    OpenHeader(eSceneInfo::Support);
    UI()->SetOnClickPurchaseHistory(Bind(this, &MenuState_Support::OnClickPurchaseHistory));
}

void MenuState_Support::OnClickPurchaseHistory() {
    // Must be set before leaving starts, since ChooseNextState reads it.
    m_IsOnClickPurchaseHistory = true;
    OnClickBackButton(false);
}

int MenuState_Support::ChooseNextState() {
    return m_IsOnClickPurchaseHistory ? MenuMain::STATE_MENU_PURCHASE_HISTORY : MenuMain::STATE_MENU_TOP;
}
