/*
 * Declares a state whose step is reset on entry, so that entering it again opens the logos again.
 */
#pragma once

#include "system/title/TitleState.h"

/// Waits while the logos are shown.
class TitleState_Logo : public TitleState {
public:
    using TitleState::TitleState;

    int GetStateID() const override;
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    enum class eStep { None = -1, First, Logo_Wait };

    eStep m_Step = eStep::None;
};
