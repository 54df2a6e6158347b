/*
 * Fills the lists that lead from a work to a person and on to that person's introductions and
 * offer lines. Each panel asks the player's holdings and the master tables for what may be shown,
 * makes an entry for each and ties it to the panel's event, so that a tap raises the event with
 * the entry's own value. The cells later read the entries back in ApplyData. Works are listed
 * once, in Setup, while the other lists are rebuilt for each work or person asked for.
 */
#include "menu/library/stories/PersonPanels.h"

#include "character/tables/CharacterFlavorTextDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/eTitleTypeConverter.h"
#include "goals/OfferManager.h"
#include "goals/OfferUtility.h"
#include "growth/EditUtility.h"
#include "menu/MenuUtility.h"
#include "menu/library/stories/CardTexts.h"
#include "system/GameSystem.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/BannerPictures.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(MenuLibraryADVTitleGroup);
FIELDS(MenuLibraryADVTitleItem, m_Logo, m_NewIcon);
REQUIRED(MenuLibraryADVTitleItem, m_Logo, m_NewIcon);
FIELDS(MenuLibraryADVCharaGroup);
FIELDS(MenuLibraryADVCharaItem, m_BustImage, m_NewIcon);
REQUIRED(MenuLibraryADVCharaItem, m_BustImage, m_NewIcon);
FIELDS(MenuLibrarySummonGroup);
FIELDS(MenuLibrarySummonItem);
FIELDS(MenuLibraryFlavorGroup);
FIELDS(MenuLibraryFlavorItem);

namespace {

/// Those of whom the player owns a card, in table order.
std::vector<const NamedListDB_Param*> OwnedPersons() {
    // The pointers lead into the master table itself, so they hold only as long as that table
    // stays loaded and unchanged. The callers here use them up at once and keep none.
    std::vector<const NamedListDB_Param*> persons;
    for (const NamedListDB_Param& person : DatabaseManager::Current().GetNamedListDB().m_Params) {
        // GetHaveNamedToCharaID answers with a card's id, or -1 for a person of whom the player
        // has no card.
        if (EditUtility::GetHaveNamedToCharaID(person.m_NamedType) != -1)
            persons.push_back(&person);
    }
    return persons;
}

const CharacterListDB_Param& CardOf(int charaID) {
    return CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
}

std::string FlavorTitle(const FlavorsDB_Param& flavor, const OfferData& offer) {
    using enum eText_CommonDB;
    const DatabaseManager& db = DatabaseManager::Current();
    // Only the start condition gets the start wording; any other condition is worded as a finish.
    const bool isStart = flavor.m_ConditionType == eFlavorConditionType::Cond_OfferStart;
    const CharacterListDB_Param& card = CardOf(offer.GetCharaID());
    return db.GetTextCommon(
        MenuADVSubOfferFlavorTitle, OfferUtility::SubOfferCreateString_Index(offer),
        db.GetTextCommon(isStart ? MenuADVSubOfferFlavorStateStart : MenuADVSubOfferFlavorStateFinish),
        OfferUtility::SubOfferCreateString_Title(offer), CardTexts::Element(card), CardTexts::Class(card));
}

} // namespace

void MenuLibraryADVTitleGroup::Setup() {
    MenuLibraryListGroup::Setup();
    const std::vector<const NamedListDB_Param*> persons = OwnedPersons();
    m_TitleTypes.clear();
    for (const NamedListDB_Param* person : persons) {
        // Several owned persons can share a work, which must still be listed once: persons of
        // works A, B and A give A and B. The order is settled afterwards by Sort.
        if (std::ranges::count(m_TitleTypes, person->m_TitleType) == 0)
            m_TitleTypes.push_back(person->m_TitleType);
    }
    for (const eTitleType title : eTitleTypeConverter::Sort(m_TitleTypes, false)) {
        auto& entry = AddEntry<MenuLibraryADVTitleItemData>(OnClickTitle, title);
        entry.m_TitleType = title;
        // A work is marked as new as soon as one owned person in it has a new story. Persons
        // without a card do not count, as they are not in the list.
        entry.m_IsNew = std::ranges::any_of(persons, [&](const NamedListDB_Param* person) {
            return person->m_TitleType == title && MenuUtility::HasNewADV(person->m_NamedType);
        });
    }
}

