/*
 * Runs one effect instance: it starts the clip from a clean state, tells when the effect is over,
 * and tints or fades its meshes over time. Setup hands the clip to the controller, so it comes
 * before the first Play. Colour changes and alpha fades share one type, timer and duration, so
 * starting one replaces the one in progress. LateUpdate advances whichever is running and writes
 * the result into the model's editable data.
 */
#include "engine/effects/EffectHandler.h"

#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/ModelEmitters.h"
#include "platform/render/Renderer.h"
#include "system/SceneObject_Ext.h"

FIELDS(EffectHandler, m_CorvelAnimCtrl, m_CorvelAnimClipHolder, m_CsbHndl, m_ControllParam_Visible,
       m_ControllParam_Color);
REQUIRED(EffectHandler, m_CorvelAnimCtrl, m_CsbHndl);

void EffectHandler::Setup() {
    if (!m_CorvelAnimCtrl || !m_CorvelAnimClipHolder || !m_CsbHndl)
        return;
    m_CorvelAnimCtrl->Open();
    m_CorvelAnimCtrl->AddClip(m_CsbHndl, m_CorvelAnimClipHolder);
    m_CorvelAnimCtrl->Close();
    for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        if (renderer->GetNode()->IsActiveInHierarchy())
            renderer->SetEnabled(false);
    }
}

void EffectHandler::Play(Vector3 position, Quaternion rotation, Vector3 localScale, const Handle<Node>& parent,
                         bool isLocalPosition, WrapMode wrapMode, float animationPlaySpeed) {
    Place(position, parent, isLocalPosition);
    isLocalPosition ? GetNode()->SetLocalRotation(rotation) : GetNode()->SetRotation(rotation);
    SetScale(localScale * m_dispRate);
    m_CsbHndl->SetDefaultVisibility();
    EmitterKill();
    // Also ends a fade left from the last use. One begun by DisableOtherThanParticles holds alpha
    // 0 without end, and would keep the meshes of a reused instance invisible.
    ResetMeshColor();
    m_CorvelAnimCtrl->Play(PLAY_KEY, 0, wrapMode);
    m_CorvelAnimCtrl->SetAnimationPlaySpeed(animationPlaySpeed);
    // The controller's first update may be a frame away, and until then the rest pose would flash. It stays before
    // its start, so that the events of frame 0 are still to come.
    const float beforeStart = m_CorvelAnimCtrl->m_NormalizedPlayTime;
    m_CorvelAnimCtrl->UpdateAnimation(0);
    m_CorvelAnimCtrl->m_NormalizedPlayTime = beforeStart;
}

bool EffectHandler::IsPlaying() const {
    // A ClampForever clip counts as over once its normalized time reaches 1; the other modes go by
    // the controller's play state. Living particles keep the effect playing past either.
    const bool isClipRunning = GetWrapMode() == WrapMode::ClampForever
                                   ? m_CorvelAnimCtrl->m_NormalizedPlayTime < 1
                                   : m_CorvelAnimCtrl->GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
    return isClipRunning || IsAnyEmitterAlive(m_CsbHndl);
}

WrapMode EffectHandler::GetWrapMode() const {
    return m_CorvelAnimCtrl->m_WrapMode;
}

float EffectHandler::GetPlayingSec() const {
    // Clip time, not time since Play: at 0.25 of a 2 second clip this gives 0.5, whatever the play
    // speed.
    return GetMaxSec() * m_CorvelAnimCtrl->m_NormalizedPlayTime;
}

float EffectHandler::GetMaxSec() const {
    const Ref<ReferenceAnimHandler> clip = m_CorvelAnimCtrl->GetReferenceAnimHandler(PLAY_KEY);
    // Without a clip the length is 0, and so is GetPlayingSec().
    return clip ? clip->m_AnimationTime : 0;
}

void EffectHandler::OnDestroyToCache() {
    EmitterKill();
    Stop();
}

void EffectHandler::EmitterKill() {
    ForEachEmitter(m_CsbHndl, [](CorvelParticleEmitter& emitter) { emitter.Kill(); });
}

void EffectHandler::Stop() {
    m_CorvelAnimCtrl->Pause();
    ForEachEmitter(m_CsbHndl, [](CorvelParticleEmitter& emitter) { emitter.Activate(false); });
}

void EffectHandler::DisableOtherThanParticles(float fadeSec) {
    Stop();
    // Left uncancelled, so LateUpdate goes on writing alpha 0 after fadeSec and the paused
    // instance stays hidden until the next Play.
    BeginFade(eFadeType::AlphaDown, fadeSec, /*isCancelOnFadeComplete=*/false);
}

