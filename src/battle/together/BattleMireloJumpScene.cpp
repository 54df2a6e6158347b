/*
 * Runs the together attack's jump as a state machine that Update advances, one step per call.
 * Prepare loads the stage, sets it up and releases the bundle; the main part plays it between a
 * fade in and a fade out; Destory starts the teardown, which returns characters, camera and battle
 * system to normal. The loader and the stage object are shared by the phases, so each phase waits
 * for unloading to finish before it goes on. The system pointer may be null and is checked at each
 * use.
 */
#include "battle/together/BattleMireloJumpScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "battle/together/BattleMireloJumpObjectHandler.h"
#include "battle/uniqueskill/BattleCinematicHost.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/assets/LayoutAsset.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"

namespace {

// Collects the characters that still exist, and is empty when the game system or its character
// manager is missing. The result is a copy of the handles, so callers can change characters while
// they loop.
std::vector<Handle<CharacterHandler>> LiveCharas() {
    const auto system = GameSystem::Inst();
    std::vector<Handle<CharacterHandler>> charas;
    if (system && system->CharaMng()) {
        for (const Handle<CharacterHandler>& chara : system->CharaMng()->GetCharas()) {
            if (chara) {
                charas.push_back(chara);
            }
        }
    }
    return charas;
}

} // namespace

BattleMireloJumpScene::BattleMireloJumpScene() : m_Loader(std::make_unique<ABResourceLoader>(-1)) {}

BattleMireloJumpScene::~BattleMireloJumpScene() = default;

bool BattleMireloJumpScene::Prepare(BattleCinematicHost* system, const Handle<Camera>& camera,
                                    const std::vector<Handle<CharacterHandler>>& charaHndls) {
    // A scene in any other mode refuses, so a running jump keeps its camera and members.
    if (m_Mode != eMode::None) {
        return false;
    }
    m_System = system;
    m_Camera = camera;
    m_CharaHndls = charaHndls;
    m_Mode = eMode::Prepare;
    m_PrepareStep = ePrepareStep::First;
    return true;
}

bool BattleMireloJumpScene::Play() {
    if (!IsCompltePrepare()) {
        return false;
    }
    m_Mode = eMode::UpdateMain;
    m_MainStep = eMainStep::First;
    return true;
}

bool BattleMireloJumpScene::Destory() {
    if (!IsCompltePlay()) {
        return false;
    }
    m_Mode = eMode::Destroy;
    m_DestroyStep = eDestroyStep::First;
    return true;
}

void BattleMireloJumpScene::Update() {
    switch (m_Mode) {
    case eMode::Destroy: UpdateDestroy(); break;
    case eMode::UpdateMain: UpdateMain(); break;
    case eMode::Prepare:
        // The mode changes by itself once preparation is over; the main part then starts on the
        // next Update.
        if (const eMode next = UpdatePrepare(); next != m_Mode) {
            m_Mode = next;
            m_MainStep = eMainStep::First;
        }
        break;
    default: break;
    }
}

