/*
 * Holds the state in its play-in step until the purchase log has been answered, and only then lets
 * the base update go on, so that Setup finds the purchases there.
 */
#include "menu/purchase/MenuState_PurchaseHistory.h"

#include "menu/purchase/MenuPurchaseHistoryUI.h"
#include "shop/store/StoreManager.h"
#include "system/GameSystem.h"

int MenuState_PurchaseHistory::OnStateUpdate() {
    // Between the child scene's activation and its set-up.
    if (m_Step == eStep::PlayIn && m_Request != eRequest::Received) {
        if (m_Request == eRequest::None) {
            // Marked before the call, so later updates only wait and the request goes out once.
            m_Request = eRequest::RequestWait;
            GameSystem::Inst()->StoreMng()->Request_PurchaseLog(Bind(this, &MenuState_PurchaseHistory::OnResponse));
        }
        return STAY;
    }
    return MenuStateOf::OnStateUpdate();
}

void MenuState_PurchaseHistory::SetupUI() {
    UI()->Setup();
    OpenHeader(eSceneInfo::PurchaseHistory);
}
