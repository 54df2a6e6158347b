/*
 * Runs the presentation of a draw from preparation to the choice of the next scene. The main state
 * builds a GachaPlayScene from the results held by the game system and hands it to GachaPlayMain,
 * which owns it and updates it each frame. The state then waits in turn for the preparation, the
 * loading overlay and the playback, and ends by naming the scene to go to and returning the final
 * state.
 */
#include "gacha/play/GachaPlayMain.h"

#include "platform/render/Camera.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/overlays/LoadingUI.h"

FIELDS(GachaPlayMain);

namespace {

/// The story that follows the first draw of the tutorial.
constexpr int TUTORIAL_AFTER_GACHA_ADV_ID = 1000001;

} // namespace

Ref<GameStateBase> GachaPlayMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_MAIN: return MakeRef<GachaPlayState_Main>(*this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

void GachaPlayMain::OnStart() {
    SetNextState(STATE_MAIN);
}

void GachaPlayMain::Update() {
    if (m_GachaPlayScene) {
        m_GachaPlayScene->Update();
    }
    GameStateMain::Update();
}

void GachaPlayMain::Destroy() {
    // Teardown is passed on only when the scene has reached the end of its main mode; at any other
    // time this call does nothing.
    if (m_GachaPlayScene && m_GachaPlayScene->Mode() == GachaPlayScene::eMode::UpdateMain &&
        m_GachaPlayScene->MainStep() == GachaPlayScene::eMainStep::End) {
        m_GachaPlayScene->Destory();
    }
}

bool GachaPlayMain::IsCompleteDestroy() {
    // With no scene made yet there is nothing to wait for, so that counts as complete.
    return !m_GachaPlayScene || m_GachaPlayScene->IsCompleteDestory();
}

void GachaPlayMain::OnDestroy() {
    m_GachaPlayScene.reset();
    GameStateMain::OnDestroy();
}

int GachaPlayState_Main::OnStateUpdate() {
    switch (m_Step) {
    case eStep::First: StepFirst(); break;
    case eStep::Prepare: StepPrepare(); break;
    case eStep::Prepare_Wait: StepPrepareWait(); break;
    case eStep::Play: StepPlay(); break;
    case eStep::Main: return StepMain();
    case eStep::None:
    case eStep::Destory:
    case eStep::Destory_Wait:
    case eStep::End: break;
    }
    return STAY;
}

void GachaPlayState_Main::StepFirst() {
    // The next step reads the draw from the game system, so nothing starts until that is
    // available.
    if (GameSystem::Inst()->IsAvailable()) {
        m_Step = eStep::Prepare;
    }
}

void GachaPlayState_Main::StepPrepare() {
    auto made = std::make_unique<GachaPlayScene>();
    const Gacha& gacha = *GameSystem::Inst()->GetGacha();
    // Prepared while still local, so GachaPlayMain never updates a scene that has not been given
    // its results. The preparation may go on over later frames, which the next step waits out.
    made->Prepare(gacha.GetResults(), gacha.GetBonusItems(), gacha.GetGachaData(gacha.GetPlayedGachaID()),
                  Camera::Main());
    m_Owner.SetGachaPlayScene(std::move(made));
    m_Step = eStep::Prepare_Wait;
}

void GachaPlayState_Main::StepPrepareWait() {
    const std::unique_ptr<GachaPlayScene>& scene = m_Owner.GetGachaPlayScene();
    if (scene && scene->IsCompletePrepare()) {
        GameSystem::Inst()->GetLoadingUI()->Close();
        m_Step = eStep::Play;
    }
}

void GachaPlayState_Main::StepPlay() {
    // The overlay was told to close in the step before; playback starts only once it reports that
    // it is complete.
    if (GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
        m_Owner.GetGachaPlayScene()->Play();
        m_Step = eStep::Main;
    }
}

int GachaPlayState_Main::StepMain() {
    const std::unique_ptr<GachaPlayScene>& scene = m_Owner.GetGachaPlayScene();
    if (!scene || !scene->IsCompletePlay()) {
        return STAY;
    }
    GameSystem& game = *GameSystem::Inst();
    // At this point of the tutorial the story comes next, whatever IsRePlayed says. Both the scene
    // and the story's ID must be set, as the first only names the kind of scene.
    if (game.TutorialMng()->GetTutoarialSeq() == eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay) {
        m_Owner.SetNextTransitSceneID(eSceneID::ADV);
        game.GlobalParam()->SetAdvParam(TUTORIAL_AFTER_GACHA_ADV_ID, eSceneID::ADV, false);
    } else {
        // A replay goes to the play scene, and otherwise the player returns to the gacha scene.
        m_Owner.SetNextTransitSceneID(scene->IsRePlayed() ? eSceneID::GachaPlay : eSceneID::Gacha);
    }
    return GameStateMain::COMMON_STATE_FINAL;
}
