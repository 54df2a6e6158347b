#pragma once

#include "party/edit/EditState_CharaList.h"

/// The growth character list: a tap opens the detail on the list's kind of growth, a hold on its status.
class EditState_CharaListEnhance : public EditState_CharaListBase {
public:
    using EditState_CharaListBase::EditState_CharaListBase;

    int GetStateID() const override { return EditMain::STATE_CHARALIST_ENHANCE; }
    /// Sends the missions' refresh that a growth reserved, then runs the list.
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

protected:
    void SetupScreen() override;
    int DecideNextState() override;
    void GoToMenuEnd();
};

/// The character detail with every growth tab, until it closes: back to the list, or on to a character quest.
class EditState_Enhance : public EditState {
public:
    using EditState::EditState;

    int GetStateID() const override { return EditMain::STATE_ENHANCE; }
    void OnStateEnter() override { m_Step = eStep::Open; }
    int OnStateUpdate() override;
    /// The overlay takes the back key itself.
    void OnClickBackButton(bool /*isCallFromShortCut*/) override { _GotoMenuEnd(); }
    void _GotoMenuEnd() {}
    void OnCloseCharaDrtailPlayer();

private:
    enum class eStep { None = -1, Open, Wait };

    void Open();
    int DecideNextState();

    eStep m_Step = eStep::None;
};
