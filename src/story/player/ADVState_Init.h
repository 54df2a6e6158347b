#pragma once

#include "story/player/ADVState.h"

/// Loads the story tables, the script and its first resources behind the loading screen, then starts the player.
class ADVState_Init : public ADVState {
public:
    using ADVState::ADVState;

    int GetStateID() const override { return ADVMain::STATE_INIT; }
    void OnStateEnter() override { m_Step = eStep::PrepareDB; }
    int OnStateUpdate() override;

private:
    enum class eStep {
        None = -1,
        PrepareDB,
        PrepareDBWait,
        CheckFullVoiceDLFlg,
        Prepare,
        PrepareScriptWait,
        LoadStart,
        LoadWait,
        LoadCloseWait,
        End,
    };

    /// True when the next step may follow.
    bool RunStep();
    bool PrepareDB();
    void CheckFullVoice();
    void StartLoads();
    bool WaitForLoads();

    eStep m_Step = eStep::None;
    bool m_ExecFullVoice = false;
};
