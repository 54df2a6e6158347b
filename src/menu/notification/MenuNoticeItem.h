#pragma once

#include "system/NotificationController.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class Text;
class ToggleSwitch;

/// One switch of the notification settings.
struct MenuNoticeItemData : ScrollItemData {
    NotificationController::ePush m_Push = NotificationController::ePush::ForUIFlag;
    std::string m_Title;
    /// The switch is on.
    bool m_Flag = false;
    /// The switch can be used.
    bool m_Interactable = true;
    Event<NotificationController::ePush, bool> OnSwitch;

    MenuNoticeItemData(NotificationController::ePush push, std::string title, bool flag, bool interactable)
        : m_Push(push), m_Title(std::move(title)), m_Flag(flag), m_Interactable(interactable) {}
    void OnClickCallBack() { OnSwitch(m_Push, m_Flag); }
};

class MenuNoticeItem : public ScrollItemIcon {
    COMPONENT(MenuNoticeItem, ScrollItemIcon);

public:
    void Apply() { ApplyData(); }
    void ApplyData() override;
    /// The player has turned the switch.
    void OnClickToggleSwitchCallBack();

private:
    Handle<Text> m_TitleName;
    Handle<ToggleSwitch> m_ToggleSwitch;
};
