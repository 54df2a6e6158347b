/*
 * Menu state that runs the notification screen and sends its changed switches before it leaves.
 */
#pragma once

#include "menu/MenuState.h"

class MenuNotificationUI;

class MenuState_Notification : public MenuStateOf<MenuNotificationUI> {
public:
    explicit MenuState_Notification(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_NOTIFICATION, eChildSceneID::MenuNotificationUI) {}

    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void SetupUI() override;
    void GoToMenuEnd() override;
    /// Sends the switches when they changed, and leaves.
    void OnClickDecideButton();
    // After a request, leaving waits for this call, so the screen stays up until then.
    void OnResponse_SetPushNotification() { GoToMenuEnd(); }
};
