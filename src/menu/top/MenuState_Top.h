#pragma once

#include "menu/MenuState.h"

class MenuTopUI;

class MenuState_Top : public MenuStateOf<MenuTopUI> {
public:
    explicit MenuState_Top(MenuMain& owner) : MenuStateOf(owner, MenuMain::STATE_MENU_TOP, eChildSceneID::MenuTopUI) {}

    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void SetupUI() override;
    void UpdateMain() override { UpdateAndroidBackKey(); }
    int ChooseNextState() override;
    /// There is nothing to go back to, so the key offers to quit.
    void UpdateAndroidBackKey();
    void OnConfirmAppQuit(int answer);
};
