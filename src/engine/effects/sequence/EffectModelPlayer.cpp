/*
 * Runs a model and its clips as one effect. Setup has to succeed before Shot can: it gathers the
 * clips in a new CorvelAnimCtrl and hides the model, which Shot shows and Kill hides again. Update
 * starts runs while the element is active, tints the materials, and winds a run down once it is
 * not.
 */
#include "engine/effects/sequence/EffectModelPlayer.h"

#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/ModelEmitters.h"
#include "engine/effects/values/EffectHelper.h"

FIELDS(EffectModelPlayer, m_ModelDataTemplate, m_AnimTemplate, m_PlayAnimIdx, m_Color);

namespace {

// ClampForever holds the last pose at the clip's end, so the model stays in place while its
// particles die out.
WrapMode WrapFor(bool isActive) {
    return isActive ? WrapMode::Loop : WrapMode::ClampForever;
}

} // namespace

void EffectModelPlayer::OnStart() {
    m_ThisSceneObject = GetNode();
    // A clone without a CsbHandler gives an empty handle, which Setup turns down, and then Shot
    // keeps returning false.
    if (m_ModelDataTemplate)
        Setup(m_ModelDataTemplate->Clone(GetNode())->GetComponentInChildren<CsbHandler>(), m_AnimTemplate);
}

bool EffectModelPlayer::Setup(const Handle<CsbHandler>& csb, const Clips& animes) {
    if (m_isAlive || !csb || animes.empty())
        return false;
    m_CsbHandler = csb;
    m_Animes = animes;
    // A second Setup replaces the control, so clips of the earlier model do not stay in it.
    if (m_CorvelAnimCtrl)
        m_CorvelAnimCtrl->DestroyComponent();
    m_CorvelAnimCtrl = GetNode()->AddComponent<CorvelAnimCtrl>();
    m_CorvelAnimCtrl->Open();
    for (const Handle<CorvelAnimClipHolder>& holder : animes)
        m_CorvelAnimCtrl->AddClip(csb, holder);
    m_CorvelAnimCtrl->Close();
    m_CsbHandlerObject = csb->GetNode();
    m_CsbHandlerObject->SetActive(false);
    return true;
}

void EffectModelPlayer::SetIsActive(bool active) {
    m_isActive = active;
    // Changes a run already under way: a loop that is switched off plays on to its end and stops
    // there.
    if (m_CorvelAnimCtrl)
        m_CorvelAnimCtrl->m_WrapMode = WrapFor(active);
}

void EffectModelPlayer::SetValue(int, int, int, int componentIdx, float value) {
    EffectHelper::Set(m_Color, 0, componentIdx, value);
}

bool EffectModelPlayer::Shot() {
    if (m_isAlive || !m_CorvelAnimCtrl)
        return false;
    m_CorvelAnimCtrl->Play(EffectHandler::PLAY_KEY, 0, WrapFor(m_isActive));
    m_isAlive = true;
    m_CsbHandlerObject->SetActive(true);
    return true;
}

bool EffectModelPlayer::Kill() {
    if (!m_isAlive)
        return false;
    m_CorvelAnimCtrl->Pause();
    ForEachEmitter(m_CsbHandler, [](CorvelParticleEmitter& emitter) { emitter.Kill(); });
    m_CsbHandlerObject->SetActive(false);
    // Without this, the next Update would find the element still active and shoot it again.
    SetIsActive(false);
    m_isAlive = false;
    return true;
}

void EffectModelPlayer::Update() {
    // Can be called in each frame, since Shot refuses while a run is alive.
    if (m_isActive)
        Shot();
    if (!m_isAlive)
        return;
    // Written in every frame, over what the clip gave, but marked only where it is news.
    for (const Ref<CsbMaterialHandler>& material : m_CsbHandler->m_CsbMaterialHandlerArray) {
        if (!(material->GetWork()->m_Diffuse == m_Color))
            material->EditWork().m_Diffuse = m_Color;
    }
    if (m_isActive || m_CorvelAnimCtrl->m_NormalizedPlayTime < 1)
        return;
    // Reached in each frame after the clip's end. The emitters are only switched off here, and
    // Kill waits until none of them is alive.
    ForEachEmitter(m_CsbHandler, [](CorvelParticleEmitter& emitter) { emitter.SetIsActive(false); });
    if (!IsAnyEmitterAlive(m_CsbHandler))
        Kill();
}
