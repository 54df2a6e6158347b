/*
 * Runs a state machine over a table that gives each state its allowed destinations and its
 * callbacks. Setup comes first, because it sizes the table and discards callbacks added before it.
 * ChangeState asks the table and ForceChangeState does not, but both end in SwitchTo.
 */
#include "ui/framework/UIStateController.h"

#include "ui/framework/UIGroup.h"

FIELDS(UIStateController, m_UIGroups);

void UIStateController::Setup(int stateNum, int startState, bool transit) {
    // With `transit` on, a state may also lead to itself: ChangeState to the present state then
    // runs its exit and enter callbacks again.
    m_StateDatas.assign(stateNum, {.m_TransitDest = std::vector<bool>(stateNum, transit)});
    m_NowState = startState;
}

void UIStateController::AddTransit(int sourceStateID, int destStateID, bool flg) {
    if (HasIndex(m_StateDatas, sourceStateID) && HasIndex(m_StateDatas, destStateID)) {
        m_StateDatas[sourceStateID].m_TransitDest[destStateID] = flg;
    }
}

void UIStateController::AddTransitEach(int sourceStateID, int destStateID, bool flg) {
    AddTransit(sourceStateID, destStateID, flg);
    AddTransit(destStateID, sourceStateID, flg);
}

bool UIStateController::ChangeState(int state) {
    if (!HasIndex(m_StateDatas, state) || !m_StateDatas.at(m_NowState).m_TransitDest[state]) {
        return false;
    }
    SwitchTo(state);
    return true;
}

void UIStateController::ForceChangeState(int state) {
    if (HasIndex(m_StateDatas, state) && state != m_NowState) {
        SwitchTo(state);
    }
}

void UIStateController::SwitchTo(int state) {
    if (HasIndex(m_StateDatas, m_NowState)) {
        m_StateDatas[m_NowState].OnExit();
    }
    // Input goes off before the enter callbacks run, so a panel that one of them switches on stays
    // on.
    SetEnableUIGroups(false);
    m_NowState = state;
    m_StateDatas[state].OnEnter();
}

void UIStateController::SetEnableUIGroups(bool flg) {
    for (const auto& group : m_UIGroups) {
        group->SetEnableInput(flg);
    }
}

bool UIStateController::IsPlayingInOut() const {
    return std::ranges::any_of(m_UIGroups, [](const Handle<UIGroup>& group) { return group->IsPlayingInOut(); });
}
