#pragma once

#include "party/edit/EditState.h"

/// Brings the background, the cue sheet and the music, lifts the loading screen, and opens the enhance menu for the
/// upgrade shortcut or else the character list.
class EditState_Init : public EditState {
public:
    using EditState::EditState;

    int GetStateID() const override { return EditMain::STATE_INIT; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    enum class eStep { None = -1, First, Load_Wait, End };

    static void PlayMusic();
    int ChooseFirstScreen();

    eStep m_Step = eStep::None;
};
