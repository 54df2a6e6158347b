/*
 * Checks how TownUtility builds model paths, packs a build point's kind, sub id and area into one
 * integer, and works out what a level costs. The first two tests pass plain numbers and need
 * nothing set up. The last needs master tables and a player, which the functions are not handed
 * but find for themselves, so both must stay alive until its checks are done.
 */
#include "town/TownUtility.h"

#include "data/player/UserDataManager.h"
#include "support/TestTables.h"
#include "town/UserTownData.h"
#include "town/tables/TownObjectBuildSubCodeDB.h"
#include "town/tables/TownObjectLevelUpDB.h"
#include "town/tables/TownObjectListDB.h"

namespace {

using TownUtility::eResCategory;

// The area's time of 3 comes out as _0, while the building and the field keep theirs. Ids are
// padded with zeros, to six digits for areas and buildings and to two for fields; the character
// path uses neither number.
TEST(TownUtility, ModelPathsNameTheirKindAndAnAreaHasOneTime) {
    const std::tuple<eResCategory, int, int, const char*> cases[] = {
        {eResCategory::Area, 12, 3, "Template/Town/Area/AREA_000012_0"},
        {eResCategory::Buf, 1001, 2, "Template/Town/Building/BLD_001001_2"},
        {eResCategory::Field, 3, 1, "Template/Town/Field/BG_town_03_1"},
        {eResCategory::Chara, 5, 1, "Template/Town/Option/AreaSelectPoint"},
    };
    for (const auto& [category, objID, time, path] : cases) {
        EXPECT_EQ(TownUtility::GetModelResourcePath(category, objID, time), path);
    }
    EXPECT_EQ(TownUtility::GetResourceNoName(105, 1, 0), "010500");
}

TEST(TownUtility, ABuildPointCarriesItsKindSubIdAndArea) {
    const int point = TownUtility::MakeBuildPointID(5, 2);
    // 0x40000000 is the kind, the sub id 2 stands from bit 16 up and the area 5 fills the low
    // bits.
    EXPECT_EQ(point, 0x40020005);
    EXPECT_EQ(TownUtility::GetPointToBuildType(point), 0x40000000);
    EXPECT_EQ(TownUtility::GetBuildAreaID(point), 5);
    EXPECT_EQ(TownUtility::ChangeBuildAreaID(point, 9), 0x40020009);
    // The 0x1000 in the area is masked off, leaving 5 below the sub id, 1 << 16.
    EXPECT_EQ(TownUtility::MakeBuildAreaID(0x1005, 1), 0x10005);
    EXPECT_EQ(TownUtility::MakeBuildContentID(7), 0x20000007);
    EXPECT_EQ(TownUtility::MakeMenuPointID(1203), 0x10000000 | 1203);
}

TEST(TownUtility, ALevelCostsMoreGoldForEachBuildingOnAnAreaPoint) {
    enum { BUILDING = 1, AREA, CONTENT };
    // Step key 20 and the two counted buildings lead to id 22, which has two rows. The expected
    // gold is 100 + 50 = 150, so the row with a script id and 900 must be passed over.
    const TestTables tables({
        MakeTable<TownObjectListDB>(
            "TownObjectList",
            {{.m_ID = BUILDING, .m_Category = eTownObjectCategory::Buf, .m_LevelUpListID = 10},
             {.m_ID = AREA, .m_Category = eTownObjectCategory::Area, .m_TitleType = eTitleType(2)},
             {.m_ID = CONTENT, .m_Category = eTownObjectCategory::Contents, .m_TitleType = eTitleType(2)}}),
        MakeTable<TownObjectLevelUpDB>("TownObjectLevelUp", {{.m_ID = 10,
                                                              .m_TargetLv = 2,
                                                              .m_GoldAmount = 100,
                                                              .m_MireloPoint = 7,
                                                              .m_UserLv = 4,
                                                              .m_BuildTime = 60,
                                                              .m_TownActionStepKey = 20,
                                                              .m_TownUseFunc = 1}}),
        MakeTable<TownObjectBuildSubCodeDB>(
            "TownObjectBuildSubCode",
            {{.m_ID = 22, .m_ExtentionScriptID = 1, .m_ExtentionFunKey = 900}, {.m_ID = 22, .m_ExtentionFunKey = 50}}),
    });
    const UserDataManager player;
    // Two on area points; those at point 0 and on buff points do not count.
    for (const int point : {3, 4, 0, TownUtility::MakeBuildPointID(1, 0)}) {
        // The point doubles as the managed id, which gives each building an id of its own.
        player.GetUserTownData()->AddBuildObjectData(
            MakeRef<UserTownData::BuildObjectData>(point, AREA, true, 1, point, 1));
    }
    using enum TownDefine::eTownLevelUpConditionCategory;
    const std::pair<TownDefine::eTownLevelUpConditionCategory, int> cases[] = {
        {Gold, 150}, {Mirelo, 7}, {UserLv, 4}, {BuildTime, 60}};
    for (const auto& [category, expected] : cases) {
        EXPECT_EQ(TownUtility::GetTownObjectLevelUpConfirm(BUILDING, 2, category), expected) << ToInt(category);
    }
    // AREA and CONTENT are tied by their equal title type, 2. BUILDING is no area, so its id comes
    // back unchanged.
    EXPECT_EQ(TownUtility::CalcAreaToContentID(AREA), CONTENT);
    EXPECT_EQ(TownUtility::CalcAreaToContentID(BUILDING), BUILDING);
    EXPECT_TRUE(TownUtility::IsMovableObj(CONTENT));
    EXPECT_FALSE(TownUtility::IsRemovableObj(CONTENT));
}

} // namespace
