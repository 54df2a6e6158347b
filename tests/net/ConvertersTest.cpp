/*
 * Feeds small JSON answers through the converters and checks what the player's data holds
 * afterwards. Most tests share a fixture that sets up a few table rows and then a UserDataManager;
 * each test writes through wwwToUserData, APIUtility or WWWComUtil and reads back through the hub
 * or the static UserRoomUtil getters. Several converters are given only the records and find the
 * player's data themselves, so a manager must be alive before they run. The two item tests start a
 * whole game root instead, because the badge they check depends on the offer manager as well.
 */
#include "net/convert/Converters.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "goals/OfferData.h"
#include "goals/OfferManager.h"
#include "growth/tables/CharacterLimitBreakListDB.h"
#include "net/convert/WWWComUtil.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/wire/Goals.h"
#include "platform/core/Json.h"
#include "room/UserRoomUtil.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownUtil.h"
#include "town/field/net/ComItemUpState.h"

namespace {

using APIUtility::wwwToUserData;
using testing::ElementsAre;

// These ids tie the RoomObjectList rows of the fixture to the furniture answers. The JSON texts
// spell them out as 100001 and 1100002, so a change here must be repeated there.
constexpr int CHAIR = 100'001;
constexpr int WALL = 1'100'002;
// Has to stay equal to the 7 that the JSON gives as namedType, since the NamedList row is keyed by
// it.
constexpr auto PERSON = static_cast<eCharaNamedType>(7);

// Parses a JSON array into the list type that a converter takes. The result is dereferenced
// unchecked, so the text must be readable as that record; malformed input belongs in a test that
// calls the reader directly.
template <class Record>
WWWTypes::Records<Record> Wire(std::string_view json) {
    return *Json::Read<WWWTypes::Records<Record>>(json);
}

// GoogleTest builds a new fixture for each test, so nothing a test stores in the hub reaches the
// next one. The tables are declared before the hub and therefore exist before it and outlive it.
class Converters : public testing::Test {
protected:
    // Card 10 has a full row, while card 20 has only its id and so shows what happens when the
    // skill fields keep their defaults. The single limit break row raises the level cap by 5 and
    // then by 10, and friendship table 1 ends at level 2; the expected values further down are
    // worked out from these numbers.
    TestTables tables{{
        MakeTable<CharacterListDB>("CharacterList", {{.m_CharaID = 10,
                                                      .m_Cost = 9,
                                                      .m_InitLimitLv = 50,
                                                      .m_CharaSkillID = 100,
                                                      .m_ClassSkillIDs = {101, 102, 103},
                                                      .m_ClassSkillExpTableIDs = {1, 2, 3}},
                                                     {.m_CharaID = 20}}),
        MakeTable<CharacterLimitBreakListDB>("CharacterLimitBreakList", {{.m_CharaMaxLvUps = {5, 10}}}),
        MakeTable<NamedListDB>("NamedList", {{.m_NamedType = PERSON, .m_FriendshipTableID = 1}}),
        MakeTable<NamedFriendshipExpDB>("NamedFriendshipExp", {{.m_ID = 1, .m_Lv = 1}, {.m_ID = 1, .m_Lv = 2}}),
        MakeTable<RoomObjectListDB>("RoomObjectList",
                                    {{.m_ID = 1, .m_Category = eRoomObjectCategory::Chair, .m_DBAccessID = CHAIR},
                                     {.m_ID = 2, .m_Category = eRoomObjectCategory::Wall, .m_DBAccessID = WALL}}),
    }};
    UserDataManager hub;

