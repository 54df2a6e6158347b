#pragma once

#include "party/edit/EditState.h"

class AbilityBoardSelectorUI;

/// The character list in its ability mode: a character with a board goes on to it, one without can be given a board
/// from the player's board items.
class EditState_CharaListAbility : public EditState {
public:
    explicit EditState_CharaListAbility(EditMain& owner);

    int GetStateID() const override { return EditMain::STATE_CHARALIST_ABILITY; }
    void OnStateEnter() override;
    void OnStateExit() override {}
    int OnStateUpdate() override;
    void OnDispose() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    bool SetupAndPlayUI();
    void OnClickCharacterIcon(int64_t characterMngId);
    void GoToMenuEnd();
    void OnEndSelectorUI();
    void OnCloseConfirmWindowCallback(int buttonIndex);
    void OnResponseReleaseBoard();

    int UseAbilityBoardItemID() const { return m_UseAbilityBoardItemID; }
    void SetUseAbilityBoardItemID(int itemID) { m_UseAbilityBoardItemID = itemID; }

private:
    enum class eStep {
        None = -1,
        First,
        LoadWait,
        LoadAbilityBoardSelectorUI,
        WaitAbilityBoardSelectorUI,
        PlayIn,
        Main,
        UnloadResourceWait
    };

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID;
    eChildSceneID m_UISceneID;
    Handle<AbilityBoardSelectorUI> m_SelectorUI;
    int64_t m_SelectedCharaMngId = -1;
    int m_UseAbilityBoardItemID = -1;
};