BattleMireloJumpScene::eMode BattleMireloJumpScene::UpdatePrepare() {
    // Needed in each step, since both the load and the later unload are waited for here.
    m_Loader->Update();
    switch (m_PrepareStep) {
    case ePrepareStep::First: m_PrepareStep = ePrepareStep::BattleSystem_PreProcess; break;
    case ePrepareStep::BattleSystem_PreProcess:
        // All live characters are readied, not only the jumping ones, and the teardown reverts the
        // same wide set.
        for (const Handle<CharacterHandler>& chara : LiveCharas()) {
            if (chara->CharaBattle()) {
                chara->CharaBattle()->SetupForMireloJumpScene();
            }
            if (chara->CharaAnim()) {
                chara->CharaAnim()->SetSortingOrder(0);
            }
            // Characters that take no part are hidden for the jump.
            if (std::ranges::find(m_CharaHndls, chara) == m_CharaHndls.end()) {
                chara->SetEnableRender(false);
            }
        }
        if (m_System) {
            m_System->MireloJumpScenePreProcess();
        }
        m_PrepareStep = ePrepareStep::MireloJumpPrepare;
        break;
    case ePrepareStep::MireloJumpPrepare:
        m_LoadingHndl = m_Loader->Load(RESOURCE_PATH);
        m_PrepareStep = ePrepareStep::MireloJumpPrepare_Wait;
        break;
    case ePrepareStep::MireloJumpPrepare_Wait:
        // Without a load handle there is nothing to wait for: Setup then builds no stage, and the
        // main part runs only its fades and system calls.
        if (!m_LoadingHndl) {
            m_PrepareStep = ePrepareStep::Setup;
        } else if (m_LoadingHndl->IsError()) {
            // Checked before IsDone, so a failed load does not go on to Setup. No case advances
            // the error step, so the mode stays Prepare.
            m_PrepareStep = ePrepareStep::MireloJumpPrepare_Error;
        } else if (m_LoadingHndl->IsDone()) {
            m_PrepareStep = ePrepareStep::Setup;
        }
        break;
    case ePrepareStep::Setup: {
        const Ref<LayoutAsset> model =
            m_LoadingHndl ? m_LoadingHndl->FindObj(OBJ_MODEL_PATH, false).As<LayoutAsset>() : nullptr;
        const Handle<CorvelAnimClipHolder> holder =
            m_LoadingHndl ? BattleCutInUtility::FindClipHolder(*m_LoadingHndl, OBJ_ANIM_PATH, false) : nullptr;
        // A bundle that lacks the stage or its clip is as good as one that failed to load: instantiating what is
        // there would play nothing and leave the battle waiting.
        if (m_LoadingHndl && (!model || !holder)) {
            m_PrepareStep = ePrepareStep::MireloJumpPrepare_Error;
            break;
        }
        if (model) {
            m_MireloJumpObject = model->Instantiate();
            m_MireloJumpObjectHandler = m_MireloJumpObject->AddComponent<BattleMireloJumpObjectHandler>();
            // The root's name leads the handler to the mesh root, so it has to be the name from
            // the asset, not from the instance.
            m_MireloJumpObjectHandler->Setup(model->Root()->Name(), holder, m_CharaHndls);
            m_MireloJumpObjectHandler->AttachCamera(m_Camera);
        }
        if (m_LoadingHndl) {
            // The bundle is released only after the instance is made from it. Dropping the handle
            // also tells the teardown that nothing is left to unload.
            m_Loader->UnloadAll();
            m_LoadingHndl = nullptr;
        }
        m_PrepareStep = ePrepareStep::End;
        break;
    }
    case ePrepareStep::End:
        // The jump does not start while the bundle is still unloading.
        if (m_Loader->IsCompleteUnloadAll()) {
            return eMode::UpdateMain;
        }
        break;
    default: break;
    }
    return m_Mode;
}

void BattleMireloJumpScene::UpdateMain() {
    switch (m_MainStep) {
    case eMainStep::First:
        // The stage starts before the cut-in is finished and the fade in begins, so the jump is
        // already running when the picture appears.
        if (m_MireloJumpObjectHandler) {
            m_MireloJumpObjectHandler->Play();
        }
        if (m_System) {
            m_System->FinishTogetherCutIn();
        }
        FadeManager::Inst()->FadeIn(FADE_COLOR, FADE_SEC);
        m_MainStep = eMainStep::Playing;
        break;
    case eMainStep::Playing: {
        if (m_System) {
            m_System->RequestSort();
        }
        const Handle<CharacterHandler> first = m_CharaHndls.empty() ? nullptr : m_CharaHndls.front();
        // The first member's clip sets the time of the closing fade, and the flag keeps the fade
        // from being started again on each Update.
        if (!m_WasStartedLastFadeOut && first && first->CharaAnim()) {
            const float maxSec = first->CharaAnim()->GetMaxSec(ANIM_KEY, 0);
            // The constant is a lead before the clip's end: with a clip of 4 seconds and a lead of
            // 0.5, the fade starts at 3.5.
            if (maxSec - LAST_FADEOUT_START_TIME <= first->CharaAnim()->GetPlayingSec(ANIM_KEY, 0)) {
                FadeManager::Inst()->FadeOut(FADE_COLOR, FADE_SEC);
                m_WasStartedLastFadeOut = true;
            }
        }
        const bool isPlaying = m_MireloJumpObjectHandler && m_MireloJumpObjectHandler->IsPlaying();
        // Both must be over: the stage may stop while the fade is still running. A missing stage
        // counts as not playing, so only the fade holds this step up.
        if (!isPlaying && FadeManager::Inst()->IsComplete()) {
            // The mode stays UpdateMain; it takes a call to Destory to go on.
            m_MainStep = eMainStep::End;
        }
        break;
    }
    default: break;
    }
}

