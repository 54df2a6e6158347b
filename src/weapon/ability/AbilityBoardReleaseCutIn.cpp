/*
 * Loads the cut-in's bundle, builds its model under a given parent, plays one clip with a sound,
 * and fades the model out. The scene is a small state machine that its owner drives through
 * Update: Prepare records the request, later updates load and instantiate, and Play starts the
 * clip once IsCompletePrepare holds. The handler is the component on the instantiated node; the
 * scene asks it whether the clip or the fade is still running and decides from that when the
 * cut-in has ended. Destroy returns the scene to a point from which Prepare can load again.
 */
#include "weapon/ability/AbilityBoardReleaseCutIn.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundManager.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/assets/LayoutAsset.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"

FIELDS(AbilityBoardReleaseCutInHandler, m_CorvelAnimCtrl, m_CorvelAnimClipHolders, m_CsbHndl);

// The model.

void AbilityBoardReleaseCutInHandler::OnCreate() {
    if (!m_CorvelAnimCtrl || m_CorvelAnimClipHolders.empty() || !m_CsbHndl) {
        return;
    }
    // Clips are added between Open and Close, and the wrapper is set up on the same model
    // afterwards, so Play finds both ready.
    m_CorvelAnimCtrl->Open();
    for (const Handle<CorvelAnimClipHolder>& holder : m_CorvelAnimClipHolders) {
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
    }
    m_CorvelAnimCtrl->Close();
    m_CsbHndlWrapper.Setup(m_CsbHndl);
    m_CsbHndlWrapper.SetLayer(GetNode(), LAYER_MASK);
}

void AbilityBoardReleaseCutInHandler::Play() {
    if (!m_CorvelAnimCtrl) {
        return;
    }
    // An earlier run may have left particles, a faded colour or hidden meshes behind. They are
    // reset before the clip restarts, otherwise a replay would begin from that state.
    m_CsbHndlWrapper.KillParticle();
    m_CsbHndlWrapper.ResetMeshColor();
    m_CsbHndlWrapper.ResetMeshVisibility();
    // ClampForever holds the last pose, so the model stays in place while the scene fades it out
    // after the clip.
    m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
}

// Without a controller this is false, which lets UpdateMain go straight on to the fade.
bool AbilityBoardReleaseCutInHandler::IsPlayingAnim() const {
    return m_CorvelAnimCtrl && m_CorvelAnimCtrl->m_NormalizedPlayTime < 1;
}

// The scene.

AbilityBoardReleaseCutInScene::AbilityBoardReleaseCutInScene() : m_Loader(std::make_unique<ABResourceLoader>()) {}

AbilityBoardReleaseCutInScene::~AbilityBoardReleaseCutInScene() = default;

// Nothing is loaded here: the first step runs in the next Update, and the result is always true.
// The loader is made anew because Destroy drops it.
bool AbilityBoardReleaseCutInScene::Prepare(const Handle<Node>& parentTransform, float position_x, float position_y,
                                            float position_z) {
    m_ParentTransform = parentTransform;
    m_Position = {position_x, position_y, position_z};
    if (!m_Loader) {
        m_Loader = std::make_unique<ABResourceLoader>();
    }
    m_Mode = eMode::Prepare;
    m_PrepareStep = ePrepareStep::Prepare;
    return true;
}

void AbilityBoardReleaseCutInScene::Update() {
    if (m_Mode == eMode::Prepare) {
        UpdatePrepare();
    } else if (m_Mode == eMode::UpdateMain && m_MainStep == eMainStep::Play) {
        UpdateMain();
    }
}

