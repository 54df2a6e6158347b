#pragma once

#include "menu/MenuScreen.h"
#include "system/NotificationController.h"

class CustomButton;
class MenuNoticeItem;
struct MenuNoticeItemData;
class ScrollViewBase;

/// The player's push notifications: a switch for all of them, and one for each kind. Decide keeps the changes, the
/// screen's back button drops them.
class MenuNotificationUI : public MenuScreen {
    COMPONENT(MenuNotificationUI, MenuScreen);

public:
    void Setup();
    void OnClickToggleButtonCallBack(NotificationController::ePush push, bool flg);
    void OnDecideButtonCallBack() { m_OnClickDecideButton(); }
    void OnBackButtonCallBack() override;
    Event<>& OnClickDecideButton() { return m_OnClickDecideButton; }

private:
    /// The back key presses the screen's back button.
    void Update() override;
    Ref<MenuNoticeItemData> MakeRow(NotificationController::ePush push, bool interactable);

    Handle<ScrollViewBase> m_Scroll;
    Handle<MenuNoticeItem> m_AllItem;
    Handle<CustomButton> m_BackButton;
    /// The switch for all first, then the others in their order.
    std::vector<Ref<MenuNoticeItemData>> m_DataList;
    Event<> m_OnClickDecideButton;
};
