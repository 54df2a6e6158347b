/*
 * Turns elapsed time into particles: an active emitter adds up frame time, and once the sum passes
 * the interval it clones the template under its own node, gives the clone the next sprite, the
 * size rule and both moves, and starts it. A group only passes Play and Stop on to its emitters.
 */
#include "ui/framework/effects/UIEmitter.h"

#include "platform/render/Sprite.h"

FIELDS(UIEmitterChildActionInformation, m_Move, m_MoveEaseType, m_MoveLoopType);
FIELDS(UIEmitter, m_AutoStart, m_ParticleBaseSprites, m_ParticleBaseTemplate, m_InstantiateIntervalTime, m_WaitTime,
       m_ImageAxisDefaultSizeInformationValue, m_ChildActionTime, m_ChildActionX, m_ChildActionY);
REQUIRED(UIEmitter, m_ParticleBaseTemplate);
FIELDS(UIEmittersGroup, m_Emitters);

void UIEmitter::OnStart() {
    if (m_AutoStart) {
        Play();
    }
}

void UIEmitter::Update() {
    if (m_State != eState::Active) {
        return;
    }
    m_WaitTime += Time::Delta();
    // The wait restarts from zero and drops the overshoot, so a frame spawns at most one particle:
    // with an interval of 1 and frames of 0.4, the spawn comes at 1.2.
    if (m_WaitTime > m_InstantiateIntervalTime) {
        m_WaitTime = 0;
        Spawn();
    }
}

void UIEmitter::Spawn() {
    if (m_ParticleBaseSprites.empty()) {
        return;
    }
    const auto particle = Instantiate(m_ParticleBaseTemplate, GetNode());
    particle->GetNode()->SetLocalScale(Vector3::One());
    particle->GetNode()->SetLocalPosition({});
    particle->SetImageDefaultSizeInformation(
        {GetNode(), m_ParticleBaseSprites[m_CreateSpriteIndex], m_ImageAxisDefaultSizeInformationValue});
    // Three sprites give 0, 1, 2, 0. The early return for an empty list also keeps this remainder
    // from dividing by zero.
    m_CreateSpriteIndex = (m_CreateSpriteIndex + 1) % Count(m_ParticleBaseSprites);

    particle->SetActionTime(m_ChildActionTime);
    particle->SetMoveX(m_ChildActionX.m_Move);
    particle->SetMoveEaseTypeX(m_ChildActionX.m_MoveEaseType);
    particle->SetMoveLoopTypeX(m_ChildActionX.m_MoveLoopType);
    particle->SetMoveY(m_ChildActionY.m_Move);
    particle->SetMoveEaseTypeY(m_ChildActionY.m_MoveEaseType);
    particle->SetMoveLoopTypeY(m_ChildActionY.m_MoveLoopType);
    // Comes last, because Play reads the size, time and moves set above.
    particle->Play();
}

void UIEmittersGroup::Play() {
    for (const auto& emitter : m_Emitters) {
        emitter->Play();
    }
}

void UIEmittersGroup::Stop() {
    for (const auto& emitter : m_Emitters) {
        emitter->Stop();
    }
}