    // Gives the player pieces 1 and 3, both chairs, and piece 2, the wall. The room tests count on
    // exactly these management ids.
    void OwnTwoChairsAndAWall() {
        wwwToUserData(Wire<WWWTypes::PlayerRoomObject>(R"([{"managedRoomObjectId": 1, "roomObjectId": 100001},
            {"managedRoomObjectId": 2, "roomObjectId": 1100002}, {"managedRoomObjectId": 3, "roomObjectId": 100001}])"));
    }
};

// The id 5000000000 does not fit in 32 bits, so a narrowing anywhere on the way would show.
TEST_F(Converters, TheProfileTakesItsWalletAndStaminaAboveTheMaximum) {
    const auto player =
        *Json::Read<Ref<WWWTypes::Player>>(R"({"id": 5000000000, "name": "つどい", "levelExp": 3, "totalExp": 4,
        "unlimitedGem": 5, "limitedGem": 6, "mirelo": 7, "mireloLimit": 8, "stamina": 150, "staminaMax": 100,
        "recastTime": 20, "recastTimeMax": 300})");
    wwwToUserData(player, hub.GetUserData());

    const UserData& profile = *hub.GetUserData();
    EXPECT_EQ(profile.ID(), 5'000'000'000);
    EXPECT_EQ(profile.Name(), "つどい");
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_THAT((std::array{profile.LvExp(), profile.Exp(), profile.UnlimitedGem(), profile.LimitedGem(),
                            profile.MRLPoint().GetPoint(), profile.MRLPoint().GetLimit()}),
                ElementsAre(3, 4, 5, 6, 7, 8));
    // The maximum is 100, yet 150 has to survive: the converter must not clamp stamina to the
    // maximum.
    EXPECT_EQ(profile.Stamina().GetValue(), 150);
    EXPECT_EQ(profile.Stamina().GetRemainSec(), 20);
}

// Skill ids come from the character's table row, and levels, limits and experience from the
// answer, so the two sources are paired by position: skillLevel1 goes with the unique skill,
// skillLevel2 and skillLevel3 with the first two class skills.
TEST_F(Converters, ACharacterLearnsItsUniqueSkillAndAtMostTwoClassSkills) {
    wwwToUserData(
        Wire<WWWTypes::PlayerCharacter>(R"([{"managedCharacterId": 1, "characterId": 10, "level": 1, "skillLevel1": 4,
        "skillLevel2": 5, "skillLevel3": 6, "skillLevelLimit3": 15, "skillExp3": 70}, null,
        {"managedCharacterId": 2, "characterId": 20, "level": 1, "shown": 2}])"),
        hub.UserCharaDatas());

    // Three elements arrive, but the null in the middle makes no entry, so the second character
    // stands at index 1.
    ASSERT_EQ(hub.UserCharaDatas().size(), 2u);
    const CharacterParam& skilled = *hub.UserCharaDatas()[0]->Param();
    // The first record omits shown and counts as new; the second says 2 and does not.
    EXPECT_TRUE(hub.UserCharaDatas()[0]->IsNew());
    EXPECT_EQ(ToValue(skilled.UniqueSkillLearnDatas()),
              ToValue(std::vector{MakeRef<SkillLearnData>(100, 4, 0, 0, 0, true)}));
    // The row lists class skills 101, 102 and 103, but only the first two are learned. Skill 102
    // gets level 6, limit 15 and experience 70 from the fields ending in 3, and the last numbers,
    // 1 and 2, match the first two experience table ids of the row.
    EXPECT_EQ(ToValue(skilled.ClassSkillLearnDatas()),
              ToValue(std::vector{MakeRef<SkillLearnData>(101, 5, 0, 0, 1, true),
                                  MakeRef<SkillLearnData>(102, 6, 15, 70, 2, true)}));
    EXPECT_FALSE(hub.UserCharaDatas()[1]->IsNew());
    EXPECT_TRUE(hub.UserCharaDatas()[1]->Param()->ClassSkillLearnDatas().empty());
}

