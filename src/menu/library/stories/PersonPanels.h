#pragma once

// The PersonPanels family: MenuLibraryADVTitleGroup, MenuLibraryADVTitleItem, MenuLibraryADVCharaGroup,
// MenuLibraryADVCharaItem, MenuLibrarySummonGroup, MenuLibrarySummonItem, MenuLibraryFlavorGroup and
// MenuLibraryFlavorItem.

#include "character/CharacterEnums.h"
#include "comic/tables/FlavorsDB.h"
#include "menu/library/stories/MenuLibraryListGroup.h"

// The way to a person: the works and persons of whom the player owns a card, and what that person has said.

class BustImage;
class ContentTitleLogo;
struct SubOffer;

class MenuLibraryADVTitleGroup : public MenuLibraryListGroup {
    COMPONENT(MenuLibraryADVTitleGroup, MenuLibraryListGroup);

public:
    /// Also fills it.
    void Setup() override;

    Event<eTitleType> OnClickTitle;

private:
    std::vector<eTitleType> m_TitleTypes;
};

struct MenuLibraryADVTitleItemData : MenuLibraryItemData {
    eTitleType m_TitleType = eTitleType::None;
    bool m_IsNew = false;
};

class MenuLibraryADVTitleItem : public MenuLibraryItem {
    COMPONENT(MenuLibraryADVTitleItem, MenuLibraryItem);

public:
    void ApplyData() override;

private:
    Handle<ContentTitleLogo> m_Logo;
    Handle<Node> m_NewIcon;
};

class MenuLibraryADVCharaGroup : public MenuLibraryListGroup {
    COMPONENT(MenuLibraryADVCharaGroup, MenuLibraryListGroup);

public:
    /// Fills it, and leaves the opening to the caller.
    void ListupTitleChara(eTitleType title);

    Event<eCharaNamedType> OnClickNamed;
};

struct MenuLibraryADVCharaItemData : MenuLibraryItemData {
    eCharaNamedType m_Named = eCharaNamedType::None;
    int m_CharaID = -1;
    bool m_IsNew = false;
};

class MenuLibraryADVCharaItem : public MenuLibraryItem {
    COMPONENT(MenuLibraryADVCharaItem, MenuLibraryItem);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<BustImage> m_BustImage;
    Handle<Node> m_NewIcon;
};

/// The self-introductions of the person's cards.
class MenuLibrarySummonGroup : public MenuLibraryListGroup {
    COMPONENT(MenuLibrarySummonGroup, MenuLibraryListGroup);

public:
    /// The owned cards that have one.
    static std::vector<int> IntroducedCards(eCharaNamedType named);

    using UIGroup::Open;
    void Open(eCharaNamedType named);

    /// With the card's id.
    Event<int> OnClickSummon;
};

struct MenuLibrarySummonItemData : MenuLibraryItemData {
    int m_CharaID = -1;
};

class MenuLibrarySummonItem : public MenuLibraryItem {
    COMPONENT(MenuLibrarySummonItem, MenuLibraryItem);
};

/// The lines with which the person's offers began and ended.
class MenuLibraryFlavorGroup : public MenuLibraryListGroup {
    COMPONENT(MenuLibraryFlavorGroup, MenuLibraryListGroup);

public:
    /// Those of the person's work; may be empty.
    static Ref<SubOffer> SubOfferOf(eCharaNamedType named);

    using UIGroup::Open;
    void Open(eCharaNamedType named);

    /// With the offer's id.
    Event<eFlavorConditionType, int> OnClick;
};

class MenuLibraryFlavorItem : public MenuLibraryItem {
    COMPONENT(MenuLibraryFlavorItem, MenuLibraryItem);

public:
    struct MenuLibraryFlavorItemData : MenuLibraryItemData {
        FlavorsDB_Param m_FlavorParam;
    };
};
