#pragma once

#include "menu/MenuScreen.h"

class CustomButton;
class WebViewGroup;

/// The game's help, a page shown in the web view.
class MenuHelpUI : public MenuScreen {
    COMPONENT(MenuHelpUI, MenuScreen);

public:
    static constexpr int HELP_PAGE = 1009;

    void Setup() {}
    void CallbackBackButton(bool /*isCallFromShortCut*/) { PlayOut(); }
    void UpdateAndroidBackKey();

private:
    void Update() override;
    void OpenPanels() override;
    void ClosePanels() override;
    bool IsDonePlayOut() const override;

    Handle<WebViewGroup> m_WebViewGroup;
    Handle<CustomButton> m_BackButton;
};