// The three rounds at the end work on the same hub and depend on their order: the first fills the
// lists, the second must leave them alone and the third must clear them.
TEST_F(Converters, AnOmittedArrayKeepsTheListAndAnEmptyOneEmptiesIt) {
    const auto apply = [&](std::string_view json) {
        const auto answer = ResponseCommon::Deserialize<PlayerResponseTypes::Getall>(json);
        // None of the texts carries a player, so this call also shows that the profile converter
        // copes with an omitted record.
        wwwToUserData(answer->player, hub.GetUserData());
        wwwToUserData(answer->managedCharacters, hub.UserCharaDatas());
        wwwToUserData(answer->managedNamedTypes, hub.UserNamedDatas());
        wwwToUserData(answer->itemSummary, hub.UserItemDatas());
        wwwToUserData(answer->favoriteMembers, hub.UserFavoriteData());
        // These four calls name no target; the record type alone selects the overload and with it
        // the list that is written.
        wwwToUserData(answer->managedTownFacilities);
        wwwToUserData(answer->managedRoomObjects);
        wwwToUserData(answer->managedRooms);
        wwwToUserData(answer->managedFieldPartyMembers);
        return std::array{Count(hub.UserCharaDatas()),
                          Count(hub.UserNamedDatas()),
                          Count(hub.UserItemDatas()),
                          Count(hub.UserFavoriteData()->dicMemberData),
                          Count(hub.UserTownObjDatas()),
                          Count(hub.UserRoomObjDatas()),
                          hub.GetUserRoomListData()->GetPlayerRoomListNum(),
                          hub.UserFieldChara()->GetRoomInCharaNum()};
    };
    // Puts the same text in place of all eight arrays. The doubled braces are fmt's escape for the
    // literal braces of the JSON object.
    const auto everyArray = [](std::string_view items) {
        return fmt::format(
            R"({{"managedCharacters": {0}, "managedNamedTypes": {0}, "itemSummary": {0}, "favoriteMembers": {0},
            "managedTownFacilities": {0}, "managedRoomObjects": {0}, "managedRooms": {0}, "managedFieldPartyMembers": {0}}})",
            items);
    };
    EXPECT_THAT(apply(everyArray(R"([{"level": 1}])")), testing::Each(1));
    // A converter that treated an omitted array as an empty one would give 0 here.
    EXPECT_THAT(apply("{}"), testing::Each(1));
    EXPECT_THAT(apply(everyArray("[]")), testing::Each(0));
}

TEST_F(Converters, DerivedValuesComeFromTheTables) {
    std::vector<Ref<UserSupportData>> supports;
    wwwToUserData(Wire<WWWTypes::SupportCharacter>(
                      R"([{"characterId": 10, "levelBreak": 1}, {"characterId": 10, "levelBreak": 9}])"),
                  supports);
    // The initial cap of 50 plus the first step of 5 gives 55. With levelBreak 9 only the two
    // steps in the table count, 50 + 5 + 10 = 65, and the surplus adds nothing.
    EXPECT_EQ(supports[0]->MaxLv(), 55);
    EXPECT_EQ(supports[1]->MaxLv(), 65);
    EXPECT_EQ(supports[0]->Cost(), 9);

    wwwToUserData(Wire<WWWTypes::PlayerNamedType>(R"([{"namedType": 7, "level": 1}, {"namedType": 7, "level": 2}])"),
                  hub.UserNamedDatas());
    // The answer names the same person twice, and the lookup gives the first record, level 1. The
    // maximum of 2 is the highest level in friendship table 1.
    EXPECT_EQ(hub.GetUserNamedData(PERSON)->FriendShip(), 1);
    EXPECT_EQ(hub.GetUserNamedData(PERSON)->FriendShipMax(), 2);
}

