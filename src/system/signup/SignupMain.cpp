/*
 * Creates the sign-up scene's one state; any ID other than STATE_MAIN gives null.
 */
#include "system/signup/SignupMain.h"

#include "system/signup/SignupState_Main.h"
#include "system/signup/SignupUI.h"

FIELDS(SignupMain, m_UI);
REQUIRED(SignupMain, m_UI);

Ref<GameStateBase> SignupMain::ChangeState(int stateID) {
    return stateID == STATE_MAIN ? MakeRef<SignupState_Main>(*this) : nullptr;
}
