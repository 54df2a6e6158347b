/*
 * Menu state that runs the option screen and adds only the setting up to its base.
 */
#pragma once

#include "menu/MenuState.h"

class MenuOptionUI;

class MenuState_Option : public MenuStateOf<MenuOptionUI> {
public:
    explicit MenuState_Option(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_OPTION, eChildSceneID::MenuOptionUI) {}

private:
    void SetupUI() override;
};