// Surplus ids are cut off, so 6 and 7 vanish, and a short list is filled up with -1.
TEST_F(Converters, ABattlePartyHasFiveSlotsWhateverTheAnswerSays) {
    wwwToUserData(Wire<WWWTypes::PlayerBattleParty>(
                      R"([{"managedCharacterIds": [1, 2, 3, 4, 5, 6, 7], "managedWeaponIds": [8]}])"),
                  hub.UserBattlePartyDatas());
    EXPECT_THAT(hub.UserBattlePartyDatas()[0]->CharaMngIDs(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(hub.UserBattlePartyDatas()[0]->WeaponMngIDs(), ElementsAre(8, -1, -1, -1, -1));
}

// A card id where a management id belongs, or the reverse, does not compile.
template <class Id>
concept FindsByManagementID = requires(const UserDataManager& hub, Id id) {
    // This call is never run; the concept only asks whether it would compile for the given type.
    hub.GetUserCharaData(id);
};
template <class Id>
concept FindsByCardID = requires(const UserDataManager& hub, Id id) {
    hub.GetUserCharaDataByCharaID(id);
};
// An int would normally widen to int64_t without a word, so the second half holds only while the
// manager refuses int outright. The next assertion checks the same for the narrowing direction.
static_assert(FindsByManagementID<int64_t> && !FindsByManagementID<int>);
static_assert(FindsByCardID<int> && !FindsByCardID<int64_t>);

// The characters must be converted before the results, because the level before is looked up among
// the owned ones. Card 20 is not owned and therefore starts from 0.
TEST_F(Converters, ArousalResultsStartFromTheOwnedCharacter) {
    wwwToUserData(Wire<WWWTypes::PlayerCharacter>(R"([{"characterId": 10, "level": 1, "arousalLevel": 2}])"),
                  hub.UserCharaDatas());
    wwwToUserData(Wire<WWWTypes::ArousalResult>(
                      R"([{"characterId": 10, "arousalLevel": 3}, {"characterId": 20, "arousalLevel": 1}])"),
                  hub.UserArousalResultDatas());
    EXPECT_EQ(hub.GetUserArousalResultData(10)->BeforeArousalLevel(), 2);
    EXPECT_EQ(hub.GetUserArousalResultData(10)->AfterArousalLevel(), 3);
    EXPECT_EQ(hub.GetUserArousalResultData(20)->BeforeArousalLevel(), 0);
}

TEST_F(Converters, TheTownComesBackFromItsGridTextAndABadGridIsSkipped) {
    wwwToUserData(Wire<WWWTypes::PlayerTownFacility>(
        R"([{"managedTownFacilityId": 4, "facilityId": 30, "level": 3, "openState": 2, "buildTime": 10, "actionTime": 900}])"));
    // The grid is produced by the game's own writer, and its management id 4 links it to the
    // facility stored just above.
    const std::string grid = UserTownUtil::CreateTownBuildListString(
        {{.m_ManageID = 4, .m_ObjID = 30, .m_IsOpen = true, .m_BuildingMs = 500, .m_ActionTime = 600}});

    const CapturedLog log;
    // Towns 9 and 10 hold no usable grid and the call returns false, yet town 8 is still taken
    // over.
    EXPECT_FALSE(WWWComUtil::SetTownBuildListKey({MakeRef<WWWTypes::PlayerTown>(8, grid),
                                                  MakeRef<WWWTypes::PlayerTown>(9, "e30="),
                                                  MakeRef<WWWTypes::PlayerTown>(10, "?")},
                                                 true));

    UserTownData& town = *hub.GetUserTownData();
    EXPECT_EQ(town.MngID(), 8);
    EXPECT_EQ(town.GetStoreDataNum(30), 1);
    const auto building = town.GetBuildObjectDataAtBuildMngID(4);
    // The facility record wins over the grid: the action time is 900 and not 600, and the building
    // is closed although the grid says open. With openState 2, the level 3 of the record becomes
    // 2.
    EXPECT_EQ(building->m_Lv, 2);
    EXPECT_EQ(building->m_ActionTime, 900);
    EXPECT_FALSE(building->m_IsOpen);
}

TEST_F(Converters, OwnRoomsLockTheirPiecesAndAFriendsDoNot) {
    OwnTwoChairsAndAWall();
    // Makes two rooms: the first places a chair and a wall and names no floor, the second has
    // floor 3 and no furniture. The wall carries object id 1100009 on purpose, which differs from
    // the id of the owned piece 2.
    const auto rooms = [](int id) {
        return Wire<WWWTypes::PlayerRoom>(
            fmt::format(R"([{{"managedRoomId": {}, "arrangeData": [{{"managedRoomObjectId": 1, "roomObjectId": 100001}},
            {{"managedRoomObjectId": 2, "roomObjectId": 1100009}}]}}, {{"managedRoomId": {}, "floorId": 3}}])",
                        id, id + 1));
    };
    WWWComUtil::SetFriendRoomPlacementKey(77, rooms(70));
    const auto friendsWall = UserRoomUtil::GetManageIDToUserRoomData(70)->GetPlacementManageID(2);
    // A friend's wall keeps the object id from the answer, and all three owned pieces stay free
    // although the management ids are the same.
    EXPECT_EQ(std::pair(friendsWall->m_RoomNo, friendsWall->m_ObjectID), std::pair(-1, 1'100'009));
    EXPECT_EQ(UserRoomUtil::GetUserRoomObjRemainNum(), 3);

    EXPECT_EQ(WWWComUtil::SetRoomPlacementKey(rooms(50), true), 0);
    const auto ownWall = UserRoomUtil::GetManageIDToUserRoomData(50)->GetPlacementManageID(2);
    // In the player's own room the object id comes from the owned piece 2, so 1100009 gives way to
    // WALL. Two of the three pieces are now in use, which leaves one.
    EXPECT_EQ(std::pair(ownWall->m_RoomNo, ownWall->m_ObjectID), std::pair(-1, WALL));
    EXPECT_EQ(UserRoomUtil::GetUserRoomObjRemainNum(), 1);
    EXPECT_EQ(UserRoomUtil::GetUserRoomObjHaveNum(), 2);
    EXPECT_EQ(UserRoomUtil::GetActiveRoomFloorId(), 1);
    // The own rooms are found under the player's own id; the change moves from the first room to
    // the second, whose floor is 3.
    EXPECT_TRUE(UserRoomUtil::SetRoomChange(hub.GetUserData()->ID()));
    EXPECT_EQ(UserRoomUtil::GetActiveRoomFloorId(), 3);

    // An answer without rooms is told apart by the return value, 1 instead of 0.
    EXPECT_EQ(WWWComUtil::SetRoomPlacementKey(Wire<WWWTypes::PlayerRoom>("[]"), true), 1);
}

