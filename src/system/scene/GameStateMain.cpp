/*
 * Runs one state at a time: a requested id is acted on at the start of the next Update, which
 * leaves the old state, then makes, enters and updates the new one in the same tick.
 */
#include "system/scene/GameStateMain.h"

FIELDS(GameStateMain);

void GameStateMain::Update() {
    if (m_NextStateID != GameStateBase::STAY) {
        if (m_CurrentState) {
            m_PrevStateID = m_CurrentState->GetStateID();
            m_CurrentState->OnStateExit();
            m_CurrentState->OnDispose();
            m_CurrentState = nullptr;
        }
        m_CurrentState = ChangeState(m_NextStateID);
        if (m_CurrentState) {
            m_CurrentState->OnStateEnter();
        }
        m_NextStateID = GameStateBase::STAY;
    }
    // The local reference keeps the state alive until its update returns, even if OnDestroy clears
    // the member meanwhile.
    if (const Ref<GameStateBase> state = m_CurrentState) {
        m_NextStateID = state->OnStateUpdate();
    }
}

void GameStateMain::OnDestroy() {
    if (const Ref<GameStateBase> state = std::exchange(m_CurrentState, nullptr)) {
        state->OnDispose();
    }
}
