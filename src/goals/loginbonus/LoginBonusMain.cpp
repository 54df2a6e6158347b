/*
 * Creates the scene's one state on request; another id gives null.
 */
#include "goals/loginbonus/LoginBonusMain.h"

#include "goals/loginbonus/LoginBonusState_Main.h"

FIELDS(LoginBonusMain);

Ref<GameStateBase> LoginBonusMain::ChangeState(int stateID) {
    return stateID == STATE_MAIN ? MakeRef<LoginBonusState_Main>(*this) : nullptr;
}
