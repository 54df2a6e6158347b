/*
 * Handles the support buttons by id: one is passed to the owner's callback, the others are looked
 * up as web addresses.
 */
#include "menu/support/MenuSupportUI.h"

#include "data/master/WebDataListUtil.h"
#include "data/player/UserDataManager.h"
#include "platform/device/Device.h"

FIELDS(MenuSupportUI);
METHODS(MenuSupportUI, OnSelectButtonCallBack, OnClickPurchaseHistory);

void MenuSupportUI::OnSelectButtonCallBack(int fbutton) {
    using namespace WebDataListUtil;
    if (fbutton == PURCHASE_HISTORY) {
        m_OnClickPurchaseHistory();
        return;
    }
    std::string address = GetIDToAdress(fbutton);
    if (fbutton == CONTACT_PAGE) {
        // The address is itself the format string, filled with the player's code. Escaping keeps
        // characters such as & or # inside the query value.
        address = Format(address, EscapeQueryValue(UserDataManager::Current().GetUserData()->MyCode()));
    }
    // Only pages of the net go to the browser.
    if (address.starts_with("https://") || address.starts_with("http://")) {
        Device::Services().OpenAddress(address);
    }
}
