/*
 * Raises both events of an entry on a click, whichever of them has a listener, and copies the
 * entry's name and selection into its cell.
 */
#include "menu/library/MenuLibraryTitleItem.h"

#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"

FIELDS(MenuLibraryTitleItem, m_TitleName);
REQUIRED(MenuLibraryTitleItem, m_TitleName);

void ITitleUIData::OnClickItemCallBack() {
    OnClickTitle(m_Type);
    OnClickWord(m_WordIdx);
}

void MenuLibraryTitleItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& entry = static_cast<const ITitleUIData&>(*m_Data);
    m_TitleName->SetText(entry.m_TitleName);
    m_Button->SetIsDecided(entry.m_IsSelected);
}
