/*
 * Records the pressed button before raising the click event, so that the listener can already read
 * it from SelectButton(), and feeds the badge with the player's notice count.
 */
#include "menu/library/MenuLibraryUI.h"

#include "data/player/UserDataManager.h"
#include "ui/widgets/marks/Badge.h"

ENUM(MenuLibraryUI::eButton, None, TitleExp, Word, OriginalChara, ADV, OPMovie);
FIELDS(MenuLibraryUI, m_ADVNewBadge);
REQUIRED(MenuLibraryUI, m_ADVNewBadge);
METHODS(MenuLibraryUI, OnSelectButtonCallBack);

void MenuLibraryUI::Setup() {
    m_ADVNewBadge->Apply(UserDataManager::Current().NoticeLibraryCount());
}

void MenuLibraryUI::OnSelectButtonCallBack(eButton button) {
    m_SelectButton = button;
    m_OnClickButton();
}
