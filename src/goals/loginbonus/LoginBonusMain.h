#pragma once

#include "system/scene/GameStateMain.h"

/// A scene of the login bonus screen alone. No scene of the game is made of it: the home screen shows the login bonus
/// over itself.
class LoginBonusMain : public GameStateMain {
    COMPONENT(LoginBonusMain, GameStateMain);

public:
    static constexpr int STATE_MAIN = 0;

protected:
    Ref<GameStateBase> ChangeState(int stateID) override;

private:
    void OnStart() override { SetNextState(STATE_MAIN); }
};
