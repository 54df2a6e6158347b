#pragma once

// The StoryPanels family: MenuLibraryADVPartLibGroup, MenuLibraryADVPartLibItem, MenuLibraryADVLibGroup,
// MenuLibraryADVLibItem, MenuLibraryADVListGroup and MenuLibraryADVItem.

#include "menu/library/stories/MenuLibraryListGroup.h"
#include "story/StoryEnums.h"

// The way to a story by its category: parts, their lists, and the stories of a list. The newest part or list is first.

class ADVLibraryIcon;
class QuestPartImage;
class ResourcePrefetch;

class MenuLibraryADVPartLibGroup : public MenuLibraryListGroup {
    COMPONENT(MenuLibraryADVPartLibGroup, MenuLibraryListGroup);

public:
    void Setup() override;
    void Open() override;

    /// With the part.
    Event<int> OnClickADVLib;

private:
    /// The parts' pictures, read from the screen's setting up and held while it is.
    Ref<ResourcePrefetch> m_PicturesRead;
};

struct MenuLibraryADVPartLibItemData : MenuLibraryItemData {
    int m_part = 0;
};

class MenuLibraryADVPartLibItem : public MenuLibraryItem {
    COMPONENT(MenuLibraryADVPartLibItem, MenuLibraryItem);

public:
    void ApplyData() override;

private:
    Handle<QuestPartImage> m_Icon;
};

class MenuLibraryADVLibGroup : public MenuLibraryListGroup {
    COMPONENT(MenuLibraryADVLibGroup, MenuLibraryListGroup);

public:
    using UIGroup::Open;
    void Open(eADVLibraryCategory category);
    void OpenByPart(eADVLibraryCategory category, int part);

    /// With the list's id.
    Event<int> OnClickADVLib;

private:
    void OpenWith(const std::vector<int>& libraryIDs);
};

struct MenuLibraryADVLibItemData : MenuLibraryItemData {
    int m_ADVLibID = -1;
};

class MenuLibraryADVLibItem : public MenuLibraryItem {
    COMPONENT(MenuLibraryADVLibItem, MenuLibraryItem);

public:
    void ApplyData() override;

private:
    Handle<ADVLibraryIcon> m_Icon;
};

class MenuLibraryADVListGroup : public MenuLibraryListGroup {
    COMPONENT(MenuLibraryADVListGroup, MenuLibraryListGroup);

public:
    using UIGroup::Open;
    /// Scrolled to the story `advid`, unless that is -1.
    void Open(const std::vector<int>& advList, int advid);

    Event<int> OnClickADV;

private:
    void AddStory(int advID);
};

struct MenuLibraryADVItemData : MenuLibraryItemData {
    int m_ADVID = -1;
    /// Shown in place of the title of a locked story.
    std::string m_LockText;
    bool m_IsNew = false;
    bool m_IsComic = false;
};

class MenuLibraryADVItem : public MenuLibraryItem {
    COMPONENT(MenuLibraryADVItem, MenuLibraryItem);

public:
    void ApplyData() override;

private:
    Handle<Node> m_NewIcon;
    Handle<Node> m_ComicIcon;
};
