#pragma once

#include "menu/MenuScreen.h"

class OptionWindow;

/// The options of the menu: the option window over the menu's background. The screen leaves when the window has
/// closed.
class MenuOptionUI : public MenuScreen {
    COMPONENT(MenuOptionUI, MenuScreen);

public:
    void Setup();
    void PlayIn() override;
    void PlayOut() override;
    void OnBackButtonCallBack() override {}
    void OnCopyButtonCallBack() {}
    const Handle<OptionWindow>& OptionGroup() const { return m_OptionGroup; }

private:
    void OpenPanels() override;
    void ClosePanels() override {}
    bool IsDonePlayOut() const override;

    Handle<OptionWindow> m_OptionGroup;
};
