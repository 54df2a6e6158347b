/*
 * Declares the hub's screen, which announces a click by an event without arguments and keeps the
 * button for the listener to query.
 */
#pragma once

#include "menu/MenuScreen.h"

class Badge;

/// The library's hub, with its five entries.
class MenuLibraryUI : public MenuScreen {
    COMPONENT(MenuLibraryUI, MenuScreen);

public:
    enum class eButton { None = -1, TitleExp, Word, OriginalChara, ADV, OPMovie };

    void Setup();
    eButton SelectButton() const { return m_SelectButton; }
    Event<>& OnClickButton() { return m_OnClickButton; }
    void OnSelectButtonCallBack(eButton button);

private:
    Handle<Badge> m_ADVNewBadge;
    // Stays None until a button is pressed.
    eButton m_SelectButton = eButton::None;
    Event<> m_OnClickButton;
};
