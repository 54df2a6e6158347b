/*
 * Runs the transfer screen as a step machine that OnStateUpdate advances and the window callbacks
 * redirect. The child scene is loaded and activated, its UI is found and wired once, and the
 * player picks one of two branches: account linking, polled until it has a result, or a password
 * sent to the server, whose answer fills a second window. Declining the link, or leaving the
 * password window undecided, goes back to PlayIn, which reopens the selection. On the way out
 * m_NextState is set first and returned only when the child scene has been unloaded.
 */
#include "menu/transfer/MenuState_PlayerMoveConfiguration.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "menu/transfer/DataInheritenceSelectContnt.h"
#include "menu/transfer/MenuPlayerMoveConfigurationUI.h"
#include "net/APIUtility.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "system/session/AccountLinker.h"
#include "system/session/LoginManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using eWindowType = MenuPlayerMoveConfigurationUI::eWindowType;

LoginManager& Login() {
    return *GameSystem::Inst()->GetLoginManager();
}

} // namespace

int MenuState_PlayerMoveConfiguration::OnStateUpdate() {
    const auto loader = SceneLoader::Inst();
    // The comparison leans on the order of the enumerators: steps declared after PlayIn count as
    // needing m_UI. The unload wait is exempt, because otherwise the next state could not be
    // returned once the UI is gone.
    if (m_Step > eStep::PlayIn && m_Step != eStep::UnloadChildSceneWait && !m_UI) {
        return STAY; // The game is on its way back to the title.
    }
    switch (m_Step) {
    case eStep::First:
        loader->AdditiveChildSceneAsync(m_ChildSceneID);
        m_Step = eStep::LoadWait;
        break;
    case eStep::LoadWait:
        if (loader->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
            loader->ActivationChildScene(m_ChildSceneID);
            m_Step = eStep::PlayIn;
        }
        break;
    case eStep::PlayIn:
        // False means that the UI component was not found yet, so the step stays and the next
        // update tries again.
        if (SetupAndPlayUI()) {
            m_Step = eStep::PlayInWait;
        }
        break;
    case eStep::PlayInWait:
        if (!m_DataInheritenceSelectWindow->IsPlayingAnim()) {
            m_Step = eStep::MainSelect;
        }
        break;
    case eStep::AccountLinkWait:
        if (AccountLinker::GetState() != AccountLinker::eResult::Access) {
            ChangeStep(eStep::AccountLinkEndDialog);
        }
        break;
    case eStep::MainIDAndPass: UpdateMainIDAndPass(); break;
    case eStep::UnloadChildSceneWait:
        if (loader->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            // None lies below PlayIn and has no work, so a later update just stays until
            // OnStateEnter sets First again.
            m_Step = eStep::None;
            return m_NextState;
        }
        break;
    case eStep::Close:
        // The result window's close leaves from here too: the screen goes only once that window has played out,
        // so that it is not cut off halfway.
        if (!m_DataInheritenceSelectWindow->IsPlayingAnim() && !m_UI->IsPlaying()) {
            Unload();
        }
        break;
    case eStep::None:
    case eStep::MainSelect:
    case eStep::AccountLinkNotifyDialog:
    case eStep::AccountLinkEndDialog: break;
    }
    return STAY;
}

