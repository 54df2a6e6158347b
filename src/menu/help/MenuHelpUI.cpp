/*
 * Shows the help page in a web view that opens and closes together with the screen's own panels.
 */
#include "menu/help/MenuHelpUI.h"

#include "data/master/WebDataListUtil.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/web/WebViewGroup.h"

FIELDS(MenuHelpUI, m_WebViewGroup, m_BackButton);
REQUIRED(MenuHelpUI, m_WebViewGroup);

void MenuHelpUI::OpenPanels() {
    MenuScreen::OpenPanels();
    m_WebViewGroup->Open(WebDataListUtil::GetIDToAdress(HELP_PAGE));
}

void MenuHelpUI::ClosePanels() {
    MenuScreen::ClosePanels();
    m_WebViewGroup->Close();
}

bool MenuHelpUI::IsDonePlayOut() const {
    // The web view plays out on its own, so the screen is done only when both have finished.
    return MenuScreen::IsDonePlayOut() && !m_WebViewGroup->IsPlayingInOut();
}

void MenuHelpUI::Update() {
    MenuScreen::Update();
    // Outside Idle the back key does nothing here.
    if (m_Step == eStep::Idle) {
        UpdateAndroidBackKey();
    }
}

void MenuHelpUI::UpdateAndroidBackKey() {
    UIUtility::UpdateAndroidBackKey(m_BackButton);
}
