/*
 * Passes the list work of the library's panels on to their scroll view, and writes an entry's
 * title into the cell that shows it.
 */
#include "menu/library/stories/MenuLibraryListGroup.h"

#include "platform/ui/Text.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(MenuLibraryListGroup, m_Scroll);
REQUIRED(MenuLibraryListGroup, m_Scroll);
FIELDS(MenuLibraryItem, m_TitleName);

void MenuLibraryListGroup::Setup() {
    m_Scroll->Setup();
}

void MenuLibraryListGroup::ClearEntries() {
    m_Scroll->RemoveAllData();
}

void MenuLibraryListGroup::Append(const Ref<ScrollItemData>& entry) {
    m_Scroll->AddItem(entry);
}

void MenuLibraryItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    // A cell without a title text is allowed, which is why m_TitleName is not among the required
    // fields.
    if (m_TitleName)
        m_TitleName->SetText(Data<MenuLibraryItemData>().m_Title);
}
