/*
 * Exercises the hub that holds the player's records: what it shares with the offline save, how it
 * finds characters by either kind of ID, and which lists and counts it derives. The fixture gives
 * each test a new hub, and its helpers append straight to the hub's lists, so lookups have to cope
 * with changes that nobody announces. Tests that depend on master data install a TestTables first
 * and keep it alive while they ask. The last two tests check stamina and party records without a
 * hub.
 */
#include "character/tables/TitleListDB.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "goals/OfferData.h"
#include "party/tables/MasterOrbListDB.h"
#include "room/UserRoomUtil.h"
#include "support/TestTables.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Asks whether the call compiles at all, which lets the assertion below check a refusal without
// breaking the build.
template <class Id>
concept ManagementId = requires(UserDataManager hub, Id id) {
    hub.GetUserCharaData(id);
};
template <class Id>
concept CardId = requires(UserDataManager hub, Id id) {
    hub.GetUserCharaDataByCharaID(id);
};
// An int would normally widen to int64_t without a word, so a card ID could pass for a management
// ID. The two lookups must each refuse the other's type.
static_assert(ManagementId<int64_t> && !ManagementId<int> && CardId<int> && !CardId<int64_t>);

class PlayerState : public testing::Test {
protected:
    // Appends without looking for the same ID, and the returned reference shares the character
    // that the hub holds.
    Ref<UserCharacterData> Own(int64_t mngID, int charaID) {
        const auto character = MakeRef<UserCharacterData>();
        character->SetMngID(mngID);
        character->Param()->SetCharaID(charaID);
        return hub.UserCharaDatas().emplace_back(character);
    }

    // A count of 0 still makes an entry, so skipping it is left to the code that reads the list.
    void Hold(int itemID, int count) {
        UserItemData& item = *hub.UserItemDatas().emplace_back(MakeRef<UserItemData>());
        item.SetItemID(itemID);
        item.SetItemNum(count);
    }

    UserDataManager hub;
};

TEST_F(PlayerState, ChangesThroughTheHubReachTheOfflineFile) {
    // Filling comes first because it ties the hub to the save's records: what is changed through
    // the hub below is then written by the save itself.
    hub.SetDataFromOfflineSaveData();
    Own(7, 10);
    hub.GetUserData()->SetGold(5);
    hub.GetUserAdvData()->AddOccurredAdvID(3);
    hub.UserNamedDatas()[eCharaNamedType::Named_0001] = MakeRef<UserNamedData>();
    ASSERT_TRUE(OfflineSaveData::Inst()->Save());

    // The hub keeps what it shared until it is filled again.
    OfflineSaveData::Inst()->Reset();
    EXPECT_TRUE(hub.GetUserCharaDataByCharaID(10));
    hub.SetDataFromOfflineSaveData();
    // Proves that the hub is empty of the character before the load, so that what is found
    // afterwards can only come from the file.
    EXPECT_FALSE(hub.GetUserCharaDataByCharaID(10));

    ASSERT_TRUE(OfflineSaveData::Inst()->Load());
    hub.SetDataFromOfflineSaveData();
    EXPECT_TRUE(hub.IsAvailable());
    EXPECT_EQ(hub.GetUserCharaDataByCharaID(10)->MngID(), 7);
    EXPECT_EQ(hub.GetUserData()->Gold(), 5);
    EXPECT_TRUE(hub.GetUserAdvData()->IsOccurredAdv(3));
    EXPECT_TRUE(hub.GetUserNamedData(eCharaNamedType::Named_0001));
}

