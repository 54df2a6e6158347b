/*
 * Runs the help page as a menu state, in which the back button goes straight to GoToMenuEnd.
 */
#pragma once

#include "menu/MenuState.h"

class MenuHelpUI;

class MenuState_Help : public MenuStateOf<MenuHelpUI> {
public:
    explicit MenuState_Help(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_HELP, eChildSceneID::MenuHelpUI) {}

    void OnClickBackButton(bool /*isCallFromShortCut*/) override { GoToMenuEnd(); }

private:
    void SetupUI() override;
};
