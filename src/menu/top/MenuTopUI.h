#pragma once

#include "menu/MenuScreen.h"

class Badge;
class CustomButton;
class ItemListGroup;

/// The hub of the menu scene. It plays out when a button leads elsewhere, and its state reads which.
class MenuTopUI : public MenuScreen {
    COMPONENT(MenuTopUI, MenuScreen);

public:
    enum class eButton {
        None = -1,
        UserInfomation,
        Purchase,
        Friend,
        Help,
        Option,
        Notification,
        Ask,
        Site,
        Twitter,
        Title,
        PlayerMoveConfiguration,
        Library,
        ItemList,
        CharaList
    };

    void Setup();
    void Destroy() override;
    /// The last one pressed.
    eButton SelectButton() const { return m_SelectButton; }
    bool IsItemListOpen() const;
    /// By a window of its own or anyone else's, such as a shop.
    bool IsCovered() const;

    void OnClickButtonCallBack(eButton buttonId);
    void OnClickCloseButton(eButton buttonId);
    void OnConfirmTransit(int btn);

private:
    Handle<Badge> m_FriendBadge;
    Handle<CustomButton> m_CharaListButton;
    Handle<ItemListGroup> m_ItemListGroup;
    eButton m_SelectButton = eButton::None;
};
