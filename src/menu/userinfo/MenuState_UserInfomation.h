/*
 * Binds the MenuUserInfomationUI screen to STATE_MENU_USERINFO and its child scene, and overrides
 * the menu's hooks for setup, update, leaving and choosing the next state; answers to its requests
 * arrive in OnResponsePlayerRequest.
 */
#pragma once

#include "menu/MenuState.h"

class CorvelwwwParam;
class MenuUserInfomationUI;

class MenuState_UserInfomation : public MenuStateOf<MenuUserInfomationUI> {
public:
    explicit MenuState_UserInfomation(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_USERINFO, eChildSceneID::MenuUserInfomationUI) {}

    /// Sends what changed before leaving.
    void OnClickBackButton(bool isCallFromShortCut) override;
    void OnDispose() override;

private:
    void SetupUI() override;
    void UpdateMain() override;
    int ChooseNextState() override;
    void GoToMenuEnd() override;
    void SendPlayerNameSet();
    void OnResponsePlayerRequest(const Ref<CorvelwwwParam>& param);

    bool m_TipsChecked = false;
};