void BattleMireloJumpScene::UpdateDestroy() {
    m_Loader->Update();
    switch (m_DestroyStep) {
    case eDestroyStep::First:
        // The scene's own fade is dropped in the same step in which the battle system takes over
        // with the same colour.
        FadeManager::Inst()->SetFadeRatio(0);
        if (m_System) {
            m_System->TransitFadePlayInQuick(FADE_COLOR);
        }
        if (m_MireloJumpObjectHandler) {
            m_MireloJumpObjectHandler->Pause();
        }
        m_DestroyStep = eDestroyStep::Destroy_0;
        break;
    case eDestroyStep::Destroy_0:
        // Setup has normally dropped the handle already; one still held belongs to a load that was
        // never set up.
        if (m_LoadingHndl) {
            m_Loader->UnloadAll();
            m_LoadingHndl = nullptr;
        }
        m_DestroyStep = eDestroyStep::Destroy_1;
        break;
    case eDestroyStep::Destroy_1:
        // Nothing is taken down until the loader has finished unloading.
        if (!m_Loader->IsCompleteUnloadAll()) {
            break;
        }
        if (m_MireloJumpObjectHandler) {
            // Has to come before the stage object is destroyed below, because it takes the members
            // and the camera off the stage.
            m_MireloJumpObjectHandler->Destroy();
        }
        m_MireloJumpObjectHandler = nullptr;
        m_CharaHndls.clear();
        for (const Handle<CharacterHandler>& chara : LiveCharas()) {
            if (chara->CharaBattle()) {
                chara->CharaBattle()->RevertFromMireloJumpScene();
            }
        }
        if (m_System) {
            m_System->RevertMireloJumpSceneToSystem();
        }
        if (m_MireloJumpObject) {
            // The member is cleared first, so it is already null while the object is being
            // destroyed.
            std::exchange(m_MireloJumpObject, nullptr)->Destroy();
        }
        // Asked for last, when the handles to the stage are gone and its assets can count as
        // unused.
        GameSystem::Inst()->RequesetUnloadUnusedAssets(true);
        m_DestroyStep = eDestroyStep::Destroy_2;
        break;
    case eDestroyStep::Destroy_2:
        if (GameSystem::Inst()->IsCompleteUnloadUnusedAssets()) {
            m_DestroyStep = eDestroyStep::End;
        }
        break;
    default: break;
    }
}

// Null without a stage or its mesh. The pointer leads into the mesh handler's own cache, so it
// must not be kept past the teardown.
const std::vector<Handle<Renderer>>* BattleMireloJumpScene::GetBaseObjectRenderers() const {
    return m_MireloJumpObjectHandler && m_MireloJumpObjectHandler->CsbHndl()
               ? &m_MireloJumpObjectHandler->CsbHndl()->GetRendererCache()
               : nullptr;
}

// Changes the order of the stage's particles only, and does nothing before the stage is set up or
// after it is gone.
void BattleMireloJumpScene::SetBaseObjectSortingOrder(int order) {
    if (m_MireloJumpObjectHandler) {
        BattleCutInUtility::SetParticleSortingOrder(m_MireloJumpObjectHandler->CsbHndl(), order);
    }
}
