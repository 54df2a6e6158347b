/*
 * Ties the option screen to its window: the window opens with the panels, and its end plays the
 * screen out.
 */
#include "menu/option/MenuOptionUI.h"

#include "menu/option/OptionWindow.h"
#include "ui/framework/AnimUIPlayer.h"

FIELDS(MenuOptionUI, m_OptionGroup);
REQUIRED(MenuOptionUI, m_OptionGroup);

void MenuOptionUI::Setup() {
    m_OptionGroup->OnEnd() += Bind(this, &MenuOptionUI::PlayOut);
}

void MenuOptionUI::PlayIn() {
    MenuScreen::PlayIn();
}

void MenuOptionUI::PlayOut() {
    MenuScreen::PlayOut();
}

void MenuOptionUI::OpenPanels() {
    m_OptionGroup->Open(nullptr);
}

// The window has an animation of its own, so both it and the screen must have finished.
bool MenuOptionUI::IsDonePlayOut() const {
    return AreAnimsEnded() && !m_OptionGroup->IsPlayingInOut();
}
