/*
 * Runs one menu screen as a child scene: load, activate, set up and play in, wait for its end,
 * unload, then hand on the next state id. OnStateUpdate handles one step per call and returns STAY
 * until the unload is complete. The back button only starts the play-out; the end of the screen is
 * noticed in the Main step, which then calls Finish.
 */
#include "menu/MenuState.h"

#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"

const Handle<GlobalUI>& MenuScreenState::Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

int MenuScreenState::OnStateUpdate() {
    const auto loader = SceneLoader::Inst();
    switch (m_Step) {
    case eStep::None: break;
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
        // The screen's component may not be found right after the activation, so the step repeats
        // until it is.
        if (SetupAndPlayUI())
            m_Step = eStep::Main;
        break;
    case eStep::Main:
        if (!m_Screen) {
            break; // The game is on its way back to the title.
        }
        UpdateMain();
        if (m_Screen->IsMenuEnd())
            Finish();
        break;
    case eStep::UnloadChildSceneWait:
        if (loader->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            m_Step = eStep::None;
            return m_NextState;
        }
        break;
    }
    return STAY;
}

bool MenuScreenState::SetupAndPlayUI() {
    m_Screen = UIUtility::GetMenuComponent<MenuUIBase>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_Screen)
        return false;
    SetupUI();
    PlayInUI();
    return true;
}

void MenuScreenState::Finish() {
    OnMenuEnd();
    // The choice is made while the screen is still loaded and kept until the unload is over. A
    // header shortcut overrides it and leaves the menu.
    m_NextState = Header()->IsSelectedShortCut() ? MenuMain::COMMON_STATE_FINAL : ChooseNextState();
    SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
    m_Step = eStep::UnloadChildSceneWait;
}

void MenuScreenState::OnClickBackButton(bool /*isCallFromShortCut*/) {
    Header()->CloseSceneInfo();
    m_Screen->PlayOut();
}

void MenuScreenState::OpenHeader(eSceneInfo title, eBackButtonIconType backIcon) {
    Header()->Open();
    Header()->SetSceneInfo(backIcon, title);
    Header()->SetBackButtonCallBack(Bind(this, &MenuScreenState::OnClickBackButton));
}

int MenuScreenState::LeaveFor(eSceneID scene) {
    m_Owner.SetNextTransitSceneID(scene);
    return MenuMain::COMMON_STATE_FINAL;
}

bool MenuScreenState::CancelShortCutTo(GlobalUI::eShortCutButton here) {
    if (Header()->SelectedShortCutButton() != here)
        return false;
    // A shortcut left selected would make Finish leave the menu.
    Header()->ResetSelectedShortCut();
    return true;
}
