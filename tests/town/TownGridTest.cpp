// The town's grid is one value of its answer, so the answer's bounds do not reach what it holds: it has bounds of its
// own, which keep its reading to a short frame and refuse a longer one before it is decoded.
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/AnswerReader.h"
#include "platform/core/Json.h"
#include "support/FrameWatch.h"
#include "support/ProcessCosts.h"
#include "system/GameSystem.h"
#include "town/FieldFixture.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/field/net/TownNetComManager.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

/// Its map and its seven fields.
constexpr int VALUES_PER_BUILDING = 8;

/// As many buildings as a grid of that many values holds: the grid's map and its table take two.
constexpr int BuildingsIn(size_t values) {
    return static_cast<int>((values - 2) / VALUES_PER_BUILDING);
}

/// The served first town's buildings, and after them as many areas as make `count`.
TownServerForm::Build Buildings(const ServedTown& town, int count) {
    TownServerForm::Build build;
    for (const auto& facility : town.facilities) {
        build.m_Table.push_back({.m_ManageID = facility.id,
                                 .m_BuildPointIndex = facility.point,
                                 .m_ObjID = facility.facilityId,
                                 .m_Lv = facility.level,
                                 .m_IsOpen = true});
    }
    for (int i = Count(build.m_Table); i < count; ++i) {
        build.m_Table.push_back({.m_ManageID = 10'000 + i, .m_BuildPointIndex = i, .m_ObjID = 20, .m_IsOpen = true});
    }
    return build;
}

using TownGrid = FieldTest;

TEST_F(TownGrid, BoundsStandFarAboveTheLargestRealGrid) {
    UserTownData layout;
    town.BuildTheTownAfterItsTutorial(layout);
    const std::string grid = town.towns.back().gridData;
    const int buildings = Count(town.facilities);
    EXPECT_GE(UserTownUtil::MAX_GRID_BYTES, 25 * grid.size()) << grid.size();
    EXPECT_GE(UserTownUtil::MAX_GRID_VALUES, 25 * size_t(2 + VALUES_PER_BUILDING * buildings));
    EXPECT_TRUE(UserTownUtil::BuildTownBuildList(*UserTownUtil::GetDataChunk(grid)));
}

class TownGridSetUp : public FieldTest {
public:
    ServedTown& Town() { return town; }
    ScriptedServer& Server() { return server; }
    bool SetUpOrFail() {
        runner = TownNetComManager::SetUpManager(builder, false);
        return RunUntil([this] { return TownNetComManager::IsSetUp() || !game.CmnMsgWindow()->WindowList().empty(); });
    }
};

/// Sets the town up from a served grid of that many buildings, with no great growth: the grid is read whole, or refused
/// by the set-up, which leads back to the title. The set-up reads the grid in the frame that takes the answer, about
/// three times what the answer's own reading takes a worker at the grid's bound; one refused from its length alone
/// costs that frame next to nothing.
void SetUpFromAGridOf(TownGridSetUp& test, int buildings, bool isRead, bool isRefusedFromItsLength = false) {
    ServedTown& town = test.Town();
    town.BuildTheFirstTown();
    town.towns.back().gridData = ServedTown::GridOf(Buildings(town, buildings));
    Value reply = Value::Map();
    reply.Set("managedTowns", town.Towns());
    const std::string answer = Json::Write(reply);
    ASSERT_LT(answer.size(), AnswerReader::MAX_BYTES);
    // The answer is made before the frames are watched, as a real server makes it elsewhere.
    test.Server().AnswerOnce("player/town/get_all", answer);
    const PeakMemory memory;
    std::chrono::nanoseconds worst{};
    std::chrono::nanoseconds reading{};
    {
        const FrameWatch frames;
        ASSERT_TRUE(test.SetUpOrFail());
        worst = frames.Worst();
        reading = frames.InWorkersPlaces();
    }
    if (isRefusedFromItsLength) {
        EXPECT_TRUE(WithinAFrame(worst * 10));
    } else {
        EXPECT_TRUE(WithinTheReading(worst, reading, 8));
    }
    EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes()));
    const UserTownData& read = *UserDataManager::Current().GetUserTownData();
    if (isRead) {
        EXPECT_TRUE(TownNetComManager::IsSetUp());
        EXPECT_EQ(read.GetBuildObjectDataNum(), buildings);
        EXPECT_EQ(read.MngID(), town.towns.back().id);
    } else {
        // Nothing is sent that would put the defaults in place of the player's town on the server.
        EXPECT_FALSE(TownNetComManager::IsSetUp());
        EXPECT_FALSE(GameSystem::Inst()->CmnMsgWindow()->WindowList().empty());
        EXPECT_EQ(test.Server().CountOf("player/town/set"), 0);
        EXPECT_EQ(read.GetBuildObjectDataNum(), 0);
    }
}

TEST_F(TownGridSetUp, AGridAtItsBoundOfValuesIsRead) {
    SetUpFromAGridOf(*this, BuildingsIn(UserTownUtil::MAX_GRID_VALUES), true);
}

TEST_F(TownGridSetUp, AGridOfOneBuildingMoreIsRefused) {
    SetUpFromAGridOf(*this, BuildingsIn(UserTownUtil::MAX_GRID_VALUES) + 1, false);
}

// As long as the answer's bytes allow: a reading of it would keep a frame waiting for seconds. The parse of 4 MiB is
// the worker's, as in the game; the frame only refuses the grid from its length.
TEST_F(TownGridSetUp, AGridAtTheAnswersBoundOfBytesIsRefusedAtOnce) {
    SetUpFromAGridOf(*this, 19'500, false, true);
}

} // namespace