// Wires the UI on the first successful pass only. Later passes, such as the one after a declined
// link, find m_UI set and go straight to reopening the selection, so the click handlers are not
// added twice.
bool MenuState_PlayerMoveConfiguration::SetupAndPlayUI() {
    if (!m_UI) {
        m_UI = UIUtility::GetMenuComponent<MenuPlayerMoveConfigurationUI>(
            SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
        if (!m_UI) {
            return false;
        }
        m_SelectGroup = m_UI->GetSelectGroup();
        m_DataInheritenceSelectWindow = m_SelectGroup->GetNode()->GetComponentInChildren<DataInheritenceSelectContnt>();
        m_UI->Setup();
        m_UI->m_OnClickInputPasswordDecideButton +=
            Bind(this, &MenuState_PlayerMoveConfiguration::OnClickInputPasswordDecideButton);
        m_UI->m_OnClickPlayerMoveDataCloseButton +=
            Bind(this, &MenuState_PlayerMoveConfiguration::OnClickPlayerMoveDataCloseButton);
        m_UI->SetOpenWindowType(eWindowType::InputPassword);
        m_DataInheritenceSelectWindow->Setup(true);
        m_DataInheritenceSelectWindow->SetCallback(
            Bind(this, &MenuState_PlayerMoveConfiguration::OnClickALButtonPlatform),
            Bind(this, &MenuState_PlayerMoveConfiguration::OnClickALButtonUseIDAndPassword),
            Bind(this, &MenuState_PlayerMoveConfiguration::OnClickCloseButton));
    }
    m_UI->SetEnableInput(true);
    OpenSelectGroup();
    return true;
}

void MenuState_PlayerMoveConfiguration::OpenSelectGroup() {
    m_SelectGroup->Open();
}

void MenuState_PlayerMoveConfiguration::ChangeStep(eStep step) {
    using enum eText_MessageDB;
    // Stored before the switch because an entry action may change the step again. A ComError
    // result goes from AccountLinkEndDialog through CloseTo to Close, and storing the step
    // afterwards would overwrite that Close.
    m_Step = step;
    const GameSystem& game = *GameSystem::Inst();
    switch (step) {
    case eStep::AccountLinkNotifyDialog:
        m_SelectGroup->Close();
        game.CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, PlayerMoveSettingConfirm,
                                  PlayerMoveSettingConfirm_Android,
                                  Bind(this, &MenuState_PlayerMoveConfiguration::OnClickNotifyConfirm));
        break;
    case eStep::AccountLinkWait:
        // Stays open through the whole wait; ShowLinkResult closes it at its end, whatever the
        // result.
        game.ConnectingIcon()->Open();
        AccountLinker::CheckCreate();
        AccountLinker::SetAcountLinkData();
        break;
    case eStep::AccountLinkEndDialog: ShowLinkResult(); break;
    case eStep::MainIDAndPass:
        m_SelectGroup->Close();
        m_UI->PlayIn();
        break;
    case eStep::Close: m_SelectGroup->Close(); break;
    // PlayIn arrives here with nothing to do on entry: the next update runs SetupAndPlayUI for it.
    default: break;
    }
}

// Success and LogInError each open a window whose confirmation leads back to the selection, while
// ComError leaves for the menu top. The wait step ends only on a state other than Access, so that
// case has nothing to show.
void MenuState_PlayerMoveConfiguration::ShowLinkResult() {
    using enum eText_MessageDB;
    const GameSystem& game = *GameSystem::Inst();
    switch (AccountLinker::GetState()) {
    case AccountLinker::eResult::ComError: CloseTo(MenuMain::STATE_MENU_TOP); break;
    case AccountLinker::eResult::LogInError:
        APIUtility::ShowErrorWindowOk(game.DbMng()->GetTextMessage(PlayerMoveSettingResultError_Android),
                                      Bind(this, &MenuState_PlayerMoveConfiguration::OnClickResultErrorConfirm));
        break;
    case AccountLinker::eResult::Success:
        game.CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, PlayerMoveSettingConfirm,
                                  PlayerMoveSettingResultSuccess,
                                  Bind(this, &MenuState_PlayerMoveConfiguration::OnClickResultSuccessConfirm));
        break;
    case AccountLinker::eResult::Access: break;
    }
    game.ConnectingIcon()->Close();
}

// Does nothing until the UI reports its end. A selected shortcut is checked first and unloads at
// once, without passing through Close. With neither a shortcut nor a decision, the step falls back
// to PlayIn and the selection opens again.
void MenuState_PlayerMoveConfiguration::UpdateMainIDAndPass() {
    if (!m_UI->IsMenuEnd()) {
        return;
    }
    if (GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut()) {
        m_NextState = MenuMain::COMMON_STATE_FINAL;
        Unload();
    } else if (!m_UI->IsDecided()) {
        m_Step = eStep::PlayIn;
    }
    // A chosen password waits here for the server's id.
}

