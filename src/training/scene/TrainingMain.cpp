/*
 * Builds the state object for each step of the training scene and cleans up when the scene goes.
 */
#include "training/scene/TrainingMain.h"

#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "training/scene/TrainingState.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(TrainingMain);

Ref<GameStateBase> TrainingMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<TrainingState_Init>(*this);
    case STATE_MAIN: return MakeRef<TrainingState_Main>(*this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

// Closes the Low background that TrainingState_Init opened, so it lasts through both training
// states.
void TrainingMain::Destroy() {
    GameSystem::Inst()->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::Low);
}
