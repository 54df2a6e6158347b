/*
 * Keeps the Wait, Play, Finish cycle shared by the timeline's adapters, with hooks for derived
 * classes.
 */
#include "ui/framework/action/ActionAggregationChildActionAdapter.h"

FIELDS(ActionAggregationChildActionAdapter);

void ActionAggregationChildActionAdapter::Update() {
    if (IsPlaying()) {
        m_State = eActionAggregationState::Finish;
    }
}

void ActionAggregationChildActionAdapter::PlayStart() {
    if (m_State != eActionAggregationState::Wait) {
        return;
    }
    // The hook runs while the state is still Wait, and a state set inside it is overwritten by
    // Play.
    PlayStartExtendProcess();
    m_State = eActionAggregationState::Play;
}

void ActionAggregationChildActionAdapter::RecoveryFinishToWait() {
    if (m_State != eActionAggregationState::Finish) {
        return;
    }
    RecoveryFinishToWaitExtendProcess();
    m_State = eActionAggregationState::Wait;
}

void ActionAggregationChildActionAdapter::ForceRecoveryFinishToWait() {
    ForceRecoveryFinishToWaitExtendProcess();
    m_State = eActionAggregationState::Wait;
}
