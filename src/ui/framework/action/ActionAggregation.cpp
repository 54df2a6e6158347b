/*
 * Runs a timeline by comparing its own clock, converted to frames, with the start frame of each
 * child. PlayStart resets the finished children and makes the first pass itself; Update then makes
 * one pass a frame until the finish frame. Calls reach the adapters through
 * ActionAggregationChildAction, which ignores them when it has no adapter.
 */
#include "ui/framework/action/ActionAggregation.h"

#include <ranges>

FIELDS(ActionAggregationChildAction, m_ChildActionAdapter, m_IsExecute, m_PlayStartFrame, m_IsExecuteEvenIfSkip);
FIELDS(ActionAggregation, m_FrameParSecond, m_FinishFrame, m_ChildActions);
METHODS(ActionAggregation, PlayStart, Skip);

eActionAggregationState ActionAggregationChildAction::GetState() const {
    return m_ChildActionAdapter ? m_ChildActionAdapter->GetState() : eActionAggregationState::Finish;
}

// The pointer to member still dispatches virtually, so the override of the concrete adapter runs.
void ActionAggregationChildAction::Forward(void (ActionAggregationChildActionAdapter::*operation)()) const {
    if (m_ChildActionAdapter) {
        std::invoke(operation, *m_ChildActionAdapter);
    }
}

// The return type is deduced, so this definition must stay above its callers. The view is lazy and
// reads m_ChildActions while it is walked.
auto ActionAggregation::PresentChildren() const {
    return m_ChildActions | std::views::filter([](const auto& child) { return static_cast<bool>(child); });
}

void ActionAggregation::Setup() {
    m_State = eActionAggregationState::Wait;
    for (const auto& child : PresentChildren()) {
        child->Setup();
    }
}

void ActionAggregation::PlayStart() {
    if (m_State == eActionAggregationState::Play) {
        return;
    }
    // Must come before UpdateChildren, which returns at once in any other state.
    m_State = eActionAggregationState::Play;
    m_PlayStartTime = m_RealtimeSinceStartup = Time::Real();
    RecoveryChildFinishToWait();
    UpdateChildren();
}

void ActionAggregation::UpdateChildren() {
    if (m_State != eActionAggregationState::Play) {
        return;
    }
    const int frame = TruncToInt((m_RealtimeSinceStartup - m_PlayStartTime) * m_FrameParSecond);
    for (const auto& child : PresentChildren()) {
        // The frame can jump, say from 9 to 11, so a child due at 10 is caught by <= and not by
        // equality. Repeated calls are harmless because an adapter starts only while waiting.
        if (child->IsExecute() && child->GetPlayStartFrame() <= frame) {
            child->PlayStart();
        }
    }
    // Tested after the loop, so children due on the finish frame itself still start.
    if (frame >= m_FinishFrame) {
        m_State = eActionAggregationState::Finish;
    }
    m_RealtimeSinceStartup += Time::Delta();
}

// Works in any state, also before the first play. Children flagged to run even if skipped are
// started if still waiting and otherwise left to go on.
void ActionAggregation::Skip() {
    for (const auto& child : PresentChildren()) {
        if (!child->IsExecute()) {
            continue;
        }
        if (!child->IsExecuteEvenIfSkip()) {
            child->Skip();
        } else if (child->GetState() == eActionAggregationState::Wait) {
            child->PlayStart();
        }
    }
    m_State = eActionAggregationState::Finish;
}

void ActionAggregation::RecoveryChildFinishToWait() {
    for (const auto& child : PresentChildren()) {
        child->RecoveryFinishToWait();
    }
}

void ActionAggregation::ForceRecoveryChildFinishToWait() {
    for (const auto& child : PresentChildren()) {
        child->ForceRecoveryFinishToWait();
    }
}

Ref<ActionAggregationChildAction> ActionAggregation::GetChildAction(int index) const {
    return HasIndex(m_ChildActions, index) ? m_ChildActions[index] : nullptr;
}

void ActionAggregation::SetPlayStartFrame(int index, int playStartFrame) {
    // Empty for an index outside the list and also for an empty entry within it.
    if (const auto child = GetChildAction(index)) {
        child->SetPlayStartFrame(playStartFrame);
    }
}

void ActionAggregation::SetIsExecuteEvenIfSkip(int index, bool flag) {
    if (const auto child = GetChildAction(index)) {
        child->SetIsExecuteEvenIfSkip(flag);
    }
}