void MenuState_PlayerMoveConfiguration::Unload() {
    SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
    m_Step = eStep::UnloadChildSceneWait;
}

// The next state is only stored here. Close waits for both animations, Unload starts the
// unloading, and OnStateUpdate returns the stored value once that is complete.
void MenuState_PlayerMoveConfiguration::CloseTo(int nextState) {
    m_NextState = nextState;
    ChangeStep(eStep::Close);
}

void MenuState_PlayerMoveConfiguration::OnClickALButtonPlatform() {
    // Drops clicks that come while the selection is still opening or after a branch has been
    // taken.
    if (m_Step == eStep::MainSelect) {
        ChangeStep(eStep::AccountLinkNotifyDialog);
    }
}

void MenuState_PlayerMoveConfiguration::OnClickALButtonUseIDAndPassword() {
    if (m_Step == eStep::MainSelect) {
        ChangeStep(eStep::MainIDAndPass);
    }
}

void MenuState_PlayerMoveConfiguration::OnClickCloseButton() {
    if (m_Step == eStep::MainSelect || m_Step == eStep::MainIDAndPass) {
        CloseTo(MenuMain::STATE_MENU_TOP);
    }
}

void MenuState_PlayerMoveConfiguration::OnClickNotifyConfirm(int idx) {
    // Any answer other than yes counts as a refusal and reopens the selection.
    idx == CommonMessageWindow::ANSWER_YES ? ChangeStep(eStep::AccountLinkWait) : ChangeStep(eStep::PlayIn);
}

void MenuState_PlayerMoveConfiguration::OnClickResultSuccessConfirm(int /*idx*/) {
    ChangeStep(eStep::PlayIn);
}

void MenuState_PlayerMoveConfiguration::OnClickResultErrorConfirm() {
    ChangeStep(eStep::PlayIn);
}

void MenuState_PlayerMoveConfiguration::OnClickInputPasswordDecideButton(const std::string& moveCodePassward) {
    // The step remains MainIDAndPass during the request, and the answer comes back through
    // OnResponse_PlayerMoveGet.
    Login().Request_PlayerMoveGet(moveCodePassward,
                                  Bind(this, &MenuState_PlayerMoveConfiguration::OnResponse_PlayerMoveGet));
}

void MenuState_PlayerMoveConfiguration::OnResponse_PlayerMoveGet(bool isError) {
    if (isError) {
        return;
    }
    // The window type has to be set before PlayIn, which is not told which window to open.
    m_UI->SetOpenWindowType(eWindowType::PlayerMoveData);
    m_UI->PlayIn();
    m_UI->SetInheritanceWindowIdPassword(Login().MoveCode(), Login().MovePassward(), Login().MoveDeadLine());
}

void MenuState_PlayerMoveConfiguration::OnClickPlayerMoveDataCloseButton() {
    // CloseTo follows at once, but the Close step holds the unloading back until IsPlaying turns
    // false.
    m_UI->PlayOut();
    if (m_Step == eStep::MainIDAndPass || m_Step == eStep::MainSelect) {
        CloseTo(MenuMain::STATE_MENU_TOP);
    }
}

void MenuState_PlayerMoveConfiguration::OnClickBackButton(bool /*isCallFromShortCut*/) {
    // Only starts the closing. In MainIDAndPass, UpdateMainIDAndPass then notices the end and
    // decides where to go.
    m_UI->PlayOut();
}

void MenuState_PlayerMoveConfiguration::GoToMenuEnd() {
    m_UI->PlayOut();
}

void MenuState_PlayerMoveConfiguration::OnDispose() {
    // What was typed and shown goes with the screen.
    if (m_UI) {
        // Needs the handle, so it runs before m_UI is cleared. The login manager's copy is dropped
        // below even if the UI was never found.
        m_UI->ForgetPassword();
    }
    Login().ForgetMovePassward();
    m_SelectGroup = nullptr;
    m_DataInheritenceSelectWindow = nullptr;
    m_UI = nullptr;
}
