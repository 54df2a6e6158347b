/*
 * Holds the player's state and answers lookups on it. Living hubs register themselves on
 * construction, and Current returns the newest of them. The lookups of single records mostly
 * search a list from the front and give an empty Ref when nothing matches; the one by a
 * character's management id also remembers places, as it is called most. Other methods combine the
 * state with the master tables to list items, order orbs and count offers.
 */
#include "data/player/UserDataManager.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "goals/OfferData.h"
#include "party/tables/MasterOrbListDB.h"
#include "room/UserRoomListData.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"

namespace {

// Oldest first. The pointers are not owned: a hub adds itself when constructed and takes itself
// out when destroyed.
std::vector<UserDataManager*> s_LivingHubs;

// Keeps the order of the ids and leaves out those that are not found, so the result may be shorter
// than the input and its positions need not match. An id given twice yields the same character
// twice.
template <class Id, class Lookup>
UserDataManager::Characters Collect(const std::vector<Id>& ids, Lookup find) {
    UserDataManager::Characters found;
    for (const Id id : ids) {
        if (Ref<UserCharacterData> character = find(id))
            found.push_back(std::move(character));
    }
    return found;
}

} // namespace

UserDataManager::UserDataManager()
    : m_UserTownData(MakeRef<UserTownData>()), m_UserRoomListData(MakeRef<UserRoomListData>()) {
    SetUserFieldChara(MakeRef<UserFieldCharaData>());
    s_LivingHubs.push_back(this);
}

UserDataManager::~UserDataManager() {
    // Erases by address, so hubs may be destroyed in any order. When the newest goes, Current
    // falls back to the one made before it.
    std::erase(s_LivingHubs, this);
}

bool UserDataManager::Exists() {
    return !s_LivingHubs.empty();
}

UserDataManager& UserDataManager::Current() {
    // Calling back on an empty vector is undefined, so this case is turned into an exception
    // first. Callers that may run early can ask Exists.
    if (s_LivingHubs.empty())
        throw std::logic_error("The player's state was read before UserDataManager was made.");
    return *s_LivingHubs.back();
}

// Tests only that these five parts are present. Empty lists of characters or items do not make the
// hub unavailable.
bool UserDataManager::IsAvailable() const {
    return m_UserData && m_UserTownData && UserFieldChara() && m_UserAdvData && UserFavoriteData();
}

void UserDataManager::Update() {
    // The user data may still be absent when frames already run.
    if (m_UserData)
        m_UserData->Update();
}

// Replaces just these four parts and leaves the others as they were. The offline save must exist
// before the call.
void UserDataManager::SetDataFromOfflineSaveData() {
    OfflineSaveData& offline = *OfflineSaveData::Inst();
    m_UserData = offline.GetUserData();
    m_UserCharaDatas = offline.ShareUserCharaDatas();
    m_UserAdvData = offline.GetUserAdvData();
    m_UserNamedDatas = offline.ShareUserNamedDatas();
}

Ref<UserCharacterData> UserDataManager::GetUserCharaData(int64_t mngID) const {
    // Every cell of a scrolled character list looks its character up, so a search of thousands would cost each frame.
    // Management ids are unique, so the character at the remembered place is the first of that id.
    const Characters& owned = UserCharaDatas();
    // A remembered place counts only while it lies inside the list and still holds this id. After
    // a removal or a reorder the test fails and the search below takes over.
    if (const auto place = m_CharaPlaces.find(mngID);
        place != m_CharaPlaces.end() && place->second < owned.size() && owned[place->second]->MngID() == mngID) {
        return owned[place->second];
    }
    const int index = FindIndex(owned, [&](const auto& chara) { return chara->MngID() == mngID; });
    // An unknown id leaves the remembered places as they are, and each such call searches the
    // whole list.
    if (index < 0) {
        return nullptr;
    }
    // The list has changed since the places were taken: all are taken again, the first of each id.
    m_CharaPlaces.clear();
    for (size_t i = 0; i < owned.size(); ++i) {
        // emplace does not overwrite an existing key, which is what keeps the first place of an id
        // and so agrees with the search above.
        m_CharaPlaces.emplace(owned[i]->MngID(), i);
    }
    return owned[index];
}