TEST_F(PlayerState, AManagementIdFindsItsCharacterAfterTheListChangesInPlace) {
    for (int64_t id = 1; id <= 5; ++id) {
        Own(id, 10000 + static_cast<int>(id));
    }
    const auto cardOf = [&](int64_t mngID) {
        const Ref<UserCharacterData> found = hub.GetUserCharaData(mngID);
        return found ? found->Param()->CharaID() : -1;
    };
    EXPECT_EQ(cardOf(4), 10004);
    EXPECT_EQ(cardOf(9), -1);

    UserDataManager::Characters& owned = hub.UserCharaDatas();
    // The list is now 5, 4, 3, 2, 1, so a position remembered from the lookups above would lead to
    // the wrong character.
    std::ranges::reverse(owned);
    EXPECT_EQ(cardOf(4), 10004) << "moved";
    EXPECT_EQ(cardOf(2), 10002);
    // Index 1 holds character 4 after the reversal.
    owned.erase(owned.begin() + 1);
    EXPECT_EQ(cardOf(4), -1) << "sold";
    EXPECT_EQ(cardOf(5), 10005);
    // The same ID in the same place but a new object: a lookup that held on to the old object
    // would still answer 10005.
    owned[0] = MakeRef<UserCharacterData>();
    owned[0]->SetMngID(5);
    owned[0]->Param()->SetCharaID(10500);
    EXPECT_EQ(cardOf(5), 10500) << "replaced by an answer";
    // One entry is left, so any position remembered from the longer list now lies past its end.
    owned.clear();
    Own(9, 10009);
    EXPECT_EQ(cardOf(9), 10009);
    EXPECT_EQ(cardOf(2), -1);
}

TEST_F(PlayerState, ListsHeldItemsOfOneTypeBySortId) {
    const TestTables tables({MakeTable<ItemListDB>("ItemList", {{.m_ID = 1, .m_sortID = 9},
                                                                {.m_ID = 2, .m_sortID = 3},
                                                                {.m_ID = 3},
                                                                {.m_ID = 4, .m_Type = eItemType::Misc}})});
    // Item 3 is held 0 times, item 4 has another type and 99 has no row, which leaves items 1 and
    // 2. Their sort IDs 9 and 3 put item 2 first.
    for (const auto& [id, count] : {std::pair{1, 5}, {2, 1}, {3, 0}, {4, 1}, {99, 1}})
        Hold(id, count);
    const auto hasId = [](int id) { return testing::Field(&ItemListDB_Param::m_ID, id); };
    EXPECT_THAT(hub.GetItemListFromUserData(eItemType::Upgrade), ElementsAre(hasId(2), hasId(1)));
}

TEST_F(PlayerState, SortsOrbsByWorkAndEquipsNoneWithoutAParty) {
    using enum eTitleType;
    const TestTables tables({MakeTable<TitleListDB>("TitleList", {{Title_0000, 5}, {Title_0001, 0}}),
                             MakeTable<MasterOrbListDB>("MasterOrbList", {{.m_ID = 1, .m_TitleType = Title_0000},
                                                                          {.m_ID = 2, .m_TitleType = Title_0001},
                                                                          {.m_ID = 3, .m_TitleType = None},
                                                                          {.m_ID = 4, .m_TitleType = Title_0001}})});
    // Held out of order so that the sort has work to do. Orb 3, whose title has no row, comes even
    // before order 0; orbs 2 and 4 share a title and go by ID; orb 1 with order 5 is last.
    for (const int id : {1, 4, 2, 3})
        hub.UserMasterOrbDatas().emplace_back(MakeRef<UserMasterOrbData>())->SetOrbID(id);
    std::vector<int> sorted;
    for (const auto& orb : hub.GetSortedUserMasterOrbDatas())
        sorted.push_back(orb->OrbID());
    EXPECT_THAT(sorted, ElementsAre(3, 2, 4, 1));

    EXPECT_FALSE(hub.GetEquipUserMasterOrbData());
    hub.UserBattlePartyDatas().emplace_back(MakeRef<UserBattlePartyData>())->SetOrbID(4);
    EXPECT_EQ(hub.GetEquipUserMasterOrbData()->OrbID(), 4);
}

TEST_F(PlayerState, WaitingSubOffersCountOnlyWithTheUnlockItem) {
    const auto title = MakeRef<OfferTitleData>();
    title->m_SubOfferOccurredCount = 10;
    title->m_SubOfferWipReachCount = 1;
    // The null entry must be passed over. Without the unlock item only the 1 counts; with it the
    // total is 10 + 1 = 11.
    hub.UpdateSubOfferCount({title, nullptr});
    EXPECT_EQ(hub.NoticeSubOfferCount(), 1);
    Hold(OfferDefine::SUBOFFER_UNLOCK_ITEM_ID, 1);
    hub.UpdateSubOfferCount({title, nullptr});
    EXPECT_EQ(hub.NoticeSubOfferCount(), 11);
}

