#pragma once

#include "goals/present/PresentMain.h"

/// A state of the present scene.
class PresentState : public GameStateBase {
public:
    explicit PresentState(PresentMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

protected:
    /// The scene owns its states.
    PresentMain& m_Owner;
    int m_NextState = STAY;
};
