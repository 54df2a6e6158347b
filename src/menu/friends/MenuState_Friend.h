#pragma once

#include "menu/MenuState.h"

class MenuFriendUI;

class MenuState_Friend : public MenuStateOf<MenuFriendUI> {
public:
    explicit MenuState_Friend(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_FRIEND, eChildSceneID::MenuFriendUI) {}

    void OnStateEnter() override;
    void OnDispose() override;
    void OnFriendRoomCallBack();

private:
    void SetupUI() override;
    /// The screen plays itself in once the friend list has arrived.
    void PlayInUI() override {}
    int ChooseNextState() override;

    bool m_IsRoomInMode = false;
};