TEST_F(PlayerState, FavouritesTakeOnlyAFullRowOfOwnedCharacters) {
    // The table is read by the enum's number, so it needs a row for every value even though only
    // the row length of 3 matters here.
    std::vector<VelkaDefineDB_Param> tunables(ToInt(eVelkaDefineDB::Max));
    tunables[ToInt(eVelkaDefineDB::UserFavoriteMemberNum)].m_Value = 3;
    const TestTables tables({MakeTable<VelkaDefineDB>("VelkaDefine", tunables)});
    Own(7, 10);
    UserFavoriteMemberData& favourites = *hub.UserFavoriteData();
    // Nobody owns 8, so its slot becomes -1 while 7 keeps its place in the middle.
    favourites.SetDataFromManagedIDs({8, 7, -1});
    // Two IDs do not fill the row of three, so the whole call is ignored and the earlier row
    // stays.
    favourites.SetDataFromManagedIDs({7, 7});
    EXPECT_THAT(favourites.GetManageedCharacterIDs(), ElementsAre(-1, 7, -1));
    EXPECT_EQ(favourites.dicMemberData.At(1).characterId, 10);
}

TEST_F(PlayerState, CountsOnlyFurnitureOnTheMainFloorAsPlaced) {
    EXPECT_EQ(hub.GetUserRoomObjPlacementNum(), 0);

    enum { WALL = 1, UNKNOWN_PIECE, UPSTAIRS };
    hub.UserRoomObjDatas()
        .emplace_back(MakeRef<UserRoomObjectData>(eRoomObjectCategory::Wall, 1))
        ->SetServerData(WALL, 1);
    const auto room = MakeRef<UserRoomData>();
    room->SetFloorID(2);
    // Only WALL is both in the hub's furniture list and in room number 0; UPSTAIRS is put in room
    // 1. The count is therefore 1.
    for (const int piece : {WALL, UNKNOWN_PIECE, UPSTAIRS})
        room->AddPlacement(MakeRef<UserRoomData::PlacementData>(
            UserRoomData::PlacementData{.m_ManageID = piece, .m_RoomNo = piece == UPSTAIRS}));
    hub.GetUserRoomListData()->CheckEntryFloor(hub.GetUserData()->ID(), 0, room);

    EXPECT_EQ(hub.GetUserRoomObjPlacementNum(), 1);
    EXPECT_EQ(hub.GetUserRoomObjPlacementNum(2), 1);
    EXPECT_EQ(hub.GetUserRoomObjPlacementNum(3), 0);
}

TEST(Stamina, RegainsOnePointAFrameAndCarriesTheOvershoot) {
    UserStamina stamina;
    stamina.SetValueMax(3);
    stamina.SetRemainSecMax(300);
    stamina.SetRemainSec(1);
    // The first point needs 1 second, which leaves 304. That is enough for another point, but a
    // call gives only one.
    stamina.UpdateStamina(305);
    EXPECT_EQ(stamina.GetValue(), 1);
    // No time passes, yet the carried 304 seconds pay for the second point, and the 4 left over
    // shorten the next wait to 296.
    stamina.UpdateStamina(0);
    EXPECT_EQ(stamina.GetValue(), 2);
    EXPECT_EQ(stamina.GetRemainSec(), 296);
    // One missing point counts as a full 300 seconds here, not as the 296 that remain.
    EXPECT_EQ(stamina.GetTimeToCompleteRecoveryForPushNotification().TotalSeconds(), 300);

    stamina.SetValue(150, true);
    stamina.UpdateStamina(1000);
    EXPECT_EQ(stamina.GetValue(), 3);
    EXPECT_EQ(stamina.GetRemainSec(), 0);
}

TEST(Party, SlotsKeepTheirPlacesAndStrayIndicesAreIgnored) {
    UserBattlePartyData party;
    // The party has slots 0 to 4, so -1 and 5 are ignored and 7 stands in slots 1 and 3.
    for (const int slot : {-1, 1, 3, 5})
        party.SetMemberAt(slot, 7);
    // Clears only the first slot that holds 7, and the others do not move up. The 8 below is in no
    // slot and changes nothing.
    party.EmptyMember(7);
    party.EmptyMember(8);
    EXPECT_THAT(party.CharaMngIDs(), ElementsAre(-1, -1, -1, 7, -1));
    EXPECT_THAT(party.GetAvailableMemberMngIDs(), ElementsAre(7));

    UserSupportPartyData support;
    support.SetWeaponAt(0, 7);
    EXPECT_EQ(support.GetWeaponAt(0), -1);
}

} // namespace
