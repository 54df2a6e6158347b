/*
 * Drives one growth effect as a step machine whose scene the derived sequences supply. A derived
 * Play stores its parameters and calls Begin; each Update then advances the scene first and the
 * step after it, from preparing through playing to PreEnd, where everything is released and the
 * step becomes End. A failed preparation goes straight to PreEnd, so the caller sees the same
 * ending either way. Destroy lets go of the scene, the character and the screen's click callback
 * together.
 */
#include "growth/effect/EnhanceSequence.h"

#include "data/player/UserCharacterData.h"
#include "growth/CharaDetailUI.h"

// Shared.

void EnhanceSequence::Begin(Ref<UserCharacterData> userCharacterData) {
    m_UserCharacterData = std::move(userCharacterData);
    m_Step = eStep::EffectPrepare;
}

bool EnhanceSequence::Update() {
    // The scene moves before the step is judged, so a preparation or a play that finishes in this
    // frame is also noticed in this frame.
    if (GrowthEffectScene* scene = Scene()) {
        scene->Update();
    }
    switch (m_Step) {
    case eStep::EffectPrepare: UpdateEffectPrepare(); break;
    case eStep::EffectPrepare_Wait: UpdateEffectPrepareWait(); break;
    case eStep::EffectPlay_Wait: UpdateEffectPlayWait(); break;
    case eStep::PreEnd:
        Destroy();
        m_Step = eStep::End;
        break;
    default: break;
    }
    return m_Step == eStep::End;
}

void EnhanceSequence::UpdateEffectPrepare() {
    CreateScene();
    GrowthEffectScene* scene = Scene();
    if (m_OwnerUI) {
        // Bound to the raw scene pointer, so Destroy has to clear it when the scene goes.
        m_OwnerUI->OnClickScreenCallback = Bind(scene, &GrowthEffectScene::DetectTouch);
    }
    m_Step = scene->Prepare({}, Vector3{}) ? eStep::EffectPrepare_Wait : eStep::PreEnd;
}

void EnhanceSequence::UpdateEffectPrepareWait() {
    GrowthEffectScene& scene = *Scene();
    if (scene.IsPrepareError()) {
        m_Step = eStep::PreEnd;
    } else if (scene.IsCompletePrepare()) {
        // Playing waits until here because the scene builds its model and finds its handler only
        // at the end of its preparation.
        PlayScene();
        m_Step = eStep::EffectPlay_Wait;
    }
}

void EnhanceSequence::UpdateEffectPlayWait() {
    if (!Scene()->IsPlaying()) {
        m_Step = eStep::PreEnd;
    }
}

void EnhanceSequence::Destroy() {
    if (GrowthEffectScene* scene = Scene()) {
        scene->Destroy();
    }
    ForgetScene();
    m_UserCharacterData = nullptr;
    if (m_OwnerUI) {
        m_OwnerUI->OnClickScreenCallback = nullptr;
    }
}

// Upgrade.

void EnhanceUpgrade::Play(Ref<UserCharacterData> userCharacterData, int successLevel, Callback<> playExpGaugeCallback) {
    m_SuccessLevel = successLevel;
    m_PlayExpGaugeCallback = std::move(playExpGaugeCallback);
    Begin(std::move(userCharacterData));
}

void EnhanceUpgrade::CreateScene() {
    if (!m_EffectScene) {
        m_EffectScene = std::make_unique<UpgradeEffectScene>();
    }
    // Handed over on every Play, as a scene that still exists would otherwise keep the previous
    // callback.
    m_EffectScene->SetPlayExpGaugeCallback(m_PlayExpGaugeCallback);
}

void EnhanceUpgrade::PlayScene() {
    m_EffectScene->Play(m_UserCharacterData, m_SuccessLevel);
}

void EnhanceUpgrade::ForgetScene() {
    m_EffectScene.reset();
    m_PlayExpGaugeCallback = nullptr;
}

// Limit break.

void EnhanceLimitBreak::Play(Ref<UserCharacterData> userCharacterData, int beforeLevel, int afterLevel) {
    m_BeforeLevel = beforeLevel;
    m_AfterLevel = afterLevel;
    Begin(std::move(userCharacterData));
}

void EnhanceLimitBreak::CreateScene() {
    if (!m_EffectScene) {
        m_EffectScene = std::make_unique<LimitBreakEffectScene>();
    }
}

void EnhanceLimitBreak::PlayScene() {
    m_EffectScene->Play(m_UserCharacterData, m_BeforeLevel, m_AfterLevel);
}

// Evolution.

void EnhanceEvolution::Play(Ref<UserCharacterData> userCharacterData, int characterIDBefore, int characterIDAfter) {
    m_CharacterIDBefore = characterIDBefore;
    m_CharacterIDAfter = characterIDAfter;
    Begin(std::move(userCharacterData));
}

void EnhanceEvolution::CreateScene() {
    if (!m_EffectScene) {
        m_EffectScene = std::make_unique<EvolutionEffectScene>(m_OwnerUI);
    }
    // Set before Prepare, because the scene loads both cards by these IDs while it prepares.
    m_EffectScene->SetCharacterID(m_CharacterIDBefore, m_CharacterIDAfter);
}

void EnhanceEvolution::PlayScene() {
    m_EffectScene->Play(m_UserCharacterData);
}
