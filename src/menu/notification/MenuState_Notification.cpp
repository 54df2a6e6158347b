/*
 * Opens the notification screen and leaves it by one path: changed switches are sent first and the
 * screen plays out on the response, unchanged ones skip the request.
 */
#include "menu/notification/MenuState_Notification.h"

#include "menu/notification/MenuNotificationUI.h"
#include "system/GameSystem.h"
#include "system/NotificationController.h"

void MenuState_Notification::SetupUI() {
    UI()->Setup();
    UI()->OnClickDecideButton() += Bind(this, &MenuState_Notification::OnClickDecideButton);
    Header()->Open();
}

void MenuState_Notification::OnClickDecideButton() {
    NotificationController& switches = *GameSystem::Inst()->NotificationCtrl();
    if (!switches.IsDirty()) {
        GoToMenuEnd();
        return;
    }
    switches.Request_SetPushNotification(Bind(this, &MenuState_Notification::OnResponse_SetPushNotification));
}

// Leaving this way keeps the changes too, unlike the screen's own back button, which restores the
// earlier state.
void MenuState_Notification::OnClickBackButton(bool /*isCallFromShortCut*/) {
    OnClickDecideButton();
}

void MenuState_Notification::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    m_Screen->PlayOut();
}