TEST_F(Converters, FurnitureIsAddedOnceAndAMergeDropsWhatItDoesNotName) {
    OwnTwoChairsAndAWall();
    APIUtility::AddNewRoomObj(Wire<WWWTypes::PlayerRoomObject>(R"([{"managedRoomObjectId": -1, "roomObjectId": 100001},
        {"managedRoomObjectId": 2, "roomObjectId": 100001}, {"managedRoomObjectId": 4, "roomObjectId": 100001}])"));
    // Only piece 4 is added: -1 is no valid management id, and 2 is already owned, even though as
    // a wall. Pieces 1, 3 and 4 make three chairs.
    const auto chairs = UserRoomUtil::GetAccessIDToUserRoomObjData(CHAIR);
    EXPECT_EQ(chairs->RawHaveNum(), 3);

    WWWComUtil::SetRoomObjectList(Wire<WWWTypes::PlayerRoomObject>(R"([{"managedRoomObjectId": 3}])"), false, true);
    // Only piece 3 was named, so 1, 2 and 4 are gone, and with 2 the whole entry of the wall. The
    // chairs keep the same entry object, so references held elsewhere stay good.
    EXPECT_THAT(hub.UserRoomObjDatas(), ElementsAre(chairs));
    EXPECT_EQ(chairs->GetFreeLinkMngID(false), 3);
}

