/*
 * Fills one list with either words or titles and explains the selected entry beside it. Setup
 * picks the mode, and with it which of the two click handlers the entries call. Both handlers mark
 * the selection in m_DataList, have the list applied again and rewrite the page. The first entry
 * is selected through the same handler, so the page has a text from the start unless the list is
 * empty.
 */
#include "menu/library/MenuLibraryWordUI.h"

#include "character/tables/TitleListDB.h"
#include "character/tables/eTitleTypeConverter.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/WordLibraryListDB.h"
#include "menu/library/MenuLibraryTitleItem.h"
#include "platform/ui/Text.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/BannerPictures.h"
#include "ui/widgets/scroll/ScrollField.h"

FIELDS(MenuLibraryWordUI, m_TitleObj, m_WordObj, m_TitleLogo, m_WordText, m_DescriptText, m_WordDescriptText,
       m_ScrollField, m_TitleList);
// m_ScrollField is left out here, and ListWords checks it before use.
REQUIRED(MenuLibraryWordUI, m_TitleObj, m_WordObj, m_TitleLogo, m_WordText, m_DescriptText, m_WordDescriptText,
         m_TitleList);

const TitleListDB& MenuLibraryWordUI::GetTitleListDB() {
    return DatabaseManager::Current().GetTitleListDB();
}

void MenuLibraryWordUI::Setup(eMode mode) {
    m_Mode = mode;
    m_DescriptText->SetText("");
    m_TitleList->Setup();
    m_TitleObj->SetActive(m_Mode == eMode::ContentTitle);
    m_WordObj->SetActive(m_Mode == eMode::Word);
    m_Mode == eMode::Word ? ListWords() : ListTitles();
}

void MenuLibraryWordUI::ListWords() {
    m_WordText->SetText("");
    for (const WordLibraryListDB_Param& word : DatabaseManager::Current().GetWordLibraryListDB().m_Params)
        AddEntry(word.m_TitleName).OnClickWord += Bind(this, &MenuLibraryWordUI::OnClickWordButtonCallBack);
    if (!m_DataList.empty())
        OnClickWordButtonCallBack(0);
    if (m_ScrollField)
        m_ScrollField->FitTarget(nullptr);
}

void MenuLibraryWordUI::ListTitles() {
    eTitleTypeConverter titles;
    // The converter sets the order and leaves some titles out, so an entry is known by its m_Type
    // and not by its position.
    for (const eTitleType title : titles.Setup().SealNonplayableTitle().GetOrderTitleTypes()) {
        ITitleUIData& entry = AddEntry(titles.ConvertFromTitleTypeToTitleName(title));
        entry.m_Type = title;
        entry.OnClickTitle += Bind(this, &MenuLibraryWordUI::OnClickTitleButtonCallBack);
    }
    if (!m_DataList.empty())
        OnClickTitleButtonCallBack(m_DataList.front()->m_Type);
}

ITitleUIData& MenuLibraryWordUI::AddEntry(std::string name) {
    const auto entry = MakeRef<ITitleUIData>();
    entry->m_TitleName = std::move(name);
    // Counted before the entry is appended. For words this is also the row in the word table,
    // which OnClickWordButtonCallBack relies on when it looks up the text by index.
    entry->m_WordIdx = Count(m_DataList);
    m_TitleList->AddItem(entry);
    // Refers to the entry itself and not to its slot in the vector, so it stays valid when
    // m_DataList grows.
    return *m_DataList.emplace_back(entry);
}

void MenuLibraryWordUI::OnClickTitleButtonCallBack(eTitleType title) {
    for (const Ref<ITitleUIData>& entry : m_DataList)
        entry->m_IsSelected = entry->m_Type == title;
    m_TitleList->ForceApply();
    m_TitleLogo->Apply(title);
    m_DescriptText->SetText(TitleListDB_Ext::GetParam(GetTitleListDB(), title).m_Descript);
}

void MenuLibraryWordUI::OnClickWordButtonCallBack(int idx) {
    for (const Ref<ITitleUIData>& entry : m_DataList)
        entry->m_IsSelected = entry->m_WordIdx == idx;
    m_TitleList->ForceApply();
    const WordLibraryListDB_Param& word = DatabaseManager::Current().GetWordLibraryListDB().m_Params.at(idx);
    m_WordText->SetText(word.m_TitleName);
    m_WordDescriptText->SetText(word.m_Descript);
}
