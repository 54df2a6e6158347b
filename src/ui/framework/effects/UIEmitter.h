#pragma once

// The UIEmitter family: UIEmitter and UIEmittersGroup.

#include "ui/framework/action/PlayInterfaceComponent.h"
#include "ui/framework/effects/UIParticle.h"

/// Where along one axis an emitter's particles go, and how.
struct UIEmitterChildActionInformation {
    RECORD(UIEmitterChildActionInformation);

    float m_Move = 0;
    Ease m_MoveEaseType = Ease::Linear;
    TweenLoop m_MoveLoopType = TweenLoop::None;
};

/// Spawns particles under its node at a fixed interval, with its sprites in turn.
class UIEmitter : public Component {
    COMPONENT(UIEmitter, Component);

public:
    enum class eState { Error, NotActive, Active };

    void Play() { m_State = eState::Active; }
    /// The particles in flight go on, and the time already waited is kept.
    void Stop() { m_State = eState::NotActive; }

private:
    void OnStart() override;
    void Update() override;
    void Spawn();

    bool m_AutoStart = false;
    std::vector<Ref<Sprite>> m_ParticleBaseSprites;
    Handle<UIParticle> m_ParticleBaseTemplate;
    float m_InstantiateIntervalTime = 1;
    float m_WaitTime = 0;
    int m_CreateSpriteIndex = 0;
    ImageAxisDefaultSizeInformationValue m_ImageAxisDefaultSizeInformationValue;
    float m_ChildActionTime = 0;
    UIEmitterChildActionInformation m_ChildActionX;
    UIEmitterChildActionInformation m_ChildActionY;
    eState m_State = eState::NotActive;
};

/// Starts and stops several emitters together.
class UIEmittersGroup : public PlayInterfaceComponent {
    COMPONENT(UIEmittersGroup, PlayInterfaceComponent);

public:
    void Play() override;
    void Stop() override;

private:
    std::vector<Handle<UIEmitter>> m_Emitters;
};
