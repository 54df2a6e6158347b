#include "town/ui/TownBuildList.h"

#include "data/player/UserDataManager.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "system/TutorialManager.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/tables/TownObjectListDB.h"
#include "town/tables/TownShopListDB.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;
using enum eTownObjectCategory;
enum { AREA = 1, SMITHY = 2, MARKET = 3, BELL = 4, WORKSHOP = 5, POST = 10001 };

class TownBuildListTest : public testing::Test {
protected:
    TownBuildListTest()
        : game(StartGameRoot()),
          tables({
              MakeTable<TownObjectListDB>("TownObjectList",
                                          {{.m_ID = AREA, .m_sortID = 0, .m_Category = Area},
                                           {.m_ID = SMITHY, .m_sortID = 30, .m_Category = Item},
                                           {.m_ID = MARKET, .m_sortID = 10, .m_Category = Money, .m_Tutorial = 1},
                                           {.m_ID = BELL, .m_sortID = 20, .m_Category = Buf},
                                           {.m_ID = WORKSHOP, .m_sortID = 1, .m_Category = Item, .m_Tutorial = 1},
                                           {.m_ID = POST, .m_sortID = 5, .m_Category = Contents}}),
              MakeTable<TownShopListDB>("TownShopList", {{SMITHY}, {MARKET}, {BELL}, {WORKSHOP}, {POST}}),
          }) {
        UserDataManager& player = *GameSystem::Inst()->UserDataMng();
        // A placed smithy; a stored bell and market; a stored post office, which the warehouse never lists.
        player.SetUserTownObjDatas(
            {Facility(100, SMITHY, 2), Facility(103, MARKET, 1), Facility(101, BELL, 3), Facility(102, POST, 1)});
        const auto& town = player.GetUserTownData();
        town->AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(7, SMITHY, true, 0, 100, 0));
        for (const int objID : {SMITHY, MARKET, BELL, POST}) {
            town->AddStoreDataNum(objID, 1);
        }
    }

    ~TownBuildListTest() override { GameSystem::Inst()->TutorialMng()->SetTownTutorialStep(eTownTutorialStep::None); }

    static Ref<UserTownObjectData> Facility(int64_t mngID, int objID, int lv) {
        const auto facility = MakeRef<UserTownObjectData>(objID, mngID);
        facility->SetLv(lv);
        return facility;
    }

    /// (object id, management id) of each entry, once built.
    std::vector<std::pair<int, int64_t>> Entries(TownBuildList::eCategory category) {
        TownBuildList list;
        list.Open(category);
        EXPECT_EQ(list.GetItemNum(), 0) << "nothing before it is built";
        EXPECT_TRUE(list.UpdateOpen());
        std::vector<std::pair<int, int64_t>> entries;
        for (int i = 0; i < list.GetItemNum(); ++i) {
            entries.emplace_back(list.GetItem(i)->objID, list.GetItem(i)->mngID);
        }
        EXPECT_EQ(list.GetItem(list.GetItemNum()), nullptr);
        return entries;
    }

    GameSystem& game;
    const TestTables tables;
};

TEST_F(TownBuildListTest, EachListOffersItsKindOfFacilityBySortKey) {
    using enum TownBuildList::eCategory;
    EXPECT_THAT(Entries(Product), ElementsAre(Pair(WORKSHOP, -1), Pair(MARKET, -1), Pair(SMITHY, -1)));
    EXPECT_THAT(Entries(Buff), ElementsAre(Pair(BELL, -1)));
    EXPECT_THAT(Entries(Area), ElementsAre(Pair(POST, 102))) << "with the player's stored one";
    EXPECT_THAT(Entries(Have), ElementsAre(Pair(MARKET, 103), Pair(BELL, 101)))
        << "by object id, without the placed smithy and the post office";

    TownBuildList list;
    EXPECT_FALSE(list.UpdateOpen()) << "not opened";
    list.Open(Have);
    ASSERT_TRUE(list.UpdateOpen());
    EXPECT_EQ(list.GetItem(1)->lv, 3);
    EXPECT_EQ(list.GetItem(1)->buildNum, 1);
}

TEST_F(TownBuildListTest, ATutorialBuildStepOffersOnlyItsFacilitiesForNothing) {
    using enum TownBuildList::eCategory;
    TutorialManager& tutorial = *GameSystem::Inst()->TutorialMng();
    tutorial.SetTownTutorialStep(eTownTutorialStep::BuildWeapon);
    EXPECT_THAT(Entries(Product), ElementsAre(Pair(WORKSHOP, -1)));
    tutorial.SetTownTutorialStep(eTownTutorialStep::BuildMoney);
    EXPECT_THAT(Entries(Product), ElementsAre(Pair(MARKET, -1)));
    EXPECT_THAT(Entries(Buff), ElementsAre()) << "the tutorial's market is no buff facility";
    TownBuildList list;
    list.Open(Product);
    ASSERT_TRUE(list.UpdateOpen());
    EXPECT_EQ(list.GetItem(0)->cost, 0);
    EXPECT_EQ(list.GetItem(0)->costMP, 0);
}

} // namespace
