#pragma once

#include "menu/MenuScreen.h"

/// Pages of support, opened in the device's browser, and the way to the purchase history.
class MenuSupportUI : public MenuScreen {
    COMPONENT(MenuSupportUI, MenuScreen);

public:
    static constexpr int CONTACT_PAGE = 1001;
    static constexpr int PURCHASE_HISTORY = 1004;

    void Setup() {}
    /// `fbutton` is the button's web page id.
    void OnSelectButtonCallBack(int fbutton);
    void OnClickPurchaseHistory() { m_OnClickPurchaseHistory(); }
    void OnBackButtonCallBack() override {}
    void SetOnClickPurchaseHistory(Callback<> action) { m_OnClickPurchaseHistory = std::move(action); }

private:
    Callback<> m_OnClickPurchaseHistory;
};
