/*
 * Starts the gacha scene in its init state, builds a new state object for each id asked for, and
 * closes the background when the scene is destroyed.
 */
#include "gacha/scene/GachaMain.h"

#include "gacha/scene/GachaState_Init.h"
#include "gacha/scene/GachaState_Main.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(GachaMain);

Ref<GameStateBase> GachaMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<GachaState_Init>(*this);
    case STATE_MAIN: return MakeRef<GachaState_Main>(*this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

void GachaMain::OnStart() {
    SetNextState(STATE_INIT);
}

void GachaMain::Destroy() {
    // Matches the Low background that GachaState_Init opens.
    GameSystem::Inst()->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::Low);
}
