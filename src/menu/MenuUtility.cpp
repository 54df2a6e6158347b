/*
 * Answers which stories and offer texts the library can list for a category, a person or a
 * character, by filtering the master tables with the player's records. StoriesWhere scans the
 * story table and OnlyRead narrows a result to the stories already seen; several queries combine
 * the two. A story is new when it is unread and its friendship limits are met. Results are not
 * cached here, so a call walks the tables again.
 */
#include "menu/MenuUtility.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferUtility.h"
#include "story/tables/ADVLibraryListDB.h"
#include "story/tables/ADVListDB.h"

#include <ranges>

namespace MenuUtility {
namespace {

using Story = ADVListDB_Param;

bool IsRead(int advID) {
    return UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(advID);
}

std::vector<int> OnlyRead(std::vector<int> stories) {
    std::erase_if(stories, std::not_fn(IsRead));
    return stories;
}

// Ids come out in table order, and the filters applied to them later keep it.
std::vector<int> StoriesWhere(const std::function<bool(const Story&)>& fits) {
    std::vector<int> ids;
    for (const Story& story : DatabaseManager::Current().GetADVListDB().m_Params) {
        if (fits(story))
            ids.push_back(story.m_AdvID);
    }
    return ids;
}

/// How many persons the story belongs to; 0 when `named` is not among them.
int CastSizeWith(const Story& story, eCharaNamedType named) {
    // None fills unused slots, so asking for it must not match.
    if (named == eCharaNamedType::None || std::ranges::count(story.m_NamedType, named) == 0)
        return 0;
    // Unused slots are taken off: five slots with three None give 2, which makes a cross story;
    // four None give 1, a single one.
    return Count(story.m_NamedType) - static_cast<int>(std::ranges::count(story.m_NamedType, eCharaNamedType::None));
}

int PartOf(int libraryID) {
    return ADVLibraryListDB_Ext::GetParam(DatabaseManager::Current().GetADVLibraryListDB(), libraryID).m_Part;
}

void AddFlavor(std::vector<FlavorsDB_Param>& flavors, eFlavorConditionType type, int offerID) {
    const FlavorsDB& table = DatabaseManager::Current().GetFlavorsDB();
    // An offer need not have a text for the condition, so its existence is checked before it is
    // fetched.
    if (FlavorsDB_Ext::Exist(table, type, offerID))
        flavors.push_back(FlavorsDB_Ext::GetParamFromCondition(table, type, offerID));
}

} // namespace

std::vector<int> GetAvailableADVList(int libraryID) {
    return OnlyRead(StoriesWhere([&](const Story& story) { return story.m_LibraryID == libraryID; }));
}

std::vector<int> GetAvailableADVLibrary(eADVLibraryCategory category) {
    std::vector<int> ids;
    for (const ADVLibraryListDB_Param& list : DatabaseManager::Current().GetADVLibraryListDB().m_Params) {
        // A list without a single read story is left out, so no empty list is offered.
        if (list.m_Category == category && !GetAvailableADVList(list.m_LibraryListID).empty())
            ids.push_back(list.m_LibraryListID);
    }
    return ids;
}

std::vector<int> GetAvailableADVLibrary(eADVLibraryCategory category, int part) {
    std::vector<int> ids = GetAvailableADVLibrary(category);
    std::erase_if(ids, [&](int id) { return PartOf(id) != part; });
    return ids;
}

std::vector<int> GetAvailableADVPartLibrary(eADVLibraryCategory category) {
    std::vector<int> parts;
    for (const int id : GetAvailableADVLibrary(category)) {
        // Keeps the first occurrence: lists of the parts 1, 1, 2 give 1, 2.
        if (std::ranges::count(parts, PartOf(id)) == 0)
            parts.push_back(PartOf(id));
    }
    return parts;
}

// Unlike GetAvailableADVList this does not ask whether a story was read, so locked and unread ones
// are included.
std::vector<int> GetAvailableSingleADVList(eCharaNamedType namedType) {
    return StoriesWhere([&](const Story& story) { return CastSizeWith(story, namedType) == 1; });
}

std::vector<int> GetAvailableCrossADVList(eCharaNamedType namedType) {
    return StoriesWhere([&](const Story& story) { return CastSizeWith(story, namedType) > 1; });
}

std::vector<int> GetAvailableWeaponADVList(int charaID) {
    return StoriesWhere(
        [&](const Story& story) { return story.m_Category == eADVCategory::Weapon && story.m_CharaID == charaID; });
}

std::vector<int> GetAvailableWeaponADVList(eCharaNamedType named) {
    std::vector<int> ids;
    for (const CharacterListDB_Param& card : DatabaseManager::Current().CharaListDB().m_Params) {
        // Several cards can share one person; their stories are joined card by card.
        if (card.m_NamedType == named)
            std::ranges::copy(GetAvailableWeaponADVList(card.m_CharaID), std::back_inserter(ids));
    }
    return ids;
}

std::vector<int> GetOccurredWeaponAdv(int charaID) {
    return OnlyRead(GetAvailableWeaponADVList(charaID));
}

std::vector<int> GetOccurredWeaponAdv(eCharaNamedType named) {
    return OnlyRead(GetAvailableWeaponADVList(named));
}

std::optional<std::string> GetLockTextCharaADV(int advid) {
    const DatabaseManager& db = DatabaseManager::Current();
    const Story& story = ADVListDB_Ext::GetParam(db.GetADVListDB(), advid);
    std::vector<std::string> unmet;
    for (const eCharaNamedType named : story.m_LimitNamedType) {
        if (named == eCharaNamedType::None)
            continue;
        const Ref<UserNamedData> record = UserDataManager::Current().GetUserNamedData(named);
        // A missing record counts as unmet. Reaching the limit is enough: with a limit of 5, level
        // 5 passes and level 4 does not.
        if (!record || record->FriendShip() < story.m_LimitFriendShipLv)
            unmet.push_back(NamedListDB_Ext::GetParam(db.GetNamedListDB(), named).m_NickName);
    }
    if (unmet.empty())
        return std::nullopt;
    // One unmet person gives the single text; with more, the first two in slot order are named.
    if (unmet.size() == 1)
        return db.GetTextCommon(eText_CommonDB::MenuADVLockTextSingle, unmet[0], story.m_LimitFriendShipLv);
    return db.GetTextCommon(eText_CommonDB::MenuADVLockTextCross, unmet[0], unmet[1], story.m_LimitFriendShipLv);
}

bool IsUnlockedADV(int advid) {
    return GetLockTextCharaADV(advid).value_or("").empty();
}

bool IsNewADV(int advid) {
    // The read test comes first, so no lock text is built for a story already seen.
    return !IsRead(advid) && IsUnlockedADV(advid);
}

bool HasNewADV(eCharaNamedType named) {
    return std::ranges::any_of(GetAvailableSingleADVList(named), IsNewADV) ||
           std::ranges::any_of(GetAvailableCrossADVList(named), IsNewADV);
}

std::vector<int> GetNewADVIDList() {
    return StoriesWhere([](const Story& story) {
        // Weapon stories are not reported as new here.
        return (story.m_Category == eADVCategory::Chara || story.m_Category == eADVCategory::Cross) &&
               IsNewADV(story.m_AdvID);
    });
}

// Texts are ordered by card id, then by offer in reverse of the order in which
// CreateSpecifiedCharaIdOfferDatas returns them, the start text before the finish text. With
// checkState the start text needs a state of WIP or above and the finish text exactly Completed;
// without it both are added whatever the state, as far as the table has them.
std::vector<FlavorsDB_Param> GetLibraryFlavorList(const Ref<SubOffer>& subOffer, eCharaNamedType named,
                                                  bool checkState) {
    using OfferDefine::eState;
    std::vector<int> cards = OfferUtility::ParseSubOffer(subOffer, false)[named];
    std::ranges::sort(cards);
    std::vector<FlavorsDB_Param> flavors;
    for (const int card : cards) {
        const auto offers = OfferUtility::CreateSpecifiedCharaIdOfferDatas(subOffer, card, false);
        for (const Ref<OfferData>& offer : offers | std::views::reverse) {
            if (!checkState || offer->m_State >= eState::WIP)
                AddFlavor(flavors, eFlavorConditionType::Cond_OfferStart, offer->m_ID);
            if (!checkState || offer->m_State == eState::Completed)
                AddFlavor(flavors, eFlavorConditionType::Cond_OfferFinished, offer->m_ID);
        }
    }
    return flavors;
}

} // namespace MenuUtility
