/*
 * Loads a cut-in from a bundle, places its model and follows it until it has played or faded out.
 * The mode chooses which of two step sequences Update advances, loading or playing. Loading stops
 * at End or Prepare_Error, and it takes a call of Play to go on from there. The derived class adds
 * a sound that starts with the model and is stopped by a skip or by Destroy.
 */
#include "goals/offer/OfferCutInScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundManager.h"
#include "goals/offer/OfferCutInHandler.h"
#include "platform/assets/LayoutAsset.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"

OfferCutInScene::OfferCutInScene(std::string resourcePath, std::string objectPath)
    : m_Loader(MakeRef<ABResourceLoader>()), m_ResourcePath(std::move(resourcePath)),
      m_ObjectPath(std::move(objectPath)) {}

// Only arms the steps: loading starts in the next Update, and the result says nothing about its
// success.
bool OfferCutInScene::Prepare(const Handle<Node>& parentTransform, Vector3 position) {
    m_ParentTransform = parentTransform;
    m_Position = position;
    if (!m_Loader) {
        m_Loader = MakeRef<ABResourceLoader>();
    }
    m_Mode = eMode::Prepare;
    m_PrepareStep = ePrepareStep::Prepare;
    return true;
}

void OfferCutInScene::Update() {
    switch (m_Mode) {
    case eMode::Prepare: UpdatePrepare(); break;
    case eMode::UpdateMain: UpdateMain(); break;
    default: break;
    }
}

void OfferCutInScene::UpdatePrepare() {
    m_Loader->Update();
    if (m_PrepareStep == ePrepareStep::Prepare) {
        // The bundle is loaded once. A repeated Prepare keeps the model made before and reaches
        // End on the second Update.
        if (!m_IsDonePrepareFirst && !m_LoadingHndl) {
            m_LoadingHndl = m_Loader->Load(m_ResourcePath);
        }
        m_PrepareStep = ePrepareStep::Prepare_Wait;
        return;
    }
    if (m_PrepareStep != ePrepareStep::Prepare_Wait) {
        return;
    }
    if (!m_IsDonePrepareFirst && (!m_LoadingHndl || m_LoadingHndl->IsError())) {
        m_PrepareStep = ePrepareStep::Prepare_Error;
        return;
    }
    if (m_LoadingHndl && !m_LoadingHndl->IsDone()) {
        return;
    }
    if (!m_IsDonePrepareFirst) {
        m_IsDonePrepareFirst = true;
        // A bundle that loads but lacks the layout still reaches End, with m_EffectHndl left
        // empty.
        if (const auto layout = m_LoadingHndl->FindObj(m_ObjectPath, false).As<LayoutAsset>()) {
            m_EffectGO = layout->Instantiate(m_ParentTransform);
            m_EffectGO->SetPosition(m_Position);
            m_EffectGO->SetEulerAngles({0, 180, 0});
            m_EffectHndl = m_EffectGO->GetComponent<OfferCutInHandler>();
        }
        // The model has been instantiated by now, so the bundle can go.
        m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
    }
    m_PrepareStep = ePrepareStep::End;
}

void OfferCutInScene::Play() {
    if (m_EffectHndl) {
        m_EffectHndl->Play();
    }
    m_Skipped = false;
    m_Mode = eMode::UpdateMain;
    m_MainStep = eMainStep::Play;
}

void OfferCutInScene::UpdateMain() {
    if (m_MainStep != eMainStep::Play) {
        return;
    }
    // A bundle without the cut-in's model, or a model gone with its scene, counts as played: nothing is left to
    // wait for, and nothing was skipped.
    if (!m_EffectHndl) {
        m_MainStep = eMainStep::End;
        return;
    }
    Vector2 place;
    // Taps are ignored after the first, which would otherwise start the fade over.
    if (!m_Skipped && InputTouch::Inst()->DetectTriggerOfSingleTouch(place, 0)) {
        OnSkip();
    }
    if (m_Skipped) {
        // After a skip the fade decides the end, and the clip no longer matters.
        if (!m_EffectHndl->IsFading()) {
            m_MainStep = eMainStep::End;
        }
    } else if (!m_EffectHndl->IsPlayingAnim()) {
        m_MainStep = eMainStep::End;
    }
}

void OfferCutInScene::OnSkip() {
    m_Skipped = true;
    if (m_EffectHndl) {
        m_EffectHndl->Fade(1, 0, SKIP_FADE_SEC);
    }
}

void OfferCutInScene::Destroy() {
    if (m_EffectGO) {
        std::exchange(m_EffectGO, nullptr)->Destroy();
    }
    m_EffectHndl = nullptr;
    m_ParentTransform = nullptr;
    m_LoadingHndl = nullptr;
    m_Loader = nullptr;
    // From here Update does nothing and IsPlaying is false, while Skipped keeps its last answer.
    m_Mode = eMode::Destroy;
}

void SoundedOfferCutInScene::Play() {
    OfferCutInScene::Play();
    // A replay must stop the former sound before its handler is replaced, or nothing here could
    // stop it any more.
    StopSound();
    m_SoundHndl = MakeRef<SoundHandler>();
    GameSystem::Inst()->SoundMng()->PlaySE(m_Sound, m_SoundHndl);
}

void SoundedOfferCutInScene::OnSkip() {
    OfferCutInScene::OnSkip();
    StopSound();
}

void SoundedOfferCutInScene::Destroy() {
    OfferCutInScene::Destroy();
    StopSound();
}

void SoundedOfferCutInScene::StopSound() {
    // Emptying the member first makes a repeated call harmless. The game system is tested as it
    // may already be gone.
    const Ref<SoundHandler> sound = std::exchange(m_SoundHndl, {});
    if (sound && GameSystem::Inst()) {
        sound->Stop();
        GameSystem::Inst()->SoundMng()->RemoveHndl(sound);
    }
}
