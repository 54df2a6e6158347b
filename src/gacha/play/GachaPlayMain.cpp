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
    if (m_GachaPlayScene && m_GachaPlayScene->Mode() == GachaPlayScene::eMode::UpdateMain &&
        m_GachaPlayScene->MainStep() == GachaPlayScene::eMainStep::End) {
        m_GachaPlayScene->Destory();
    }
}

bool GachaPlayMain::IsCompleteDestroy() {
    return !m_GachaPlayScene || m_GachaPlayScene->IsCompleteDestory();
}

void GachaPlayMain::OnDestroy() {
    m_GachaPlayScene.reset();
    GameStateMain::OnDestroy();
}

int GachaPlayState_Main::OnStateUpdate() {
    GameSystem& game = *GameSystem::Inst();
    const std::unique_ptr<GachaPlayScene>& scene = m_Owner.GetGachaPlayScene();
    switch (m_Step) {
    case eStep::First:
        if (game.IsAvailable()) {
            m_Step = eStep::Prepare;
        }
        break;
    case eStep::Prepare: {
        auto made = std::make_unique<GachaPlayScene>();
        const Gacha& gacha = *game.GetGacha();
        made->Prepare(gacha.GetResults(), gacha.GetBonusItems(), gacha.GetGachaData(gacha.GetPlayedGachaID()),
                      Camera::Main());
        m_Owner.SetGachaPlayScene(std::move(made));
        m_Step = eStep::Prepare_Wait;
        break;
    }
    case eStep::Prepare_Wait:
        if (scene && scene->IsCompletePrepare()) {
            game.GetLoadingUI()->Close();
            m_Step = eStep::Play;
        }
        break;
    case eStep::Play:
        if (game.GetLoadingUI()->IsComplete()) {
            scene->Play();
            m_Step = eStep::Main;
        }
        break;
    case eStep::Main:
        if (!scene || !scene->IsCompletePlay()) {
            break;
        }
        if (game.TutorialMng()->GetTutoarialSeq() == eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay) {
            m_Owner.SetNextTransitSceneID(eSceneID::ADV);
            game.GlobalParam()->SetAdvParam(TUTORIAL_AFTER_GACHA_ADV_ID, eSceneID::ADV, false);
        } else {
            m_Owner.SetNextTransitSceneID(scene->IsRePlayed() ? eSceneID::GachaPlay : eSceneID::Gacha);
        }
        return GameStateMain::COMMON_STATE_FINAL;
    case eStep::None:
    case eStep::Destory:
    case eStep::Destory_Wait:
    case eStep::End: break;
    }
    return STAY;
}
