/*
 * Holds the current step, the child scene's id and the UI handles of the transfer screen. The
 * overrides enter, update and dispose of the state, the public click and response methods are
 * bound as callbacks and mostly change the step, and the private helpers do the work that a step
 * needs.
 */
#pragma once

#include "menu/MenuState.h"

class DataInheritenceSelectContnt;
class MenuPlayerMoveConfigurationUI;
class UIGroup;

/// Prepares a transfer to another device: by linking the account to the device's account, or by a password for
/// which the server gives an id. It leaves the header alone.
class MenuState_PlayerMoveConfiguration : public MenuState {
public:
    explicit MenuState_PlayerMoveConfiguration(MenuMain& owner) : MenuState(owner) {}

    int GetStateID() const override { return MenuMain::STATE_MENU_PLAYER_MOVE_CONFIGURATION; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    void OnDispose() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickALButtonPlatform();
    void OnClickALButtonUseIDAndPassword();
    void OnClickCloseButton();
    void OnClickNotifyConfirm(int idx);
    void OnClickResultSuccessConfirm(int idx);
    void OnClickResultErrorConfirm();
    void OnClickInputPasswordDecideButton(const std::string& moveCodePassward);
    void OnResponse_PlayerMoveGet(bool isError);
    void OnClickPlayerMoveDataCloseButton();
    void GoToMenuEnd();

private:
    // The order matters: OnStateUpdate halts each step after PlayIn, except UnloadChildSceneWait,
    // while m_UI is null. A new step that must run without the UI has to stand before PlayIn or
    // join that exception.
    enum class eStep {
        None = -1,
        First,
        LoadWait,
        PlayIn,
        PlayInWait,
        MainSelect,
        AccountLinkNotifyDialog,
        AccountLinkWait,
        AccountLinkEndDialog,
        MainIDAndPass,
        UnloadChildSceneWait,
        Close
    };

    bool SetupAndPlayUI();
    void ChangeStep(eStep step);
    void CloseTo(int nextState);
    void OpenSelectGroup();
    void ShowLinkResult();
    void UpdateMainIDAndPass();
    void Unload();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::MenuPlayerMoveConfiguration;
    // Null until SetupAndPlayUI finds the component, and null again after OnDispose. The two
    // handles below are filled and cleared along with it.
    Handle<MenuPlayerMoveConfigurationUI> m_UI;
    Handle<UIGroup> m_SelectGroup;
    Handle<DataInheritenceSelectContnt> m_DataInheritenceSelectWindow;
};