void MenuLibraryADVTitleItem::ApplyData() {
    MenuLibraryItem::ApplyData();
    // Data casts without a check, so this cell may only be given entries made by
    // MenuLibraryADVTitleGroup. The same pairing of cell and group holds for the other cells.
    const auto& work = Data<MenuLibraryADVTitleItemData>();
    m_Logo->Apply(work.m_TitleType);
    m_NewIcon->SetActive(work.m_IsNew);
}

void MenuLibraryADVCharaGroup::ListupTitleChara(eTitleType title) {
    // The old entries go first, since the panel is filled again for each work that is chosen.
    m_Scroll->RemoveAll();
    for (const NamedListDB_Param* person : OwnedPersons()) {
        if (person->m_TitleType != title)
            continue;
        auto& entry = AddEntry<MenuLibraryADVCharaItemData>(OnClickNamed, person->m_NamedType);
        entry.m_Named = person->m_NamedType;
        entry.m_Title = person->m_NickName;
        // The card found here also supplies the picture. It cannot be -1, because OwnedPersons has
        // left out those without a card.
        entry.m_CharaID = EditUtility::GetHaveNamedToCharaID(person->m_NamedType);
        entry.m_IsNew = MenuUtility::HasNewADV(person->m_NamedType);
    }
}

void MenuLibraryADVCharaItem::ApplyData() {
    MenuLibraryItem::ApplyData();
    const auto& person = Data<MenuLibraryADVCharaItemData>();
    m_BustImage->Apply(person.m_CharaID, false, BustImage::eBustImageType::Chara);
    m_NewIcon->SetActive(person.m_IsNew);
}

void MenuLibraryADVCharaItem::Destroy() {
    m_BustImage->Destroy();
}

// Starts from all owned cards of the person and drops those whose flavor text is empty. It is
// static so that the person's page can set its button by the same rule without having this panel.
std::vector<int> MenuLibrarySummonGroup::IntroducedCards(eCharaNamedType named) {
    std::vector<int> cards = EditUtility::GetHaveNamedToCharaIDList(named);
    std::erase_if(cards, [](int card) {
        return CharacterFlavorTextDB_Ext::GetFlavorText(DatabaseManager::Current().CharaFlavorTextDB(), card).empty();
    });
    return cards;
}

void MenuLibrarySummonGroup::Open(eCharaNamedType named) {
    ClearEntries();
    for (const int charaID : IntroducedCards(named)) {
        const CharacterListDB_Param& card = CardOf(charaID);
        auto& entry = AddEntry<MenuLibrarySummonItemData>(OnClickSummon, charaID);
        entry.m_CharaID = charaID;
        // Stars and class stand on the first line and the card's name on the second.
        entry.m_Title = Format("{0} {1}\n{2}", CardTexts::Stars(card), CardTexts::Class(card), card.m_Name);
    }
    // This is UIGroup's Open without arguments, brought in by the using declaration. It comes
    // after the filling, and callers may use it alone to show the same entries again.
    Open();
}

// Sub offers are kept by work, not by person, so persons of the same work get the same one.
Ref<SubOffer> MenuLibraryFlavorGroup::SubOfferOf(eCharaNamedType named) {
    return GameSystem::Inst()->OfferMng()->GetSubOffer(
        NamedListDB_Ext::GetTitleType(DatabaseManager::Current().GetNamedListDB(), named));
}

void MenuLibraryFlavorGroup::Open(eCharaNamedType named) {
    ClearEntries();
    const Ref<SubOffer> subOffer = SubOfferOf(named);
    for (const FlavorsDB_Param& flavor : MenuUtility::GetLibraryFlavorList(subOffer, named, true)) {
        const Ref<OfferData> offer = subOffer->GetOfferData(flavor.m_ConditionId);
        // A line whose offer is not found is left out, because its title is built from the offer's
        // data.
        if (!offer)
            continue;
        // A tap hands on both condition type and id, since the start and the finish of one offer
        // share the id and differ only in the type.
        auto& entry = AddEntry<MenuLibraryFlavorItem::MenuLibraryFlavorItemData>(OnClick, flavor.m_ConditionType,
                                                                                 flavor.m_ConditionId);
        entry.m_FlavorParam = flavor;
        entry.m_Title = FlavorTitle(flavor, *offer);
    }
    Open();
}
