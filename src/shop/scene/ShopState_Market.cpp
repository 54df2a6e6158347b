/*
 * Runs the market from product setup to unload. OnStateUpdate initializes the store's products,
 * loads the screen and plays it in, then stays in Main until the screen has closed. Purchase and
 * Exchange start a sequence whose callback sets m_IsReloadUI, and Main then closes, refreshes and
 * reopens the screen through ExecReloadUI. On leaving, the screen's resources go first, then the
 * shown products are reported, and the child scene is unloaded last.
 */
#include "shop/scene/ShopState_Market.h"

#include "data/master/TutorialIds.h"
#include "shop/store/ShopMarketUI.h"
#include "shop/store/gem/GemShopAPI.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

ShopState_Market::~ShopState_Market() = default;

int ShopState_Market::OnStateUpdate() {
    const auto game = GameSystem::Inst();
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // This block lasts through the product request and the load, until SetupAndPlayUI releases
        // it.
        BlockInput(true);
        ChangeStep(eStep::InitProducts);
        break;
    case eStep::InitProducts:
        // The wait step is set before the request goes out. If the callback ran at once, setting
        // it afterwards would overwrite LoadStart and the state would wait for good.
        ChangeStep(eStep::InitProducts_Wait);
        game->StoreMng()->Request_InitializeProducts(Bind(this, &ShopState_Market::OnCompleteInitProducts), true, true);
        break;
    case eStep::InitProducts_Wait: break;
    case eStep::LoadStart:
        BeginLoadScreen(m_ChildSceneID);
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait:
        if (EndLoadScreen(m_ChildSceneID)) {
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn:
        if (SetupAndPlayUI()) {
            ChangeStep(eStep::Main);
        }
        break;
    case eStep::Main:
        // While a reload runs, this breaks out before the IsMenuEnd check below. The reload closes
        // the screen too, and that would otherwise be taken for the player leaving.
        if (m_IsReloadUI) {
            if (!ExecReloadUI()) {
                break;
            }
            m_IsReloadUI = false;
            BlockInput(false);
        }
        if (!m_UI || !m_UI->IsMenuEnd()) {
            break;
        }
        m_NextState = Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL : ShopMain::STATE_SHOP_TOP;
        m_UI->UnloadResource();
        ChangeStep(eStep::UnloadResourceWait);
        break;
    case eStep::UnloadResourceWait:
        if (!m_UI->IsCompleteUnload()) {
            break;
        }
        m_UI->Destroy();
        m_UI = nullptr;
        if (m_API_SetShown && m_API_SetShown->ExistAnyProduct()) {
            // The flag is cleared before the flow starts, so a completion that arrives straight
            // away is still seen in SetShownWait.
            m_FinishProductSetShown = false;
            m_API_SetShown->SetShownFlow(Bind(this, &ShopState_Market::OnCompleteSetShownFlow));
            ChangeStep(eStep::SetShownWait);
        } else {
            ChangeStep(eStep::UnloadChildScene);
        }
        break;
    case eStep::SetShownWait:
        if (m_FinishProductSetShown) {
            ChangeStep(eStep::UnloadChildScene);
        }
        break;
    case eStep::UnloadChildScene:
        BeginUnloadScreen(m_ChildSceneID);
        ChangeStep(eStep::UnloadChildSceneWait);
        break;
    case eStep::UnloadChildSceneWait:
        if (IsUnloadedScreen(m_ChildSceneID)) {
            game->RequesetUnloadUnusedAssets();
            Header()->SetActiveGemAddButton(true);
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

bool ShopState_Market::SetupAndPlayUI() {
    m_UI = UIUtility::GetMenuComponent<ShopMarketUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    m_UI->Setup(this);
    if (!Header()->IsOpen()) {
        Header()->Open();
    }
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_Market::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Market);
    m_UI->Refresh();
    m_UI->RefreshButton();
    m_UI->RefreshPageButton();
    m_UI->PlayIn();
    Header()->SetActiveGemAddButton(false);
    BlockInput(false);
    const auto game = GameSystem::Inst();
    game->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::OverlayUI,
                                      UIBackGroundManager::eBackGroundID::Trade, true);
    game->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_ITEM_SHOP);
    return true;
}

