#pragma once

#include "party/edit/EditState.h"

class CharaListUI;
class UserPartyData;

/// What the states of the character list share: the list's child scene is loaded only when no earlier state left it
/// loaded, and its screen is handed on through EditMain.
class EditState_CharaListBase : public EditState {
public:
    using EditState::EditState;

    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

protected:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    /// Sets the mode and the header, and plays the list in.
    virtual void SetupScreen() = 0;
    /// The list has played out: the next state, or STAY while it waits for an unload.
    virtual int DecideNextState() = 0;
    void RegisterBackButton();
    const Handle<CharaListUI>& UI() const { return m_Owner.CharaListUI(); }
    static bool IsShortCutSelected();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::CharaListUI;

private:
    bool FindScreen();
};

/// Picks a character for one slot of a party, or empties it.
class EditState_CharaListPartyEditBase : public EditState_CharaListBase {
public:
    using EditState_CharaListBase::EditState_CharaListBase;

    void OnClickBackButton(bool isCallFromShortCut) override;

protected:
    void SetupScreen() override;
    int DecideNextState() override;
    virtual int GetDefaultNextSceneState() const { return EditMain::STATE_PARTY_EDIT; }
    virtual void OnStateUpdateMainOnClickButton() = 0;
    virtual void SetListEditMode() = 0;
    /// Sends the parties before a shortcut leaves the scene.
    virtual void SaveParties() = 0;
    void GoToMenuEnd();
};

class EditState_CharaListPartyEdit : public EditState_CharaListPartyEditBase {
public:
    using EditState_CharaListPartyEditBase::EditState_CharaListPartyEditBase;

    int GetStateID() const override { return EditMain::STATE_CHARALIST_PARTY_EDIT; }

protected:
    void OnStateUpdateMainOnClickButton() override;
    void SetListEditMode() override;
    void SaveParties() override;
};

class EditState_CharaListSupportEdit : public EditState_CharaListPartyEditBase {
public:
    using EditState_CharaListPartyEditBase::EditState_CharaListPartyEditBase;

    int GetStateID() const override { return EditMain::STATE_CHARALIST_SUPPORT_EDIT; }

protected:
    int GetDefaultNextSceneState() const override { return EditMain::STATE_SUPPORT_EDIT; }
    void OnStateUpdateMainOnClickButton() override;
    void SetListEditMode() override;
    void SaveParties() override;
};

/// Browsing: a tap opens a character's detail inside the list, which ends only by going back, to the menu.
class EditState_CharaListView : public EditState_CharaListBase {
public:
    using EditState_CharaListBase::EditState_CharaListBase;

    int GetStateID() const override { return EditMain::STATE_CHARALIST_VIEW; }
    void OnStateEnter() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

protected:
    void SetupScreen() override;
    int DecideNextState() override;
};

/// Picks the character whose look is to change.
class EditState_CharaListViewChange : public EditState_CharaListBase {
public:
    using EditState_CharaListBase::EditState_CharaListBase;

    int GetStateID() const override { return EditMain::STATE_CHARALIST_VIEWCHANGE; }
    void OnClickBackButton(bool isCallFromShortCut) override;

protected:
    void SetupScreen() override;
    int DecideNextState() override;
};