// Goes by card id, not management id; if several owned characters share the card, the first in the
// list is returned.
Ref<UserCharacterData> UserDataManager::GetUserCharaDataByCharaID(int characterID) const {
    return FindFirst(UserCharaDatas(), [&](const auto& owned) { return owned->Param()->CharaID() == characterID; });
}

UserDataManager::Characters UserDataManager::GetUserCharaDatas(const std::vector<int64_t>& mngIDs) const {
    return Collect(mngIDs, [this](int64_t id) { return GetUserCharaData(id); });
}

UserDataManager::Characters UserDataManager::GetUserCharaDatasByCharaID(const std::vector<int>& characterIDs) const {
    return Collect(characterIDs, [this](int id) { return GetUserCharaDataByCharaID(id); });
}

// Matches by card id, so the new object may carry another management id than the old one. A card
// that is not owned yet is not added, and the result is false.
bool UserDataManager::UpdateCharacterData(const Ref<UserCharacterData>& userCharaData) {
    const Ref<UserCharacterData> old = GetUserCharaDataByCharaID(userCharaData->Param()->CharaID());
    if (!old)
        return false;
    // Swaps the object at the same place, so the list's order and length stay. A Ref to the old
    // object held elsewhere keeps pointing to the old data.
    UserCharaDatas()[IndexOf(UserCharaDatas(), old)] = userCharaData;
    return true;
}

Ref<UserNamedData> UserDataManager::GetUserNamedData(eCharaNamedType namedType) const {
    return UserNamedDatas().ValueOr(namedType);
}

Ref<UserArousalResultData> UserDataManager::GetUserArousalResultData(int characterID) const {
    return FindFirst(UserArousalResultDatas(), [&](const auto& result) { return result->CharaID() == characterID; });
}

Ref<UserWeaponData> UserDataManager::GetUserWpnData(int64_t wpnMngID) const {
    return FindFirst(UserWeaponDatas(), [&](const auto& weapon) { return weapon->MngID() == wpnMngID; });
}

Ref<UserAbilityData> UserDataManager::GetUserAbilityDataFromAbilityMngID(int64_t mngID) const {
    return FindFirst(UserAbilityDatas(), [&](const auto& board) { return board->MngID() == mngID; });
}

Ref<UserAbilityData> UserDataManager::GetUserAbilityDataFromCharaMngID(int64_t charaMngID) const {
    return FindFirst(UserAbilityDatas(), [&](const auto& board) { return board->CharaMngID() == charaMngID; });
}

int UserDataManager::GetItemNum(int itemID) const {
    const Ref<UserItemData> held =
        FindFirst(UserItemDatas(), [&](const auto& item) { return item->ItemID() == itemID; });
    // An item without an entry counts as 0, the same as one whose number has dropped to 0.
    return held ? held->ItemNum() : 0;
}

std::vector<ItemListDB_Param> UserDataManager::GetItemListFromUserData(eItemType itemType) const {
    const ItemListDB& table = DatabaseManager::Current().GetItemListDB();
    std::vector<ItemListDB_Param> rows;
    for (const Ref<UserItemData>& item : UserItemDatas()) {
        const ItemListDB_Param* row = table.Find(item->ItemID());
        // Skips items that the master table does not know, those of another type and those used
        // up.
        if (row && row->m_Type == itemType && item->ItemNum() > 0)
            rows.push_back(*row);
    }
    // Rows with the same m_sortID stay in the order of the player's items.
    std::ranges::stable_sort(rows, {}, &ItemListDB_Param::m_sortID);
    return rows;
}

