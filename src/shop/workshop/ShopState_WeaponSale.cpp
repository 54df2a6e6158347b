/*
 * Sells weapons through two screens that are loaded in turn and stay loaded together: the weapon
 * list and the sale confirmation. The list's sale button passes the selection to the confirmation,
 * whose execute button sends the request. A successful sale refreshes the list and closes only the
 * confirmation, leaving the step at Main for the next sale. Back plays both screens out, and the
 * state returns its successor after both are unloaded.
 */
#include "shop/workshop/ShopState_WeaponSale.h"

#include "assets/sound/SoundManager.h"
#include "net/APIUtility.h"
#include "shop/ShopDefine.h"
#include "shop/ShopManager.h"
#include "shop/workshop/ShopWeaponSaleUI.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponListUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

// Returns STAY until both screens are gone, then m_NextState once; the step is set to None first,
// so a further update does nothing.
int ShopState_WeaponSale::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        BeginLoadScreen(m_ChildSceneID);
        m_Step = eStep::LoadWait;
        break;
    case eStep::LoadWait:
        if (EndLoadScreen(m_ChildSceneID)) {
            m_Step = eStep::LoadStartList;
        }
        break;
    // The list's load begins only after the confirmation's has ended.
    case eStep::LoadStartList:
        BeginLoadScreen(m_ListSceneID);
        m_Step = eStep::LoadWaitList;
        break;
    case eStep::LoadWaitList:
        if (EndLoadScreen(m_ListSceneID)) {
            m_Step = eStep::PlayIn;
        }
        break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::List: break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        if (IsUnloadedScreen(m_ChildSceneID) && IsUnloadedScreen(m_ListSceneID)) {
            m_Step = eStep::None;
            return m_NextState;
        }
        break;
    }
    return STAY;
}

void ShopState_WeaponSale::UpdatePlayIn() {
    m_ListUI = UIUtility::GetMenuComponent<WeaponListUI>(SceneDefine::GetSceneInfo(m_ListSceneID).m_SceneName);
    m_UI = UIUtility::GetMenuComponent<ShopWeaponSaleUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // Both are required, since the click and reply handlers use them untested. Until both are
    // found the step stays at PlayIn and the next update looks again.
    if (!m_ListUI || !m_UI) {
        return;
    }
    m_ListUI->SetupSale();
    m_ListUI->OnClickButton().Add(Bind(this, &ShopState_WeaponSale::OnClickListButton));
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_WeaponSale::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::WeaponSale);
    m_ListUI->PlayIn();
    // Set up but not played in: the confirmation appears when OnClickListButton passes it a
    // selection.
    m_UI->Setup();
    m_UI->OnClickExecuteButton().Add(Bind(this, &ShopState_WeaponSale::OnClickExecuteButton));
    m_Step = eStep::Main;
}

void ShopState_WeaponSale::UpdateMain() {
    // The list alone decides the end, because the confirmation also plays out after each
    // successful sale.
    if (!m_ListUI || !m_ListUI->IsMenuEnd()) {
        return;
    }
    m_NextState = Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL : ShopMain::STATE_SHOP_WEAPON_TOP;
    BeginUnloadScreen(m_ChildSceneID);
    BeginUnloadScreen(m_ListSceneID);
    m_Step = eStep::UnloadChildSceneWait;
}

void ShopState_WeaponSale::OnDispose() {
    m_ListUI = nullptr;
    m_UI = nullptr;
}

void ShopState_WeaponSale::OnClickListButton() {
    // Other buttons of the list need nothing from this state.
    if (m_ListUI->SelectButton() == WeaponListUI::eButton::Sale) {
        m_UI->PlayIn(m_ListUI->SelectedWeaponList());
    }
}

void ShopState_WeaponSale::OnClickBackButton(bool /*isCallFromShortCut*/) {
    Header()->CloseSceneInfo();
    if (m_ListUI) {
        m_ListUI->PlayOut();
    }
    if (m_UI) {
        m_UI->PlayOut();
    }
}

void ShopState_WeaponSale::OnClickExecuteButton(const std::vector<int64_t>& weaponMngIDs) {
    GameSystem::Inst()->ShopMng()->Request_WeaponSale(weaponMngIDs,
                                                      Bind(this, &ShopState_WeaponSale::OnResponse_WeaponSale));
}

void ShopState_WeaponSale::OnResponse_WeaponSale(ShopDefine::eWeaponSaleResult result, const std::string& message) {
    // A refusal keeps the confirmation and the selection as they are.
    if (result != ShopDefine::eWeaponSaleResult::Success) {
        APIUtility::ShowErrorWindowOk(message);
        return;
    }
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::SYS_SELL, {}, 1, 0, -1, -1);
    m_ListUI->Refresh();
    m_UI->PlayOut();
}
