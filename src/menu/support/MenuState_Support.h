#pragma once

#include "menu/MenuState.h"

class MenuSupportUI;

/// Reached by no entry of the menu: it shares its number with the help.
class MenuState_Support : public MenuStateOf<MenuSupportUI> {
public:
    explicit MenuState_Support(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_HELP, eChildSceneID::MenuSupportUI) {}

private:
    void SetupUI() override;
    int ChooseNextState() override;
    void OnClickPurchaseHistory();

    bool m_IsOnClickPurchaseHistory = false;
};
