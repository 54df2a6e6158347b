/*
 * Sells items from the trade sale screen and shows the result. UpdatePlayIn looks up the screen
 * and hooks up its sale event and the back button; a sale then goes from the event through the
 * shop manager to OnResponse_ItemSale, while the menu stays open. Leaving takes two parts:
 * GoToMenuEnd starts the closing animation, and UpdateMain picks the next state once that has
 * ended.
 */
#include "shop/scene/ShopState_TradeSale.h"

#include "assets/sound/SoundManager.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopTradeSaleListUI.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void ShopState_TradeSale::UpdateMain() {
    if (m_UI && m_UI->IsMenuEnd()) {
        m_NextState =
            Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL : ShopMain::STATE_SHOP_TRADE_TOP;
        LeaveScreen();
    }
}

void ShopState_TradeSale::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopTradeSaleListUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // Without the component the step is left unchanged and nothing has been hooked up yet.
    if (!m_UI) {
        return;
    }
    m_UI->Setup();
    m_UI->OnClickExecuteSaleButton().Add(
        Bind(this, [this](int itemID, int amount) { OnClickSaleButtonCallBack(itemID, amount); }));
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_TradeSale::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::ItemSale);
    m_UI->PlayIn();
    ChangeStep(eStep::Main);
}

// Only starts the way out; UpdateMain waits for IsMenuEnd before it leaves the screen.
void ShopState_TradeSale::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    m_UI->PlayOut();
}

void ShopState_TradeSale::OnClickSaleButtonCallBack(int itemID, int amount) {
    GameSystem::Inst()->ShopMng()->Request_ItemSale(itemID, amount,
                                                    Bind(this, &ShopState_TradeSale::OnResponse_ItemSale));
}

void ShopState_TradeSale::OnResponse_ItemSale(const Ref<CorvelwwwParam>& /*request*/,
                                              const Ref<PlayerResponseTypes::Itemsale>& record) {
    // A missing record ends here without a window, and the confirmation stays open, as it does
    // after an error code.
    if (!record) {
        return;
    }
    const WWWTypes::ResultCode code = record->GetResult();
    if (code != WWWTypes::ResultCode::SUCCESS) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(code));
        return;
    }
    m_UI->Refresh();
    m_UI->CloseConfirm();
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::SYS_SELL);
}
