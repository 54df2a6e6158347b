/*
 * Checks the player's town records: the text the building list is sent as, the counts of owned
 * facilities, when the buildings are dropped, and the rules worked out from them. Each test makes
 * its own UserDataManager, and the static helpers in UserTownUtil and WWWComUtil work on that
 * player's town without being given it. A change made through a helper is therefore read back from
 * the town, and the other way round. The manager has to exist before the first helper is called.
 */
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "net/convert/WWWComUtil.h"
#include "net/wire/Town.h"
#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"
#include "support/TestTables.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"

namespace {

// The copy is taken within the one expression, while the decoded bytes still live.
std::string Decoded(std::string_view text) {
    return std::string(Strings::AsText(Base64::Decode(text).value()));
}

TEST(UserTownRecords, TheGridTextIsCompactJsonInBase64WithinAChunk) {
    const UserDataManager player;
    UserTownData& town = *player.GetUserTownData();
    // The fourth argument, 500, is what both times in the text below show; the last one, 400, does
    // not appear there. The level was never set and is written as 0.
    town.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0x40000001, 30, true, 500, 4, 400));

    // The text has two layers: Base64 around a JSON object whose m_Data is again Base64 around the
    // table's JSON.
    const std::string outer = Decoded(UserTownUtil::CreateTownBuildListString({}));
    const Value chunk = *Json::Parse(outer);
    // The outer object is rebuilt from its own m_Data, so this compares the order of the keys and
    // the absence of spaces, not just the values. Point 0x40000001 appears in the inner text in
    // decimal, as 1073741825.
    EXPECT_EQ(outer, fmt::format(R"({{"m_Ver":1,"m_DataType":0,"m_Data":"{}"}})", chunk["m_Data"].AsString()));
    EXPECT_EQ(Decoded(chunk["m_Data"].AsString()),
              R"({"m_Table":[{"m_ManageID":4,"m_BuildPointIndex":1073741825,"m_ObjID":30,"m_Lv":0,)"
              R"("m_IsOpen":true,"m_BuildingMs":500,"m_ActionTime":500}]})");

    // A debug chunk opens like any other, but the building list refuses it because the chunk is of
    // another type. Text that is not Base64 gives an empty result instead of an error to catch.
    const auto read = UserTownUtil::GetDataChunk(UserTownUtil::CreateTownDebugPlayString());
    ASSERT_TRUE(read);
    EXPECT_FALSE(UserTownUtil::BuildTownBuildList(*read));
    EXPECT_TRUE(UserTownUtil::BuildTownDebugCode(*read)->m_DebugPlay);
    EXPECT_FALSE(UserTownUtil::GetDataChunk("not base64!"));
}

TEST(UserTownRecords, OwnedCountsFollowTheFacilitiesAndTheirListMarksTheSetUp) {
    const UserDataManager player;
    UserTownData& town = *player.GetUserTownData();
    // Two managed facilities share facility id 30, so the count kept under 30 becomes 2.
    WWWComUtil::SetTownObjectListKey({MakeRef<WWWTypes::PlayerTownFacility>(
                                          WWWTypes::PlayerTownFacility{.managedTownFacilityId = 1, .facilityId = 30}),
                                      MakeRef<WWWTypes::PlayerTownFacility>(
                                          WWWTypes::PlayerTownFacility{.managedTownFacilityId = 2, .facilityId = 30})},
                                     true);
    EXPECT_TRUE(UserTownObjectData::IsSetUpConnect());
    EXPECT_EQ(town.GetStoreDataNum(30), 2);

    UserTownUtil::RemoveTownObjData(1);
    // The second removal of managed id 1 finds nothing and must not lower the count again.
    UserTownUtil::RemoveTownObjData(1);
    EXPECT_EQ(town.GetStoreDataNum(30), 1);
    // Id 31 has no count, and taking one away must not leave an entry at -1. For id 30 the last
    // one goes, and its entry goes with it instead of staying at 0.
    town.AddStoreDataNum(31, -1);
    town.AddStoreDataNum(30, -1);
    EXPECT_FALSE(town.GetStoreDatas().Contains(30));
    EXPECT_FALSE(town.GetStoreDatas().Contains(31));

    // Another account's list must be fetched again.
    UserTownUtil::ClearTownObjData();
    EXPECT_FALSE(UserTownObjectData::IsSetUpConnect());
    // An empty list does not count as set up, even with the flag passed as true.
    WWWComUtil::SetTownObjectListKey(
        WWWTypes::Records<WWWTypes::PlayerTownFacility>(std::vector<Ref<WWWTypes::PlayerTownFacility>>{}), true);
    EXPECT_FALSE(UserTownObjectData::IsSetUpConnect());
}

