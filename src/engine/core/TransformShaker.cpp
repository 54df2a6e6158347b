#include "engine/core/TransformShaker.h"

FIELDS(TransformShaker);

void TransformShaker::Play(float decay, float intensity, const Handle<Node>& refTransform) {
    // Nothing to shake: refused rather than thrown from the middle of the caller's work.
    if (!refTransform) {
        Log::Error("TransformShaker on {} was given nothing to shake", GetNode()->Name());
        return;
    }
    m_Decay = decay;
    m_Intensity = m_WorkIntensity = intensity;
    m_Transform = refTransform;
    m_OriginPos = refTransform->LocalPosition();
    m_IsShaking = true;
}

void TransformShaker::Update() {
    if (!m_IsShaking || !m_Transform)
        return;
    // The cube root spreads the points evenly through the ball.
    const float radius = std::cbrt(Random::Unit()) * m_Intensity;
    m_Transform->SetLocalPosition(m_OriginPos + Random::OnUnitSphere() * radius);
    m_WorkIntensity -= m_Decay * Time::Delta();
    m_IsShaking = m_WorkIntensity > 0;
}
