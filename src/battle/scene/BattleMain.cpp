/*
 * Runs the battle scene: it starts in the main state, builds each state object on request and
 * updates the states before the battle system in every frame.
 */
#include "battle/scene/BattleMain.h"

#include "battle/BattleSystem.h"
#include "battle/scene/BattleState.h"

FIELDS(BattleMain, m_System);
REQUIRED(BattleMain, m_System);

void BattleMain::OnStart() {
    SetNextState(STATE_MAIN);
}

void BattleMain::Update() {
    // The states see the driver as the last frame left it.
    Super::Update();
    m_System->SystemUpdate();
}

void BattleMain::LateUpdate() {
    if (m_System->Mode() == BattleSystem::eMode::BattleMain) {
        m_System->LateUpdate_Main();
    }
}

Ref<GameStateBase> BattleMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_FINAL: return MakeRef<BattleState_Final>(this);
    case STATE_RESULT: return MakeRef<BattleState_Result>(this);
    case STATE_MAIN: return MakeRef<BattleState_Main>(this);
    // An unknown id yields no state object instead of a fallback state.
    default: return nullptr;
    }
}