TEST_F(Converters, AFieldMemberJoinsOnceWithItsSchedule) {
    // The first schedule is {"m_PlayTime":5}.
    wwwToUserData(Wire<WWWTypes::PlayerFieldPartyMember>(
        R"([{"managedCharacterId": 1, "scheduleTag": 6, "scheduleTable": "eyJtX1BsYXlUaW1lIjo1fQ=="},
        {"managedCharacterId": 1}, {"managedCharacterId": 2, "scheduleTable": "?"}])"));
    const UserFieldCharaData& field = *hub.UserFieldChara();
    // The second record for character 1 is ignored and does not overwrite the tag or schedule of
    // the first. Character 2 joins in spite of its unreadable schedule, just without one.
    EXPECT_EQ(field.GetRoomInCharaNum(), 2);
    EXPECT_EQ(field.GetRoomInChara(1)->PlayScheduleTagID(), 6);
    EXPECT_EQ(field.GetRoomInChara(1)->m_Schedule->m_PlayTime, 5);
    EXPECT_FALSE(field.GetRoomInChara(2)->m_Schedule);
}

// The badge counts the sub offers that wait to be ordered only while the item that orders them is held, wherever
// that item stands in the answer.
TEST(ItemConverters, TheSubOfferBadgeSeesEveryItemOfTheAnswer) {
    // The badge needs the offer manager and the player's items together, so this uses the game
    // root's own manager and not the fixture's hub.
    GameSystem& game = StartGameRoot();
    UserDataManager& player = *game.UserDataMng();
    const auto title = MakeRef<WWWTypes::OfferTitleType>();
    title->subState1 = 2;
    game.OfferMng()->SetTitlesFromWWWType({title});
    // Two sub offers wait already, but without the item they must not count.
    ASSERT_EQ(player.NoticeSubOfferCount(), 0);

    // The unlocking item comes last, so a count taken after the first item alone would still be 0.
    wwwToUserData(
        Wire<WWWTypes::PlayerItemSummary>(fmt::format(R"([{{"id": 1, "amount": 3}}, {{"id": {}, "amount": 1}}])",
                                                      OfferDefine::SUBOFFER_UNLOCK_ITEM_ID)),
        player.UserItemDatas());
    EXPECT_EQ(player.NoticeSubOfferCount(), 2);
}

// The town's collected items reach the badge too, the item that orders them included when it is new to the player
// and comes last; a second collection that changes nothing keeps the count.
TEST(ItemConverters, CollectedItemsReachTheSubOfferBadge) {
    GameSystem& game = StartGameRoot();
    UserDataManager& player = *game.UserDataMng();
    const auto title = MakeRef<WWWTypes::OfferTitleType>();
    title->subState1 = 2;
    game.OfferMng()->SetTitlesFromWWWType({title});
    const auto collected = Wire<WWWTypes::PlayerItemSummary>(
        fmt::format(R"([{{"id": 1, "amount": 3}}, {{"id": {}, "amount": 1}}])", OfferDefine::SUBOFFER_UNLOCK_ITEM_ID));

    ComItemUpState tally;
    tally.CalcPlayerItemNewParam(collected);
    EXPECT_EQ(player.NoticeSubOfferCount(), 2);
    // Both items were unknown to the player, so both are listed as new.
    ASSERT_EQ(tally.GetNewListNum(), 2);
    EXPECT_EQ(tally.SearchCategory(ComItemUpState::eUpCategory::Item, OfferDefine::SUBOFFER_UNLOCK_ITEM_ID)->m_Num, 1);

    // The same totals arrive again: the items must not be stored twice, and the badge must not
    // drop to 0 or add up to 4.
    tally.CalcPlayerItemNewParam(collected);
    EXPECT_EQ(player.NoticeSubOfferCount(), 2);
    EXPECT_EQ(player.UserItemDatas().size(), 2u);
}

} // namespace
