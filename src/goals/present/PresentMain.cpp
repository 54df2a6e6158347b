/*
 * Builds a new state object for each state ID of the present scene, beginning with STATE_INIT, and
 * on teardown closes the Low background that PresentState_Init opened.
 */
#include "goals/present/PresentMain.h"

#include "goals/present/PresentState_Init.h"
#include "goals/present/PresentState_Main.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(PresentMain);

Ref<GameStateBase> PresentMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<PresentState_Init>(*this);
    case STATE_MAIN: return MakeRef<PresentState_Main>(*this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    // An ID that the scene does not know gives no state.
    default: return nullptr;
    }
}

void PresentMain::OnStart() {
    SetNextState(STATE_INIT);
}

void PresentMain::Destroy() {
    GameSystem::Inst()->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::Low);
}
