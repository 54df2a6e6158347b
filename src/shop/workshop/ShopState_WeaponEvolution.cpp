/*
 * Evolves the shop's target weapon and then walks through the effect, the result window and the
 * unlock notices. The server's reply only arms this sequence; UpdateMain drives it through
 * ExecEvolutionEffect, one step per call, until Finish. Both ways out set m_NextState before they
 * start the play-out: back chooses the list or a shortcut, and WaitUnlock can choose the character
 * quests. UpdateMain then leaves with that value once the menu has ended.
 */
#include "shop/workshop/ShopState_WeaponEvolution.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "net/APIUtility.h"
#include "shop/ShopDefine.h"
#include "shop/ShopManager.h"
#include "shop/workshop/ShopWeaponEvolutionUI.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/Unlock.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void ShopState_WeaponEvolution::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopWeaponEvolutionUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return;
    }
    m_UI->Setup(m_Owner.TargetWeaponMngID());
    m_UI->OnClickExecuteButton().Add(Bind(this, &ShopState_WeaponEvolution::OnClickExecuteButton));
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_WeaponEvolution::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::WeaponEvolution);
    m_UI->PlayIn();
    ChangeStep(eStep::Main);
}

void ShopState_WeaponEvolution::UpdateMain() {
    // Tested before the menu's end, because the last steps can start the play-out themselves. The
    // flag falls only when the sequence returns true.
    if (m_PlayingWeaponEvolution && ExecEvolutionEffect()) {
        m_PlayingWeaponEvolution = false;
    }
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    m_UI->Destroy();
    LeaveScreen();
}

void ShopState_WeaponEvolution::OnClickBackButton(bool /*isCallFromShortCut*/) {
    // Chosen at the click and not in UpdateMain, which has to keep the different target that
    // WaitUnlock may have set.
    m_NextState =
        Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL : ShopMain::STATE_SHOP_WEAPON_EVOLUTION_LIST;
    Header()->CloseSceneInfo();
    if (m_UI) {
        m_UI->PlayOut();
    }
}

void ShopState_WeaponEvolution::OnClickExecuteButton(int64_t weaponMngID, int recipeID) {
    GameSystem::Inst()->ShopMng()->Request_WeaponEvolution(
        weaponMngID, recipeID, Bind(this, &ShopState_WeaponEvolution::OnResponse_WeaponEvolution));
}

void ShopState_WeaponEvolution::OnResponse_WeaponEvolution(ShopDefine::eWeaponEvolutionResult result,
                                                           const std::string& message) {
    if (result != ShopDefine::eWeaponEvolutionResult::Success) {
        APIUtility::ShowErrorWindowOk(message);
        return;
    }
    // The lock covers the effect. OpenResultWindow gives input back for the window, and
    // CloseResultWindow lifts the lock itself.
    if (m_UI) {
        m_UI->Lock();
    }
    m_EvolutionStep = eEvolutionStep::PlayEvolutionEffect;
    m_PlayingWeaponEvolution = true;
}

// Advances by at most one step per call. When WaitEvolutionEffect finds the effect over, for
// example, it only sets OpenResultWindow, and the window opens on the next call. Finish resets the
// step to None, ready for another evolution, and is the one case that returns true.
bool ShopState_WeaponEvolution::ExecEvolutionEffect() {
    switch (m_EvolutionStep) {
    case eEvolutionStep::None: break;
    case eEvolutionStep::PlayEvolutionEffect:
        m_UI->StartEvolutionEffect();
        m_EvolutionStep = eEvolutionStep::WaitEvolutionEffect;
        break;
    case eEvolutionStep::WaitEvolutionEffect:
        if (!m_UI->IsPlayingEvolutionEffect()) {
            m_EvolutionStep = eEvolutionStep::OpenResultWindow;
        }
        break;
    case eEvolutionStep::OpenResultWindow: OpenResultWindow(); break;
    // Nothing to do here: the window's callback moves the step on to CloseResultWindow.
    case eEvolutionStep::WaitResultWindow: break;
    case eEvolutionStep::CloseResultWindow:
        m_UI->Unlock();
        GameSystem::Inst()->GetUnlock()->Play(Unlock::eStartPoint::CharaQuestUnlock, false, false);
        m_EvolutionStep = eEvolutionStep::Unlock;
        break;
    case eEvolutionStep::Unlock: WaitUnlock(); break;
    case eEvolutionStep::Finish: m_EvolutionStep = eEvolutionStep::None; return true;
    }
    return false;
}

void ShopState_WeaponEvolution::OpenResultWindow() {
    m_UI->UnlockInput();
    m_UI->Refresh();
    // Looked up by the target's management ID after the successful reply. A missing record skips
    // the name lookup but still opens the window, so the sequence can go on.
    const Ref<UserWeaponData> record = UserDataManager::Current().GetUserWpnData(m_Owner.TargetWeaponMngID());
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string name =
        record ? WeaponListDB_Ext::GetParam(db.GetWeaponListDB(), record->Param()->WeaponID()).m_WeaponName : "";
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::OK, db.GetTextCommon(eText_CommonDB::WeaponEvolutionEvolutionTitle),
        db.GetTextCommon(eText_CommonDB::WeaponEvolutionEvolutionDoneMessage, name), "",
        Bind(this, [this](int) { m_EvolutionStep = eEvolutionStep::CloseResultWindow; }));
    // Relies on the answer coming after Open has returned; a callback run inside Open would have
    // its CloseResultWindow overwritten here.
    m_EvolutionStep = eEvolutionStep::WaitResultWindow;
}

void ShopState_WeaponEvolution::WaitUnlock() {
    const Unlock& unlock = *GameSystem::Inst()->GetUnlock();
    if (unlock.IsPlaying()) {
        return;
    }
    // Set for every result, so the sequence ends whether or not the player goes on to the quests.
    m_EvolutionStep = eEvolutionStep::Finish;
    if (unlock.GetResult() == Unlock::eResult::Success_GotoCharaQuest) {
        // Takes the same exit as a shortcut, but with the scene to go to set on the owner first.
        // The play-out then lets UpdateMain leave.
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        m_Owner.SetNextTransitSceneID(GameStateUtility::SetupCharaQuestTransit());
        Header()->CloseSceneInfo();
        m_UI->PlayOut();
    }
}
