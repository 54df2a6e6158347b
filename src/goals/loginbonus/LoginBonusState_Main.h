#pragma once

#include "goals/loginbonus/LoginBonusState.h"

class LoginBonusUI;

/// Loads the login bonus screen and, once it has ended, goes on to the town. It gives the screen no sheets: whoever
/// means to show some sets the screen up and plays it in.
class LoginBonusState_Main : public LoginBonusState {
public:
    using LoginBonusState::LoginBonusState;

    int GetStateID() const override { return LoginBonusMain::STATE_MAIN; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    void OnDispose() override;

private:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, UnloadChildScene, UnloadChildSceneWait };

    void UpdateFirst();
    void UpdateLoadWait();
    void UpdatePlayIn();
    void UpdateMain();
    void UpdateUnloadChildScene();
    void UpdateUnloadChildSceneWait();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::LoginBonusUI;
    Handle<LoginBonusUI> m_UI;
};
