/*
 * Tests the cleaner that deletes cached files named in a table, and the pool that hands out copies
 * of a node.
 */
#include "assets/CacheCleaner.h"

#include "assets/CacheObjectData.h"
#include "assets/bundles/Utility.h"
#include "data/master/tables/CacheCleanTargetsDB.h"
#include "data/save/LocalSaveData.h"
#include "platform/device/Files.h"
#include "support/TestTables.h"

using AssetBundles::Utility;

namespace {

TEST(CacheCleaner, ATargetIsCleanedOnceAndAFailedOneStaysDue) {
    // Target 2 is for the other platform, so its file must survive. Target 3 is not marked as a
    // directory although "full/a" makes it one, so its removal fails.
    const TestTables tables({MakeTable<CacheCleanTargetsDB>(
        "CacheCleanTargets",
        {
            {.m_ID = 1, .m_IsDir = 1, .m_TargetName = "old", .m_Version = 1, .m_Platform_android = 1},
            {.m_ID = 2, .m_TargetName = "kept", .m_Version = 1, .m_Platform_ios = 1},
            {.m_ID = 3, .m_TargetName = "full", .m_Version = 1, .m_Platform_android = 1},
        })});
    for (const char* name : {"old/a", "kept", "full/a"})
        ASSERT_TRUE(Files::WriteText(Utility::GetFilePath(name), "x"));
    const CapturedLog log;
    CacheCleaner::ClearFromTargetsDB();
    EXPECT_FALSE(Files::Exists(Utility::GetFilePath("old/a")));
    EXPECT_TRUE(Files::Exists(Utility::GetFilePath("kept")));
    // True means still due: version 1 of target 3 was not recorded as cleaned.
    EXPECT_TRUE(LocalSaveData::Inst()->CheckCacheCleanVersion(3, 1));

    // Target 1 is already recorded at version 1, so a second pass must leave a file that has
    // appeared there since.
    ASSERT_TRUE(Files::WriteText(Utility::GetFilePath("old/a"), "installed since"));
    CacheCleaner::ClearFromTargetsDB();
    EXPECT_TRUE(Files::Exists(Utility::GetFilePath("old/a")));
}

TEST(CacheObjectData, GivesTheFirstFreeCopyElseTheLast) {
    CacheObjectData pool;
    std::vector<std::string> reused;
    pool.OnFindActiveObject = Unowned([&](Handle<Node> copy) { reused.push_back(copy->Name()); });
    pool.Initialize(Node::CreateDormant("Spark"), 3, Node::Create("Pool"));
    // Leaves a dead entry at the front, which the search has to pass over.
    pool.CacheObjects()[0]->DestroyNow();
    // Each copy is made active once it is handed out. After 1 and 2 none is free, so the third
    // call returns the last copy again and reports it through OnFindActiveObject.
    for (const char* name : {"Spark(Clone)1", "Spark(Clone)2", "Spark(Clone)2"}) {
        const Handle<Node> copy = pool.GetNextObjectInCache();
        EXPECT_EQ(copy->Name(), name);
        copy->SetActive(true);
    }
    EXPECT_THAT(reused, testing::ElementsAre("Spark(Clone)2"));
    pool.Destroy();
    EXPECT_FALSE(pool.GetNextObjectInCache());
}

} // namespace
