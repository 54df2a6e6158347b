/*
 * Runs the furniture list screen for buying and for selling. Each state's UpdatePlayIn finds the
 * screen, prepares it and moves to Main; GoToMenuEnd starts the closing animation, and UpdateMain
 * picks the next state once that has ended.
 */
#include "shop/scene/ShopState_BuildList.h"

#include "assets/sound/VoiceController.h"
#include "room/shop/RoomObjShopList.h"
#include "room/shop/RoomShopListUI.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

ShopState_BuildList::ShopState_BuildList(ShopMain& owner)
    : ShopScreenState(owner, eChildSceneID::RoomShopListUI), m_RoomObjShopList(MakeRef<RoomObjShopList>()) {}

Handle<RoomShopListUI> ShopState_BuildList::FindScreen() {
    // Looked up by scene name on each attempt; an empty result makes UpdatePlayIn return and try
    // again at the next update.
    m_UI = UIUtility::GetMenuComponent<RoomShopListUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    return m_UI;
}

void ShopState_BuildList::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    // A selected shortcut wins over the screen's own transit. The next state must be settled
    // before LeaveScreen, as the base class returns it after the unload.
    if (Header()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else if (m_UI->Transit() == RoomShopListUI::eTransit::Room) {
        // A piece bought to be placed: the room takes it over.
        m_Owner.SetNextTransitSceneID(eSceneID::Room);
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        m_NextState = ShopMain::STATE_SHOP_BUILD_TOP;
    }
    LeaveScreen();
}

void ShopState_BuildList::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    if (m_UI) {
        // Closing only begins here; UpdateMain waits for IsMenuEnd before it unloads the scene.
        m_UI->PlayOut();
    }
}

void ShopState_BuildBuy::UpdatePlayIn() {
    if (!FindScreen()) {
        return;
    }
    GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_003, "voice_210", true);
    m_UI->Setup(m_RoomObjShopList, {});
    m_UI->SetMode(RoomObjListWindow::eMode::Shop);
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_BuildBuy::OnClickBackButton));
    m_UI->PlayIn();
    ChangeStep(eStep::Main);
}

void ShopState_BuildSale::UpdatePlayIn() {
    if (!FindScreen()) {
        return;
    }
    m_UI->SetMode(RoomObjListWindow::eMode::Have);
    m_UI->Setup(m_RoomObjShopList, {});
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_BuildSale::OnClickBackButton));
    m_UI->PlayIn();
    ChangeStep(eStep::Main);
}
