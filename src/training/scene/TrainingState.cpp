/*
 * Runs the training scene in two states, each a small step machine driven by OnStateUpdate. The
 * first starts the loads, waits until three flags are set, creates the screen, hands it to the
 * TrainingManager and moves on once the loading overlay has closed. The second reads that screen
 * back from the manager, waits for its menu to end and turns its transit into the next scene.
 * Returning STAY keeps a state running; another id asks for a change.
 */
#include "training/scene/TrainingState.h"

#include "assets/sound/SoundManager.h"
#include "platform/assets/LayoutAsset.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "town/TownUtility.h"
#include "training/TrainingManager.h"
#include "training/ui/TrainingUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

namespace {

TrainingManager& Manager() {
    return *GameSystem::Inst()->TrainingMng();
}

} // namespace

int TrainingState_Init::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::Load_Wait: UpdateLoadWait(); break;
    case eStep::End: return UpdateEnd();
    }
    return STAY;
}

void TrainingState_Init::UpdateFirst() {
    const auto game = GameSystem::Inst();
    // The step stays at First, so this is tried again on the next update until the game is
    // available.
    if (!game || !game->IsAvailable()) {
        return;
    }
    const auto& sound = game->SoundMng();
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Training);
    // Music that already plays is left alone, so it doesn't start over on entry.
    if (!sound->IsPlayingBGM(music)) {
        sound->PlayBGM(music, 1.0f, 0, -1, -1);
    }
    game->BackGroundManager()->Open(UIBackGroundManager::eBackGroundOrderID::Low,
                                    UIBackGroundManager::eBackGroundID::Training, false);
    Manager().LoadUITemplate();
    Manager().Request_GetList(Bind(this, &TrainingState_Init::OnResponseGetList), true);
    m_Step = eStep::Load_Wait;
}

void TrainingState_Init::UpdateLoadWait() {
    bool& isBGDone = m_IsDoneFlgs[ToInt(ePrepareTarget::BG)];
    bool& isUIDone = m_IsDoneFlgs[ToInt(ePrepareTarget::UI)];
    // A flag that is set stays set, so background and template needn't be ready in the same
    // update. The flag for the list comes from OnResponseGetList.
    isBGDone = isBGDone || !GameSystem::Inst()->BackGroundManager()->IsLoadingAny();
    isUIDone = isUIDone || Manager().IsLoadedUITemplate();
    if (!std::ranges::all_of(m_IsDoneFlgs, std::identity())) {
        return;
    }
    SetupAndPlayUI();
    GameSystem::Inst()->GetLoadingUI()->Close();
    m_Step = eStep::End;
}

int TrainingState_Init::UpdateEnd() {
    if (!GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
        return STAY;
    }
    // With None, further updates only return STAY, so the change is asked for once.
    m_Step = eStep::None;
    return TrainingMain::STATE_MAIN;
}

void TrainingState_Init::SetupAndPlayUI() {
    const Handle<Node> screenNode = Manager().GetUITemplate()->Instantiate(m_Owner.GetNode());
    screenNode->SetLocalScale(Vector3(1, 1, 1));
    const Handle<TrainingUI> screen = screenNode->GetComponent<TrainingUI>();
    Manager().SetTrainingUI(screen);
    if (screen) {
        screen->Setup();
        screen->Open();
    }
}

int TrainingState_Main::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: m_Step = eStep::Main; break;
    case eStep::Main: return UpdateMain();
    }
    return STAY;
}

int TrainingState_Main::UpdateMain() {
    const Handle<TrainingUI>& screen = Manager().GetTrainingUI();
    // A screen that no longer exists counts as ended and leads home through eTransit::Default, so
    // the scene can't wait for it forever.
    if (screen && !screen->IsMenuEnd()) {
        return STAY;
    }
    m_Step = eStep::None;
    using eTransit = TrainingUI::eTransit;
    switch (screen ? screen->GetTransit() : eTransit::Default) {
    case eTransit::GlobalShortcut: GotoGlobalShortcut(); break;
    case eTransit::ADV: GotoADV(); break;
    case eTransit::CharaQuest: GotoCharaQuest(); break;
    case eTransit::ReOpen: GotoReTraining(); break;
    default: GotoHome(); break;
    }
    return m_NextState;
}

void TrainingState_Main::OnDispose() {
    Manager().ReleaseUI();
}

// Both parts are needed: the final state ends this scene, and the scene id says what follows.
// GotoGlobalShortcut sets only the first.
void TrainingState_Main::Goto(eSceneID scene) {
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    m_Owner.SetNextTransitSceneID(scene);
}

void TrainingState_Main::GotoADV() {
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    // The unlock sequence of the screen chose the story.
    handOver.SetAdvParam(handOver.AdvID(), eSceneID::Training, false);
    Goto(eSceneID::ADV);
}

void TrainingState_Main::GotoCharaQuest() {
    Goto(GameStateUtility::SetupCharaQuestTransit());
}

void TrainingState_Main::GotoReTraining() {
    Goto(eSceneID::Training);
}

void TrainingState_Main::GotoGlobalShortcut() {
    // The header loads the scene of its shortcut.
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
}

void TrainingState_Main::GotoHome() {
    Goto(eSceneID::Town);
}
