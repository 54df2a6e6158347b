/*
 * Runs the ability board screen as a step machine that advances at most one step per update. If a
 * board item was handed over in EditMain, a cut-in is prepared and played first; then the child
 * scene is loaded and activated, and its AbilityUI is set up and played in. The header's back
 * button starts the UI's play-out, and the update loop notices its end, destroys the UI, unloads
 * the scene and only then returns the next state. Until that moment each update returns STAY.
 */
#include "weapon/ability/EditState_Ability.h"

#include "data/master/SceneInfo.h"
#include "data/master/TutorialIds.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/ability/AbilityBoardReleaseCutIn.h"
#include "weapon/ability/AbilityUI.h"

namespace {

GameSystem& Game() {
    return *GameSystem::Inst();
}

const Handle<GlobalUI>& Header() {
    return Game().GetGlobalUI();
}

} // namespace

EditState_Ability::EditState_Ability(EditMain& owner) : EditState(owner), m_ChildSceneID(eChildSceneID::AbilityUI) {}

EditState_Ability::~EditState_Ability() = default;

// The character is read once, on entry, so the state that leads here must have stored its
// selection in the global parameters beforehand.
void EditState_Ability::OnStateEnter() {
    m_Step = eStep::First;
    m_CharacterManagedId = Game().GlobalParam()->SelectedCharaMngID();
}

int EditState_Ability::OnStateUpdate() {
    // The cut-in is updated ahead of the switch, so the steps below test its progress as of this
    // frame.
    if (m_CutInScene) {
        m_CutInScene->Update();
    }
    SceneLoader& loader = *SceneLoader::Inst();
    switch (m_Step) {
    case eStep::None: break;
    // An item ID of -1 means no board was just released, so the cut-in steps are skipped.
    case eStep::First: m_Step = m_Owner.AbilityBoardItemID() == -1 ? eStep::Load : eStep::PrepareCutInScene; break;
    case eStep::PrepareCutInScene:
        m_CutInScene = std::make_unique<AbilityBoardReleaseCutInScene>();
        m_CutInScene->Prepare({}, 0, 0, 0);
        m_Step = eStep::PlayCutInScene;
        break;
    case eStep::PlayCutInScene:
        if (m_CutInScene->IsCompletePrepare()) {
            m_CutInScene->Play();
            m_Step = eStep::WaitCutInScene;
        } else if (m_CutInScene->IsPrepareError()) {
            // A cut-in that cannot load is taken as played: the board opens without it.
            m_Step = eStep::WaitCutInScene;
        }
        break;
    case eStep::WaitCutInScene:
        // Also true straight away when preparation failed and Play() was never called, which is
        // how the error path gets through to Load.
        if (!m_CutInScene->IsPlaying()) {
            m_CutInScene->Destroy();
            m_CutInScene = nullptr;
            m_Step = eStep::Load;
        }
        break;
    case eStep::Load:
        loader.AdditiveChildSceneAsync(m_ChildSceneID);
        m_Step = eStep::LoadWait;
        break;
    case eStep::LoadWait:
        if (loader.IsCompleteAdditiveChildScene(m_ChildSceneID)) {
            loader.ActivationChildScene(m_ChildSceneID);
            m_Step = eStep::PlayIn;
        }
        break;
    case eStep::PlayIn:
        // A false result means the AbilityUI component was not found; the step stays the same and
        // the lookup is tried again on the next update.
        if (SetupAndPlayUI()) {
            Game().TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_ABILITY_SET);
            m_Step = eStep::Main;
        }
        break;
    case eStep::Main:
        if (m_UI && m_UI->IsMenuEnd()) {
            // The destination is fixed here, while the shortcut choice is at hand, but returned
            // only once the scene has finished unloading. A shortcut takes precedence over going
            // back to the character list.
            m_NextState =
                Header()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL : EditMain::STATE_CHARALIST_ABILITY;
            // The UI lives in the child scene, so it is cleaned up and its handle dropped before
            // the unload begins.
            m_UI->Destroy();
            m_UI = nullptr;
            loader.UnloadChildSceneAsync(m_ChildSceneID);
            m_Step = eStep::Unload;
        }
        break;
    case eStep::Unload:
        if (loader.IsCompleteUnloadChildScene(m_ChildSceneID)) {
            m_Step = eStep::None;
            return m_NextState;
        }
        break;
    }
    return STAY;
}

bool EditState_Ability::SetupAndPlayUI() {
    m_UI = UIUtility::GetMenuComponent<AbilityUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    m_UI->Setup(this);
    Header()->Open();
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Ability);
    Header()->SetBackButtonCallBack(Bind(this, &EditState_Ability::OnClickBackButton));
    m_UI->PlayIn();
    return true;
}

void EditState_Ability::OnClickBackButton(bool /*isCallFromShortCut*/) {
    _GotoMenuEnd();
}

void EditState_Ability::_GotoMenuEnd() {
    Header()->CloseSceneInfo();
    // A back press can only start the play-out; the state change waits until the Main step sees
    // IsMenuEnd().
    if (m_UI) {
        m_UI->PlayOut();
    }
}

void EditState_Ability::OnDispose() {
    if (m_UI) {
        m_UI->Destroy();
        m_UI = nullptr;
    }
    if (m_CutInScene) {
        m_CutInScene->Destroy();
        m_CutInScene = nullptr;
    }
}
