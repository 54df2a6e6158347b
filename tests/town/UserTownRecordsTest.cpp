#include "data/player/UserDataManager.h"
#include "net/convert/WWWComUtil.h"
#include "net/wire/Town.h"
#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"

namespace {

std::string Decoded(std::string_view text) {
    return std::string(Strings::AsText(Base64::Decode(text).value()));
}

TEST(UserTownRecords, TheGridTextIsCompactJsonInBase64WithinAChunk) {
    const UserDataManager player;
    UserTownData& town = *player.GetUserTownData();
    town.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0x40000001, 30, true, 500, 4, 400));

    const std::string outer = Decoded(UserTownUtil::CreateTownBuildListString({}));
    const Value chunk = *Json::Parse(outer);
    EXPECT_EQ(outer, fmt::format(R"({{"m_Ver":1,"m_DataType":0,"m_Data":"{}"}})", chunk["m_Data"].AsString()));
    EXPECT_EQ(Decoded(chunk["m_Data"].AsString()),
              R"({"m_Table":[{"m_ManageID":4,"m_BuildPointIndex":1073741825,"m_ObjID":30,"m_Lv":0,)"
              R"("m_IsOpen":true,"m_BuildingMs":500,"m_ActionTime":500}]})");

    const auto read = UserTownUtil::GetDataChunk(UserTownUtil::CreateTownDebugPlayString());
    ASSERT_TRUE(read);
    EXPECT_FALSE(UserTownUtil::BuildTownBuildList(*read));
    EXPECT_TRUE(UserTownUtil::BuildTownDebugCode(*read)->m_DebugPlay);
    EXPECT_FALSE(UserTownUtil::GetDataChunk("not base64!"));
}

TEST(UserTownRecords, OwnedCountsFollowTheFacilitiesAndTheirListMarksTheSetUp) {
    const UserDataManager player;
    UserTownData& town = *player.GetUserTownData();
    WWWComUtil::SetTownObjectListKey(
        {MakeRef<wire::PlayerTownFacility>(wire::PlayerTownFacility{.managedTownFacilityId = 1, .facilityId = 30}),
         MakeRef<wire::PlayerTownFacility>(wire::PlayerTownFacility{.managedTownFacilityId = 2, .facilityId = 30})},
        true);
    EXPECT_TRUE(UserTownObjectData::IsSetUpConnect());
    EXPECT_EQ(town.GetStoreDataNum(30), 2);

    UserTownUtil::RemoveTownObjData(1);
    UserTownUtil::RemoveTownObjData(1);
    EXPECT_EQ(town.GetStoreDataNum(30), 1);
    town.AddStoreDataNum(31, -1);
    town.AddStoreDataNum(30, -1);
    EXPECT_FALSE(town.GetStoreDatas().Contains(30));
    EXPECT_FALSE(town.GetStoreDatas().Contains(31));

    // Another account's list must be fetched again.
    UserTownUtil::ClearTownObjData();
    EXPECT_FALSE(UserTownObjectData::IsSetUpConnect());
    WWWComUtil::SetTownObjectListKey(
        wire::Records<wire::PlayerTownFacility>(std::vector<Ref<wire::PlayerTownFacility>>{}), true);
    EXPECT_FALSE(UserTownObjectData::IsSetUpConnect());
}

TEST(UserTownRecords, TheBuildingsStayOnlyForTheSameTownAndStamp) {
    const UserDataManager player;
    UserTownData& town = *player.GetUserTownData();
    const auto build = [&] { town.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0, 1, true, 1, 1, 1)); };
    const std::tuple<int64_t, int64_t, int> cases[] = {{8, 0, 1}, {8, 0, 2}, {8, 1, 1}, {9, 1, 1}, {-1, 0, 1}};
    for (const auto& [id, stamp, expected] : cases) {
        town.ClearData(id, stamp);
        build();
        EXPECT_EQ(town.GetBuildObjectDataNum(), expected) << id << " " << stamp;
    }
}

} // namespace
