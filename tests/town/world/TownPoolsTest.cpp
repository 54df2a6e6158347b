/*
 * Checks the stores from which the town takes its scene objects, and the level label on its
 * buildings. The marker cache hides its holders and hands them out again, while the general pool
 * destroys a returned instance and reuses only its entry; both grow by four when nothing is free.
 * The cache is tested on bare nodes. The pool and label tests need a started game and a builder
 * whose pool has finished loading, which the fixture waits for.
 */
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCacheObjectData.h"
#include "town/world/TownResourceDownload.h"
#include "town/world/TownResourceObjectData.h"

namespace {

TEST(TownMarkerCache, GrowsByFourWhenAllAreOutAndHandsAFreedHolderOutFirst) {
    const Handle<Node> parent = Node::Create("Builder");
    const Handle<Node> marker = Node::Create("Marker");
    TownCacheObjectData cache;
    cache.Initialize(marker, 1, parent);
    ASSERT_EQ(cache.CacheSize(), 1);

    // The cache starts with one holder, so the first call empties it and the second makes it grow
    // from 1 to 5.
    const Handle<Node> first = cache.GetNextObjectInCache();
    const Handle<Node> second = cache.GetNextObjectInCache();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(cache.CacheSize(), 5) << "grown by four";
    EXPECT_FALSE(second->IsActiveSelf()) << "the taker shows it";
    EXPECT_EQ(second->Parent(), parent);
    ASSERT_EQ(second->ChildCount(), 1) << "a holder carries one copy of the template";

    // The taker moves it away; given back, it waits under the builder again, hidden.
    second->SetParent(Node::Create("Elsewhere"), Keep::Local);
    second->SetActive(true);
    cache.FreeObjectInCache(second);
    EXPECT_EQ(second->Parent(), parent);
    EXPECT_FALSE(second->IsActiveSelf());

    cache.FreeObjectInCache(first);
    // A second return of the same holder and a node the cache never made must both change nothing.
    // If the double return counted twice, the next two takes would both give the first holder.
    cache.FreeObjectInCache(first);
    cache.FreeObjectInCache(Node::Create("Stranger"));
    EXPECT_EQ(cache.GetNextObjectInCache(), first) << "slot 0 once more, neither lost nor doubled";
    EXPECT_EQ(cache.GetNextObjectInCache(), second);
    EXPECT_EQ(cache.CacheSize(), 5);
}

/// A builder whose pool of the town's general objects has arrived, over the game's own tables.
class TownPoolsTest : public testing::Test {
protected:
    void SetUp() override {
        StartGameRoot();
        builder = Node::Create("TownBuilder")->AddComponent<TownBuilder>();
        // The builder gets one frame before Initialize is called.
        RunFrames(1);
        builder->Initialize();
        ASSERT_TRUE(RunUntil([&] { return builder->GeneralPool().IsReady(); }, 1000));
    }

    Handle<TownBuilder> builder;
};

TEST_F(TownPoolsTest, TakingPastTheLastFreeEntryGrowsThePoolByFourAndAReturnedEntryIsUsedAgain) {
    // This is a reference to the live pool, so the sizes and counts read below follow each take
    // and return.
    const TownResourceObjectData& pool = builder->GeneralPool();
    const int before = pool.CacheSize();
    std::vector<Handle<Node>> objects;
    // The loop ends with one more entry in use than the pool had at first. A pool of 10, say,
    // would grow on the eleventh take to 14.
    while (pool.ActiveNum() <= before) {
        objects.push_back(builder->GetGeneralObj(eTownObjectType::GET_ITEM));
        ASSERT_TRUE(objects.back());
    }
    EXPECT_EQ(pool.CacheSize(), before + 4);
    // The remaining new entries are used up as well, so that the entry returned below is the only
    // free one.
    while (pool.ActiveNum() < pool.CacheSize()) {
        objects.push_back(builder->GetGeneralObj(eTownObjectType::GET_ITEM));
    }

    builder->ReleaseCharaMarker(objects[1]);
    // A node that is not from the pool is ignored; otherwise the count below would be two short of
    // the size instead of one.
    builder->ReleaseCharaMarker(Node::Create("Stranger"));
    RunFrames(1);
    EXPECT_FALSE(objects[1]) << "a returned instance goes";
    EXPECT_EQ(pool.ActiveNum(), pool.CacheSize() - 1);
    // The freed entry was last used for another object type, so entries are not bound to the type
    // they first held.
    EXPECT_TRUE(builder->GetGeneralObj(eTownObjectType::BUILDING_OBJ_00));
    EXPECT_EQ(pool.CacheSize(), before + 4) << "the freed entry took it";
}

TEST_F(TownPoolsTest, APreLoaderListsAModelOnceAndWithNothingToLoadHasEnded) {
    const Handle<TownResourceDownload> loader = Node::Create("PreLoader")->AddComponent<TownResourceDownload>();
    // An empty list counts as ended, so code that waits on the loader is not held up when there is
    // nothing to load. Adding a path turns this back to false until it has been loaded.
    EXPECT_TRUE(loader->IsDownloadEnd());
    loader->AddResource("Template/Town/Building/BLD_001000_0");
    loader->AddResource("Template/Town/Building/BLD_001000_0");
    EXPECT_EQ(loader->ListNum(), 1);
    EXPECT_FALSE(loader->IsDownloadEnd());
}

TEST_F(TownPoolsTest, ALevelLabelReadsLevelOverMaximumAndHidesAtLevelNoughtHiddenLabelsOrInTheTutorial) {
    UserTownData& town = *GameSystem::Inst()->UserDataMng()->GetUserTownData();
    // A training facility, of three levels at most.
    const auto entry = MakeRef<UserTownData::BuildObjectData>(TownUtility::MakeBuildPointID(1, 1), 30, true, 0, 401, 0);
    entry->m_Lv = 2;
    town.AddBuildObjectData(entry);

    const Handle<Node> node = Node::Create("LvInfo");
    const Handle<TownBuildLvInfo> label = node->AddComponent<TownBuildLvInfo>();
    label->m_txtLvInfo = Node::Create("Text", node)->AddComponent<Text>();
    // The text field is assigned before SetData, which writes the level into it.
    label->SetData(401, builder);
    EXPECT_EQ(label->m_txtLvInfo->GetText(), "Lv. 2/3");

    const struct {
        LocalSaveData::eTownBuildLvInfoState saved;
        eTownTutorialStep tutorial;
        int level;
        bool shown;
    } cases[] = {
        {LocalSaveData::eTownBuildLvInfoState::Show, eTownTutorialStep::None, 3, true},
        {LocalSaveData::eTownBuildLvInfoState::Hide, eTownTutorialStep::None, 3, false},
        {LocalSaveData::eTownBuildLvInfoState::Show, eTownTutorialStep::FirstTips, 3, false},
        {LocalSaveData::eTownBuildLvInfoState::Show, eTownTutorialStep::None, 0, false},
    };
    for (const auto& c : cases) {
        builder->buffLvInfoState(c.saved);
        GameSystem::Inst()->TutorialMng()->SetTownTutorialStep(c.tutorial);
        entry->m_Lv = c.level;
        // Asking for true is only a request: the label weighs the setting, the tutorial and the
        // level again, and may keep its node hidden.
        label->SetActive(true);
        EXPECT_EQ(node->IsActiveSelf(), c.shown) << c.level << " " << ToInt(c.tutorial);
    }
    GameSystem::Inst()->TutorialMng()->SetTownTutorialStep(eTownTutorialStep::None);
}

} // namespace
