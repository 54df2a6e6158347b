#pragma once

#include "system/title/TitleState.h"

class GameSystem;

/// Drives the root object's preparation behind the loading bar, at every visit of the title.
class TitleState_Init : public TitleState {
public:
    using TitleState::TitleState;

    int GetStateID() const override;
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    enum class eStep {
        None = -1,
        First,
        FromReturnTitle_Wait,
        SystemPrepareVersionGet,
        SystemPrepareVersionGet_Wait,
        SystemPrepare0,
        SystemPrepare0_Wait,
        SystemPrepare0_Error,
        SystemPrepare1_Wait,
        SystemPrepare2_Wait,
        SystemPrepare3_Wait,
        SystemPrepare4_Wait,
        FewFiles_Wait,
        FewFiles_Closed
    };

    /// One step; gives the next state, or STAY.
    int RunStep(GameSystem& game);
    void Begin(GameSystem& game);
    void WaitForNetwork(GameSystem& game);
    void WaitForSoundConfiguration(GameSystem& game);
    void Advance(eStep step, float progress);
    void OnClosedNetworkError(int answer);
    /// Whether the game has been told that the system gives it fewer files than it needs, and now says so.
    bool TellOfFewFiles(GameSystem& game);

    eStep m_Step = eStep::None;
    /// The step just run set the bar.
    bool m_HasBarMoved = false;
};
