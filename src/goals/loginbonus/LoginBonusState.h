#pragma once

#include "goals/loginbonus/LoginBonusMain.h"

/// A state of the login bonus scene.
class LoginBonusState : public GameStateBase {
public:
    explicit LoginBonusState(LoginBonusMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

protected:
    /// The scene owns its states.
    LoginBonusMain& m_Owner;
};
