#pragma once

#include "system/scene/GameStateMain.h"

/// The last state of every scene: it draws the curtain, tears the scene down and loads the next one.
class CommonState_Final : public GameStateBase {
public:
    explicit CommonState_Final(Handle<GameStateMain> owner) : m_Owner(std::move(owner)) {}

    int GetStateID() const override { return GameStateMain::COMMON_STATE_FINAL; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    enum class eStep { None = -1, First, Step_0, Step_1, Step_2 };

    eStep m_Step = eStep::None;
    Handle<GameStateMain> m_Owner;
};
