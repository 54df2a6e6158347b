#pragma once

#include "goals/present/PresentState.h"

/// Fetches the box while the loading screen is still up, and opens the scene's background and music.
class PresentState_Init : public PresentState {
public:
    using PresentState::PresentState;

    int GetStateID() const override { return PresentMain::STATE_INIT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;

private:
    enum class eStep { None = -1, First, Request_Wait, Load_Wait, End };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void OnResponse_GetPresentList(bool isError);
    void UpdateLoadWait();
    int UpdateEnd();

    eStep m_Step = eStep::None;
};