void EffectHandler::SetSortingOrder(int sortingOrder) {
    if (!m_CsbHndl)
        return;
    for (const Handle<Renderer>& renderer : m_CsbHndl->GetRendererCache())
        renderer->SetSortingOrder(sortingOrder);
    ForEachEmitter(m_CsbHndl, [&](CorvelParticleEmitter& emitter) { emitter.SetSortingOrder(sortingOrder); });
}

void EffectHandler::SetLayer(int layerNo, bool needSetChildrens) {
    SceneObject_Ext::SetLayer(GetNode(), layerNo, needSetChildrens);
    ForEachEmitter(m_CsbHndl, [&](CorvelParticleEmitter& emitter) { emitter.SetLayer(layerNo); });
}

void EffectHandler::SetMeshColor(Color color) {
    for (const Ref<CsbObjectHandler>& object : m_CsbHndl->m_CsbObjectHandlerArray)
        object->EditWork().m_MeshColor = color;
    // The meshes above take the whole colour with its alpha. An emitter's material takes only the
    // red, green and blue and keeps its own alpha.
    for (const CsbHandler::CsbParticleEmitter& tinted : m_CsbHndl->m_CsbParticleEmitterArray) {
        if (tinted.m_CsbMaterialHandler) {
            Color& diffuse = tinted.m_CsbMaterialHandler->EditWork().m_Diffuse;
            diffuse = color.WithAlpha(diffuse.a);
        }
    }
}

// Leaves the emitters' materials alone, so an alpha fade acts on the meshes and not on the
// particles.
void EffectHandler::SetMeshColorA(float a) {
    m_CurrentAlpha = a;
    for (const Ref<CsbObjectHandler>& object : m_CsbHndl->m_CsbObjectHandlerArray)
        object->EditWork().m_MeshColor.a = a;
}

void EffectHandler::ResetMeshColor() {
    m_FadeType = eFadeType::ChangeColor;
    m_IsUpdateMeshColor = false;
    m_IsCancelOnFadeComplete = false;
    SetMeshColor(Color::White());
}

void EffectHandler::ChangeMeshColor(Color startColor, Color endColor, float sec) {
    m_StartColor = startColor;
    m_EndColor = endColor;
    BeginFade(eFadeType::ChangeColor, sec, /*isCancelOnFadeComplete=*/true);
    // BeginFade has just switched the update on. With a sec of zero or less there is nothing to
    // blend, so it goes off again and the end colour is set at once. Otherwise the start colour is
    // set now, without waiting for the first LateUpdate.
    m_IsUpdateMeshColor = sec > 0;
    SetMeshColor(sec > 0 ? startColor : endColor);
}

void EffectHandler::FadeIn(float sec, bool isCancelOnFadeComplete) {
    BeginFade(eFadeType::AlphaDown, sec, isCancelOnFadeComplete);
}

void EffectHandler::FadeOut(float sec, bool isCancelOnFadeComplete) {
    BeginFade(eFadeType::AlphaUp, sec, isCancelOnFadeComplete);
}

void EffectHandler::BeginFade(eFadeType type, float sec, bool isCancelOnFadeComplete) {
    m_FadeType = type;
    m_MeshColorTime = sec;
    m_MeshColorTimer = 0;
    m_IsUpdateMeshColor = true;
    m_IsCancelOnFadeComplete = isCancelOnFadeComplete;
}

void EffectHandler::LateUpdate() {
    if (!m_IsUpdateMeshColor)
        return;
    m_MeshColorTimer += Time::Delta();
    // With a duration of 0.5 and a timer at 0.2, t is 0.4: AlphaUp writes 0.4 and AlphaDown 0.6. A
    // duration of 0 goes straight to 1, so it is never divided by.
    const float t = m_MeshColorTimer < m_MeshColorTime ? m_MeshColorTimer / m_MeshColorTime : 1;
    if (m_FadeType == eFadeType::ChangeColor) {
        SetMeshColor(Lerp(m_StartColor, m_EndColor, t));
    } else {
        SetMeshColorA(m_FadeType == eFadeType::AlphaUp ? t : 1 - t);
    }
    // A fade that does not cancel keeps this true after t has reached 1, and so rewrites its last
    // alpha each frame until ResetMeshColor or another fade replaces it.
    m_IsUpdateMeshColor = t < 1 || !m_IsCancelOnFadeComplete;
}

void EffectHandler::ApplyControllParam_Visible(int index) {
    if (m_ControllParam_Visible)
        m_ControllParam_Visible->Apply(index);
}

void EffectHandler::ApplyControllParam_Color(int index) {
    if (m_ControllParam_Color)
        m_ControllParam_Color->Apply(index, *this);
}
