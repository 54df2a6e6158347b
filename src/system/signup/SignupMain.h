#pragma once

#include "system/scene/GameStateMain.h"

class SignupUI;

/// The scene in which a new player gives a name and gets an account.
class SignupMain : public GameStateMain {
    COMPONENT(SignupMain, GameStateMain);

public:
    static constexpr int STATE_MAIN = 0;

    const Handle<SignupUI>& GetSignupUI() const { return m_UI; }

private:
    void OnStart() override { SetNextState(STATE_MAIN); }
    Ref<GameStateBase> ChangeState(int stateID) override;

    Handle<SignupUI> m_UI;
};