// Does one step per call, so a reload is spread over several updates: play out, wait for the menu
// to end, refresh, play in, wait until opened, and return true on the call after that. The refresh
// happens while the screen is closed, so the contents do not change in view.
bool ShopState_Market::ExecReloadUI() {
    switch (m_ReloadStep) {
    case eReloadStep::None:
    case eReloadStep::Close:
        m_UI->PlayOut();
        m_ReloadStep = eReloadStep::Refresh;
        return false;
    case eReloadStep::Refresh:
        if (m_UI->IsMenuEnd()) {
            RefreshUI();
            m_ReloadStep = eReloadStep::Open;
        }
        return false;
    case eReloadStep::Open:
        m_UI->PlayIn();
        m_ReloadStep = eReloadStep::WaitOpen;
        return false;
    case eReloadStep::WaitOpen:
        if (m_UI->IsOpened()) {
            m_ReloadStep = eReloadStep::End;
        }
        return false;
    case eReloadStep::End: return true;
    }
    return true;
}

void ShopState_Market::OnClickBackButton(bool isCallFromShortCut) {
    // A shortcut to the market from inside the market drops the selection and leaves the screen
    // open. Left set, the selection would make Main choose COMMON_STATE_FINAL at the next close.
    if (isCallFromShortCut && Header()->SelectedShortCutButton() == GlobalUI::eShortCutButton::Market) {
        Header()->ResetSelectedShortCut();
        return;
    }
    GoToMenuEnd();
}

void ShopState_Market::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    if (m_UI) {
        m_UI->PlayOut();
    }
    GameSystem::Inst()->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::OverlayUI);
}

// The API object is made on the first purchase and kept for later ones, while its callbacks are
// bound again on each call.
void ShopState_Market::Purchase(int id) {
    if (!m_API_Purchase) {
        m_API_Purchase = MakeRef<GemShopAPI_Purchase>();
    }
    m_API_Purchase->RefreshUI = Bind(this, &ShopState_Market::RefreshUI);
    m_API_Purchase->OpenScrollListWindow = Bind(this, &ShopState_Market::OpenScrollList);
    m_API_Purchase->Purchase(id, Bind(this, &ShopState_Market::BeginReloadUI));
}

void ShopState_Market::Exchange(int64_t exchangeShopId, int buyAmount) {
    if (!m_API_Exchange) {
        m_API_Exchange = MakeRef<GemShopAPI_Exchange>();
    }
    m_API_Exchange->RefreshUI = Bind(this, &ShopState_Market::RefreshUI);
    m_API_Exchange->Exchange(exchangeShopId, buyAmount, Bind(this, &ShopState_Market::BeginReloadUI));
}

// An empty list returns before the API object is made. If no products are ever added,
// m_API_SetShown stays null and UnloadResourceWait goes straight to UnloadChildScene.
void ShopState_Market::AddShownList(const StoreManager::Products& list) {
    if (list.empty()) {
        return;
    }
    if (!m_API_SetShown) {
        m_API_SetShown = MakeRef<GemShopAPI_SetShown>();
    }
    m_API_SetShown->AddShownList(list);
}

void ShopState_Market::RefreshUI() {
    if (m_UI) {
        m_UI->Refresh();
        m_UI->RefreshButton();
    }
}

void ShopState_Market::OpenScrollList(const std::string& title, const std::string& message,
                                      const std::string& subMessage) {
    if (m_UI) {
        m_UI->OpenPurchaseListWindow(title, message, subMessage);
    }
}

// Passed to the purchase and exchange sequences as their callback. Input stays blocked until Main
// sees ExecReloadUI return true. Setting Close matters from the second reload on, since the step
// is still at End from the one before.
void ShopState_Market::BeginReloadUI(int /*button*/) {
    BlockInput(true);
    m_IsReloadUI = true;
    m_ReloadStep = eReloadStep::Close;
}

// The block is registered under the owner's node, so blocking and releasing must both go through
// the same object.
void ShopState_Market::BlockInput(bool isBlocked) {
    UIInputBlock::Global()->SetBlockObj(m_Owner.GetNode(), isBlocked);
}
