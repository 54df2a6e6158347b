/*
 * Fills the story lists: the parts of the main story, the libraries of a category or part, and the
 * stories of one library or person. Each opening clears the old entries and builds new ones, whose
 * taps raise the panel's event with the part, library or story id. What is locked or new is worked
 * out while the entries are built, so it stays as it was until the list is opened again. The cells
 * only show what their entry holds.
 */
#include "menu/library/stories/StoryPanels.h"

#include "assets/sprites/SpriteManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "menu/MenuUtility.h"
#include "menu/library/stories/CardTexts.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Text.h"
#include "story/tables/ADVLibraryListDB.h"
#include "story/tables/ADVListDB.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/BannerPictures.h"

#include <ranges>

FIELDS(MenuLibraryADVPartLibGroup);
FIELDS(MenuLibraryADVPartLibItem, m_Icon);
REQUIRED(MenuLibraryADVPartLibItem, m_Icon);
FIELDS(MenuLibraryADVLibGroup);
FIELDS(MenuLibraryADVLibItem, m_Icon);
REQUIRED(MenuLibraryADVLibItem, m_Icon);
FIELDS(MenuLibraryADVListGroup);
FIELDS(MenuLibraryADVItem, m_NewIcon, m_ComicIcon);
REQUIRED(MenuLibraryADVItem, m_NewIcon, m_ComicIcon);

void MenuLibraryADVPartLibGroup::Setup() {
    MenuLibraryListGroup::Setup();
    // The parts' pictures are built in and load in the frame that shows the list: read on a worker from here, while
    // the screen's categories are chosen, they cost that frame no read of the disk. They are two.
    if (!m_PicturesRead) {
        // The handle is kept, so a further Setup does not start the reading again.
        m_PicturesRead = SpriteManager::ReadQuestPartImagesAhead();
    }
}

void MenuLibraryADVPartLibGroup::Open() {
    // Hands over what the worker has read; what it has not read yet is read by the list itself.
    if (m_PicturesRead) {
        m_PicturesRead->IsDone();
    }
    ClearEntries();
    const std::vector<int> parts = MenuUtility::GetAvailableADVPartLibrary(eADVLibraryCategory::Story);
    // The list runs backwards through the available parts: 1, 2 and 3 are shown as 3, 2, 1.
    for (const int part : parts | std::views::reverse)
        AddEntry<MenuLibraryADVPartLibItemData>(OnClickADVLib, part).m_part = part;
    // The base has to be named here, as a plain Open would call this same method without end.
    UIGroup::Open();
}

void MenuLibraryADVPartLibItem::ApplyData() {
    MenuLibraryItem::ApplyData();
    m_Icon->Apply(Data<MenuLibraryADVPartLibItemData>().m_part);
}

void MenuLibraryADVLibGroup::Open(eADVLibraryCategory category) {
    OpenWith(MenuUtility::GetAvailableADVLibrary(category));
}

void MenuLibraryADVLibGroup::OpenByPart(eADVLibraryCategory category, int part) {
    OpenWith(MenuUtility::GetAvailableADVLibrary(category, part));
}

// Common end of both ways in: the callers differ only in which ids they ask for. The ids are shown
// in reverse order, as the parts are.
void MenuLibraryADVLibGroup::OpenWith(const std::vector<int>& libraryIDs) {
    ClearEntries();
    for (const int id : libraryIDs | std::views::reverse) {
        auto& entry = AddEntry<MenuLibraryADVLibItemData>(OnClickADVLib, id);
        entry.m_ADVLibID = id;
        entry.m_Title = ADVLibraryListDB_Ext::GetParam(DatabaseManager::Current().GetADVLibraryListDB(), id).m_ListName;
    }
    Open();
}

void MenuLibraryADVLibItem::ApplyData() {
    MenuLibraryItem::ApplyData();
    m_Icon->Apply(Data<MenuLibraryADVLibItemData>().m_ADVLibID);
}

// Shows the stories in the order given. With an advid the list starts at that story: for ids 10,
// 20, 30 and advid 20 it scrolls to row 1. An advid that is not in the list leads to row 0, and -1
// leaves the scroll position alone.
void MenuLibraryADVListGroup::Open(const std::vector<int>& advList, int advid) {
    ClearEntries();
    int topRow = 0;
    for (int row = 0; row < Count(advList); ++row) {
        AddStory(advList[row]);
        if (advList[row] == advid)
            topRow = row;
    }
    if (advid != -1)
        m_Scroll->SetScrollValueFromIdx(topRow);
    Open();
}

void MenuLibraryADVListGroup::AddStory(int advID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const ADVListDB_Param& story = ADVListDB_Ext::GetParam(db.GetADVListDB(), advID);
    auto& entry = AddEntry<MenuLibraryADVItemData>(OnClickADV, advID);
    entry.m_ADVID = advID;
    // An empty text stands for an unlocked story; the cell goes by this alone and has no separate
    // flag.
    entry.m_LockText = MenuUtility::GetLockTextCharaADV(advID).value_or("");
    entry.m_IsComic = !story.m_ComicGroupName.empty();
    if (story.m_Category == eADVCategory::Weapon) {
        const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(db.CharaListDB(), story.m_CharaID);
        // A weapon story belongs to one card, so the card's class and name are put on a line above
        // the story's title.
        entry.m_Title = Format("{0}　{1}\n{2}", CardTexts::Class(card), card.m_Name, story.m_Title);
        // Leaves before the new mark is worked out, so a weapon story keeps the default of
        // m_IsNew.
        return;
    }
    entry.m_Title = story.m_Title;
    entry.m_IsNew = MenuUtility::IsNewADV(advID);
}

void MenuLibraryADVItem::ApplyData() {
    MenuLibraryItem::ApplyData();
    const auto& story = Data<MenuLibraryADVItemData>();
    // Has to follow the base's ApplyData, which has just written the title: for a locked story the
    // reason takes its place.
    if (!story.m_LockText.empty())
        m_TitleName->SetText(story.m_LockText);
    // Set both ways each time, so a cell that showed a locked story before can be pressed again
    // with an open one.
    m_Button->SetInteractable(story.m_LockText.empty());
    m_NewIcon->SetActive(story.m_IsNew);
    m_ComicIcon->SetActive(story.m_IsComic);
}