Ref<UserMasterOrbData> UserDataManager::GetUserMasterOrbData(int orbId) const {
    return FindFirst(UserMasterOrbDatas(), [&](const auto& orb) { return orb->OrbID() == orbId; });
}

Ref<UserMasterOrbData> UserDataManager::GetEquipUserMasterOrbData() const {
    const int selected = LocalSaveData::Inst()->SelectedPartyIndex();
    // The index comes from the local save and the parties from the player's state, so it may not
    // fit the list.
    if (!HasIndex(UserBattlePartyDatas(), selected))
        return nullptr;
    // Still empty when the party's orb is not among the player's.
    return GetUserMasterOrbData(UserBattlePartyDatas()[selected]->OrbID());
}

std::vector<Ref<UserMasterOrbData>> UserDataManager::GetSortedUserMasterOrbDatas() const {
    // Sorts a copy, so the player's own list keeps its order.
    std::vector<Ref<UserMasterOrbData>> orbs = UserMasterOrbDatas();
    std::ranges::stable_sort(orbs, [](const auto& l, const auto& r) { return UserOrbDataSortComp(*l, *r) < 0; });
    return orbs;
}

// Negative when l comes before r, positive when after. Orbs are ordered by their title's place
// and, within one title, by orb id.
int UserDataManager::UserOrbDataSortComp(const UserMasterOrbData& l, const UserMasterOrbData& r) {
    const DatabaseManager& db = DatabaseManager::Current();
    const eTitleType left = MasterOrbListDB_Ext::GetParam(db.GetMasterOrbListDB(), l.OrbID()).m_TitleType;
    const eTitleType right = MasterOrbListDB_Ext::GetParam(db.GetMasterOrbListDB(), r.OrbID()).m_TitleType;
    if (left == right)
        return CompareOrder(l.OrbID(), r.OrbID());

    const auto orderOf = [&](eTitleType work) {
        // None gets -1 without a table lookup, which puts it ahead of titles whose order is 0 or
        // more.
        return work == eTitleType::None ? -1 : TitleListDB_Ext::GetParam(db.GetTitleListDB(), work).m_Order;
    };
    // Orders 3 and 5 give -2, so l comes first. Two different titles of equal order give 0, and
    // the stable sort then leaves the orbs as they were.
    return orderOf(left) - orderOf(right);
}

Ref<UserBattlePartyData> UserDataManager::GetUserBattlePartyData(int64_t partyMngID) const {
    return FindFirst(UserBattlePartyDatas(), [&](const auto& party) { return party->MngID() == partyMngID; });
}

Ref<UserSupportPartyData> UserDataManager::GetUserSupportPartyData(int64_t partyMngID) const {
    return FindFirst(UserSupportPartyDatas(), [&](const auto& party) { return party->MngID() == partyMngID; });
}

int UserDataManager::GetActivateSupportPartyIndex() const {
    // A search without a match gives a negative index, which is raised to 0. The result is
    // therefore 0 for an empty list too, and a caller must check the list before indexing.
    return std::max(FindIndex(UserSupportPartyDatas(), [](const auto& party) { return party->IsActive(); }), 0);
}

void UserDataManager::UpdateSubOfferCount(const std::vector<Ref<OfferTitleData>>& titleDatas) {
    // An offer that waits to be ordered is news only while the player can pay for the order.
    const bool canOrder = GetItemNum(OfferDefine::SUBOFFER_UNLOCK_ITEM_ID) > 0;
    // With reached counts 1 and 2 and occurred counts 3 and 0, the total is 6 if the player holds
    // the unlock item and 3 if not.
    int count = 0;
    for (const Ref<OfferTitleData>& title : titleDatas) {
        if (title)
            count += title->m_SubOfferWipReachCount + (canOrder ? title->m_SubOfferOccurredCount : 0);
    }
    // Overwrites the former count, so the caller has to pass all titles at once and not just the
    // changed ones.
    SetNoticeSubOfferCount(count);
}
