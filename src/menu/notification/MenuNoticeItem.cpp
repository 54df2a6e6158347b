/*
 * Shows a notification row's data as a title and a switch, and carries the player's turn of the
 * switch back into that data.
 */
#include "menu/notification/MenuNoticeItem.h"

#include "platform/ui/Text.h"
#include "ui/framework/select/ToggleSwitch.h"

FIELDS(MenuNoticeItem, m_TitleName, m_ToggleSwitch);
REQUIRED(MenuNoticeItem, m_TitleName, m_ToggleSwitch);
METHODS(MenuNoticeItem, OnClickToggleSwitchCallBack);

void MenuNoticeItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& entry = static_cast<const MenuNoticeItemData&>(*m_Data);
    m_TitleName->SetText(entry.m_Title);
    m_ToggleSwitch->SetDecided(entry.m_Flag);
    m_ToggleSwitch->SetInteractable(entry.m_Interactable);
}

void MenuNoticeItem::OnClickToggleSwitchCallBack() {
    if (!m_Data) {
        return;
    }
    auto& entry = static_cast<MenuNoticeItemData&>(*m_Data);
    // Stored first, because OnClickCallBack raises OnSwitch with m_Flag, not with the switch's own
    // state.
    entry.m_Flag = m_ToggleSwitch->IsOn();
    entry.OnClickCallBack();
}
