/*
 * Shows the shop's main menu and turns the chosen button into the next state or scene.
 * OnStateUpdate loads the screen, plays it in and waits in Main. A button or back starts the
 * closing through GoToMenuEnd, and the destination is worked out once the screen has gone out. It
 * is held in m_NextState while the child scene unloads.
 */
#include "shop/scene/ShopState_Top.h"

#include "shop/ShopDefine.h"
#include "shop/ShopUtility.h"
#include "shop/scene/ShopTopUI.h"
#include "shop/store/AgeConfirmWindow.h"
#include "shop/store/StoreManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using eMainButton = ShopTopUI::eMainButton;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

int ShopState_Top::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait: return UpdateUnloadWait();
    }
    return STAY;
}

void ShopState_Top::UpdateFirst() {
    BeginLoadScreen(m_ChildSceneID);
    ChangeStep(eStep::LoadWait);
}

void ShopState_Top::UpdateLoadWait() {
    if (EndLoadScreen(m_ChildSceneID)) {
        ChangeStep(eStep::PlayIn);
    }
}

void ShopState_Top::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopTopUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return;
    }
    m_UI->Setup();
    m_UI->OnClickMainButton().Add(Bind(this, &ShopState_Top::OnClickButton));
    Header()->Open();
    Header()->SetSceneInfo(eBackButtonIconType::Home, eSceneInfo::Shop);
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_Top::OnClickBackButton));
    m_UI->PlayIn();
    ChangeStep(eStep::Main);
}

void ShopState_Top::UpdateMain() {
    // On the way back to the title the screen goes before its scene.
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    // The selection is read from m_UI before its scene starts to unload. A shortcut skips
    // ChooseNextState, so the owner flags and hand-over values set there are left alone.
    m_NextState = Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL : ChooseNextState();
    BeginUnloadScreen(m_ChildSceneID);
    ChangeStep(eStep::UnloadChildSceneWait);
}

int ShopState_Top::UpdateUnloadWait() {
    if (!IsUnloadedScreen(m_ChildSceneID)) {
        return STAY;
    }
    ChangeStep(eStep::None);
    return m_NextState;
}

void ShopState_Top::OnClickButton() {
    const auto game = GameSystem::Inst();
    // The market needs an age check first when the store asks for one. The first callback carries
    // on to GoToMenuEnd. The second clears the selection, so pressing back afterwards leads to the
    // town and not to the market.
    if (m_UI->SelectButton() == eMainButton::Market && game->StoreMng()->IsNeedCheckAge()) {
        game->GetAgeConfirmWindow()->Open(Bind(this, &ShopState_Top::GoToMenuEnd),
                                          Bind(this, [this] { m_UI->ClearSelectButton(); }));
        return;
    }
    GoToMenuEnd();
}

void ShopState_Top::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    m_UI->PlayOut();
}

int ShopState_Top::ChooseNextState() {
    switch (m_UI->SelectButton()) {
    case eMainButton::Trade:
        m_Owner.SetIsTradeListReset(true);
        m_Owner.SetIsRequestVocie(true);
        return ShopMain::STATE_SHOP_TRADE_TOP;
    case eMainButton::Weapon: {
        if (!ShopUtility::IsTransitWeaponEvolutionAdv()) {
            m_Owner.SetIsRequestVocie(true);
            return ShopMain::STATE_SHOP_WEAPON_TOP;
        }
        // The story first; the shop opens again on the workshop after it.
        GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
        handOver.SetQuestStartMode(GameGlobalParameter::eQuestStartMode::NotTop);
        handOver.SetAdvParam(ShopDefine::ADV_ID_WPN_EVOLUTION, eSceneID::Shop, false);
        // ShopState_Init reads this value when the shop opens again and goes to
        // STATE_SHOP_WEAPON_TOP, not to the top menu.
        handOver.SetShopStartType(GameGlobalParameter::eShopStartType::Weapon);
        return LeaveFor(eSceneID::ADV);
    }
    case eMainButton::Build: m_Owner.SetIsRequestVocie(true); return ShopMain::STATE_SHOP_BUILD_TOP;
    case eMainButton::Market: return ShopMain::STATE_SHOP_MARKET;
    // Back closes the screen without choosing a button, which ends up here.
    case eMainButton::None: return LeaveFor(eSceneID::Town);
    }
    return LeaveFor(eSceneID::Town);
}

// COMMON_STATE_FINAL says that the shop's states are over but not where to go, so the scene is
// recorded on the owner first.
int ShopState_Top::LeaveFor(eSceneID scene) {
    m_Owner.SetNextTransitSceneID(scene);
    return GameStateMain::COMMON_STATE_FINAL;
}
