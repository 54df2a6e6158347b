/*
 * Fills one person's page from the player's progress. Open shows the group and then sets the name,
 * the picture and each button from lists that are asked for anew, so a second Open brings the page
 * up to date. Single and cross stories share ApplyStories, while weapon stories and offers can
 * also vanish from the page altogether.
 */
#include "menu/library/stories/MenuLibrarySingleOrCrossGroup.h"

#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "growth/EditUtility.h"
#include "menu/MenuUtility.h"
#include "menu/library/stories/PersonPanels.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(MenuLibrarySingleOrCrossGroup, m_SummonButton, m_SingleButton, m_CrossButton, m_WeaponButton, m_OfferButton,
       m_SingleText, m_CrossText, m_WeaponText, m_SingleNew, m_CrossNew, m_NameText, m_BustImage);
REQUIRED(MenuLibrarySingleOrCrossGroup, m_SummonButton, m_SingleButton, m_CrossButton, m_WeaponButton, m_OfferButton,
         m_SingleText, m_CrossText, m_WeaponText, m_SingleNew, m_CrossNew, m_NameText, m_BustImage);

namespace {

std::string Tally(int open, int all) {
    // Both numbers are padded to two places so that the tallies line up: 3 of 12 gives " 3/12".
    return Format("{0,2}/{1,2}", open, all);
}

// With five stories of which two are unlocked, the button works and the tally reads " 2/ 5". With
// none, the button is disabled, the tally reads " 0/ 0" and the new mark is off.
void ApplyStories(const std::vector<int>& stories, CustomButton& button, Text& tally, Node& newMark) {
    button.SetInteractable(!stories.empty());
    tally.SetText(Tally(static_cast<int>(std::ranges::count_if(stories, MenuUtility::IsUnlockedADV)), Count(stories)));
    newMark.SetActive(std::ranges::any_of(stories, MenuUtility::IsNewADV));
}

} // namespace

void MenuLibrarySingleOrCrossGroup::Open(eCharaNamedType named) {
    Open();
    m_NameText->SetText(NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(), named).m_NickName);
    m_BustImage->Apply(EditUtility::GetHaveNamedToCharaID(named), false, BustImage::eBustImageType::Chara);
    // Asks the same function that fills the list of introductions, so the button never leads to an
    // empty list.
    m_SummonButton->SetInteractable(!MenuLibrarySummonGroup::IntroducedCards(named).empty());
    ApplyStories(MenuUtility::GetAvailableSingleADVList(named), *m_SingleButton, *m_SingleText, *m_SingleNew);
    ApplyStories(MenuUtility::GetAvailableCrossADVList(named), *m_CrossButton, *m_CrossText, *m_CrossNew);
    ApplyWeaponStories(named);
    ApplyOffers(named);
}

void MenuLibrarySingleOrCrossGroup::ApplyWeaponStories(eCharaNamedType named) {
    const int all = Count(MenuUtility::GetAvailableWeaponADVList(named));
    const int read = Count(MenuUtility::GetOccurredWeaponAdv(named));
    m_WeaponText->SetText(Tally(read, all));
    // The parent goes by all, the button by read: with four stories and none read, the button
    // shows but cannot be pressed, and the tally is " 0/ 4".
    m_WeaponButton->GetNode()->Parent()->SetActive(all > 0);
    m_WeaponButton->SetInteractable(read > 0);
}

void MenuLibrarySingleOrCrossGroup::ApplyOffers(eCharaNamedType named) {
    const Ref<SubOffer> subOffer = MenuLibraryFlavorGroup::SubOfferOf(named);
    // The list asked for with false decides whether the button is shown, the one with true whether
    // it can be pressed. MenuLibraryFlavorGroup::Open fills its list with true as well, so the two
    // agree.
    m_OfferButton->GetNode()->Parent()->SetActive(!MenuUtility::GetLibraryFlavorList(subOffer, named, false).empty());
    m_OfferButton->SetInteractable(!MenuUtility::GetLibraryFlavorList(subOffer, named, true).empty());
}