void AbilityBoardReleaseCutInScene::UpdatePrepare() {
    // The loader is updated before the step is examined, so a load that finishes in this call is
    // noticed in the same frame.
    m_Loader->Update();
    switch (m_PrepareStep) {
    case ePrepareStep::Prepare:
        // After a first successful preparation, a further Prepare skips the load and walks through
        // the steps to End, keeping the effect that exists.
        if (!m_IsDonePrepareFirst && !m_LoadingHndl) {
            m_LoadingHndl = m_Loader->Load(m_ResourcePath);
        }
        m_PrepareStep = ePrepareStep::Prepare_Wait;
        break;
    case ePrepareStep::Prepare_Wait:
        if (!m_IsDonePrepareFirst && (!m_LoadingHndl || m_LoadingHndl->IsError())) {
            // The error step has no case in the switch, so preparation stays there until Prepare
            // is called again.
            m_PrepareStep = ePrepareStep::Prepare_Error;
            return;
        }
        if (m_LoadingHndl && !m_LoadingHndl->IsDone()) {
            return;
        }
        if (!m_IsDonePrepareFirst) {
            m_IsDonePrepareFirst = true;
            // A bundle without this layout still reaches End, with m_EffectHndl left null.
            if (const auto layout = m_LoadingHndl->FindObj(m_ObjectPath, false).As<LayoutAsset>()) {
                m_EffectGO = layout->Instantiate(m_ParentTransform);
                m_EffectGO->SetPosition(m_Position);
                m_EffectGO->SetEulerAngles({0, 180, 0});
                m_EffectHndl = m_EffectGO->GetComponent<AbilityBoardReleaseCutInHandler>();
            }
            // The load handle is given back as soon as the node has been instantiated, and the
            // member is cleared in the same step.
            m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
        }
        m_PrepareStep = ePrepareStep::End;
        break;
    default: break;
    }
}

void AbilityBoardReleaseCutInScene::Play() {
    if (m_EffectHndl) {
        m_EffectHndl->Play();
    }
    m_Skipped = false;
    m_IsStartedFadeout = false;
    // A bundle without the cut-in has nothing to wait for: the cut-in counts as played.
    m_MainStep = m_EffectHndl ? eMainStep::Play : eMainStep::End;
    m_Mode = eMode::UpdateMain;
    m_SoundHndl = MakeRef<SoundHandler>();
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::MIX_ABILITYBOARD, m_SoundHndl, 1, 0, -1, -1);
}

void AbilityBoardReleaseCutInScene::UpdateMain() {
    if (!m_EffectHndl) {
        m_MainStep = eMainStep::End;
        return;
    }
    Vector2 place;
    // A tap counts while the clip runs and has not been skipped yet, so a second tap cannot
    // restart the fade.
    if (m_EffectHndl->IsPlayingAnim() && !m_Skipped && InputTouch::Inst()->DetectTriggerOfSingleTouch(place, 0)) {
        OnSkip();
    }
    // OnSkip has already set m_IsStartedFadeout, so a skipped cut-in does not fade twice when its
    // clip ends.
    if (!m_EffectHndl->IsPlayingAnim() && !m_IsStartedFadeout) {
        Fadeout();
    }
    // This can run in the same frame as Fade, so it relies on IsFading being true from that call
    // on. With a fade of 0.3 seconds, a tap at second 1 ends the cut-in at about 1.3.
    if (m_IsStartedFadeout && !m_EffectHndl->IsFading()) {
        m_MainStep = eMainStep::End;
    }
}

// A skip also cuts the sound, whereas the fade after a finished clip lets it play out.
void AbilityBoardReleaseCutInScene::OnSkip() {
    m_Skipped = true;
    Fadeout();
    DestroySound();
}

void AbilityBoardReleaseCutInScene::Fadeout() {
    m_IsStartedFadeout = true;
    if (m_EffectHndl) {
        m_EffectHndl->Fade(1, 0, FADE_OUT_SEC);
    }
}

void AbilityBoardReleaseCutInScene::DestroySound() {
    if (m_SoundHndl) {
        std::exchange(m_SoundHndl, nullptr)->Stop();
    }
}

// Clearing m_IsDonePrepareFirst makes a later Prepare load again. The mode is set to Destroy so
// that Update no longer enters UpdatePrepare, which would use the loader dropped here.
void AbilityBoardReleaseCutInScene::Destroy() {
    m_IsDonePrepareFirst = false;
    m_EffectHndl = nullptr;
    m_ParentTransform = nullptr;
    if (m_EffectGO) {
        std::exchange(m_EffectGO, nullptr)->Destroy();
    }
    m_Loader = nullptr;
    DestroySound();
    m_Mode = eMode::Destroy;
}
