/*
 * Runs the weapon-making screen as one state of the shop. UpdatePlayIn fetches the loaded screen
 * and binds its buttons; an execute click sends the recipe to the server, and only a successful
 * reply starts the effect. Leaving takes two parts: back closes the header and starts the
 * play-out, and UpdateMain picks the next state once the menu reports its end.
 */
#include "shop/workshop/ShopState_WeaponCreate.h"

#include "assets/sound/VoiceController.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "shop/ShopManager.h"
#include "shop/workshop/ShopWeaponCreateUI.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void ShopState_WeaponCreate::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopWeaponCreateUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // Returning before ChangeStep keeps the state out of Main, so nothing is bound or shown
    // without the component.
    if (!m_UI) {
        return;
    }
    m_UI->Setup();
    m_UI->OnClickExecuteButton().Add(Bind(this, &ShopState_WeaponCreate::OnClickExecuteButton));
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_WeaponCreate::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::WeaponCreate);
    GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_005, "voice_208", true);
    m_UI->PlayIn();
    GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_WPN_CREATE);
    ChangeStep(eStep::Main);
}

void ShopState_WeaponCreate::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    m_UI->Destroy();
    // The shortcut is read after the play-out, just before leaving: a selected one ends the whole
    // shop state, otherwise the workshop's menu follows.
    m_NextState = Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL : ShopMain::STATE_SHOP_WEAPON_TOP;
    LeaveScreen();
}

void ShopState_WeaponCreate::OnClickBackButton(bool /*isCallFromShortCut*/) {
    GoToMenuEnd();
}

void ShopState_WeaponCreate::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    if (m_UI) {
        m_UI->PlayOut();
    }
}

void ShopState_WeaponCreate::OnClickExecuteButton(int recipeID) {
    GameSystem::Inst()->ShopMng()->Request_WeaponMake(recipeID,
                                                      Bind(this, &ShopState_WeaponCreate::OnResponse_WeaponMake));
}

void ShopState_WeaponCreate::OnResponse_WeaponMake(const Ref<CorvelwwwParam>& /*request*/,
                                                   const Ref<PlayerResponseTypes::Weaponmake>& record) {
    // A null record is dropped without a message here, while a failed result shows its own text.
    // Neither leaves the screen.
    if (!record) {
        return;
    }
    if (record->GetResult() != WWWTypes::ResultCode::SUCCESS) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(record->GetResult()));
        return;
    }
    // OnDispose clears m_UI, so the handle is tested before use.
    if (m_UI) {
        m_UI->StartCreateEffect();
    }
}
