/*
 * Runs the login bonus scene as a chain of steps, at most one per update: load the child scene,
 * activate it, find its screen, wait until that ends, then cover the view and move to the town.
 * Each step sets the next one itself. The state id returned is always STAY, because the state is
 * left by the scene change and not by a switch of state.
 */
#include "goals/loginbonus/LoginBonusState_Main.h"

#include "goals/loginbonus/LoginBonusUI.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/LoadingUI.h"

int LoginBonusState_Main::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildScene: UpdateUnloadChildScene(); break;
    case eStep::UnloadChildSceneWait: UpdateUnloadChildSceneWait(); break;
    }
    return STAY;
}

void LoginBonusState_Main::UpdateFirst() {
    if (GameSystem::Inst() && GameSystem::Inst()->IsAvailable()) {
        // Covered before loading starts, so that the child scene does not appear half ready.
        FadeManager::Inst()->SetFadeRatio(1);
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
        m_Step = eStep::LoadWait;
    }
}

void LoginBonusState_Main::UpdateLoadWait() {
    if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
        SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
        m_Step = eStep::PlayIn;
    }
}

void LoginBonusState_Main::UpdatePlayIn() {
    // Looked up again on each update until it is found; the step does not advance without it.
    m_UI = UIUtility::GetMenuComponent<LoginBonusUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (m_UI) {
        m_Step = eStep::Main;
    }
}

void LoginBonusState_Main::UpdateMain() {
    // An empty handle counts as ended too, so the state cannot wait on a screen that is gone.
    if (!m_UI || m_UI->IsMenuEnd()) {
        m_Step = eStep::UnloadChildScene;
    }
}

void LoginBonusState_Main::UpdateUnloadChildScene() {
    GameSystem::Inst()->GetLoadingUI()->Open();
    m_Step = eStep::UnloadChildSceneWait;
}

void LoginBonusState_Main::UpdateUnloadChildSceneWait() {
    if (GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
        // Cleared before the transition, so that later updates do not request it again.
        m_Step = eStep::None;
        GameSystem::Inst()->GetSceneLoader()->TransitSceneAsync(eSceneID::Town);
    }
}

void LoginBonusState_Main::OnDispose() {
    m_UI = nullptr;
}