TEST(UserTownRecords, TheBuildingsStayOnlyForTheSameTownAndStamp) {
    const UserDataManager player;
    UserTownData& town = *player.GetUserTownData();
    const auto build = [&] { town.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0, 1, true, 1, 1, 1)); };
    // The rows run in order on one town. Repeating 8 and 0 keeps the first building, giving 2; a
    // new stamp, then a new id, then -1 each empty the town, so only the building just added is
    // left.
    const std::tuple<int64_t, int64_t, int> cases[] = {{8, 0, 1}, {8, 0, 2}, {8, 1, 1}, {9, 1, 1}, {-1, 0, 1}};
    for (const auto& [id, stamp, expected] : cases) {
        town.ClearData(id, stamp);
        build();
        EXPECT_EQ(town.GetBuildObjectDataNum(), expected) << id << " " << stamp;
    }
}

/// The tunables are found by their place in the table.
std::vector<VelkaDefineDB_Param> Tunables(const std::map<eVelkaDefineDB, float>& values) {
    std::vector<VelkaDefineDB_Param> rows;
    // Rows run from 0 to the greatest key, with 0 for the keys not given, so that each row's index
    // equals its id. The map must not be empty, since its last key is read.
    for (int id = 0; id <= ToInt(values.rbegin()->first); ++id) {
        const auto key = static_cast<eVelkaDefineDB>(id);
        rows.push_back({key, values.contains(key) ? values.at(key) : 0});
    }
    return rows;
}

TEST(UserTownRecords, EachKindOfPointTakesItsOwnBuildingsAndAreasRaiseTheDropRate) {
    using enum eTownObjectCategory;
    const TestTables tables({
        MakeTable<TownObjectListDB>("TownObjectList", {{.m_ID = 1, .m_Category = Area},
                                                       {.m_ID = 2, .m_Category = Contents},
                                                       {.m_ID = 3, .m_Category = Menu},
                                                       {.m_ID = 4, .m_Category = Money},
                                                       {.m_ID = 5, .m_Category = Room}}),
        MakeTable<VelkaDefineDB>("VelkaDefine", Tunables({{eVelkaDefineDB::ReduceBuildTimeTownFacilityAmount, 3},
                                                          {eVelkaDefineDB::ReduceBuildTimeTownFacilityPeriod, 10.5f}})),
    });
    // The digits are the ids of the objects that fit: a point of kind 0 takes the area and the
    // contents, and the room fits none of these kinds. The 7 added below is only the point's low
    // part and must not affect the answer.
    const std::pair<int, const char*> kinds[] = {
        {0, "12"}, {0x10000000, "3"}, {0x20000000, "2"}, {0x40000000, "4"}, {0x70000000, ""}};
    for (const auto& [kind, allowed] : kinds) {
        std::string fits;
        for (int objID = 1; objID <= 5; ++objID) {
            fits += UserTownUtil::CheckPointToBuilding(kind | 7, objID) ? std::to_string(objID) : "";
        }
        EXPECT_EQ(fits, allowed) << kind;
    }

    // Ten minutes a step: a minute and a half past one step costs two.
    EXPECT_EQ(UserTownUtil::CalcRemainGemNum(11 * 60'000 + 30'000), 6);
    EXPECT_EQ(UserTownUtil::CalcRemainGemNum(0), 0);

    const UserDataManager player;
    // From a base of 10 the rate starts at 7 and gains 1 for each area. Seven areas would make 14,
    // but the rate stops at 13. The counts must rise from row to row, because the loop below only
    // adds buildings.
    const std::pair<int, float> rates[] = {{0, 7}, {1, 8}, {4, 11}, {7, 13}, {9, 13}};
    for (const auto& [areas, rate] : rates) {
        while (player.GetUserTownData()->GetBuildObjectDataNum() < areas) {
            player.GetUserTownData()->AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0, 1, true, 1, 1, 1));
        }
        EXPECT_FLOAT_EQ(UserTownUtil::CalcScheduleDropPer(10), rate) << areas;
    }
}

} // namespace
