/*
 * Follows scenes from request to removal: the boot scene that hands over to the title, child
 * scenes held in slots of the SceneLoader, and bundle scenes tied to a resource handle. Loading
 * and activation are separate steps, so the tests check completion and presence apart. Several
 * tests leave or release a scene before its loading has finished, and then check that nothing
 * stays behind.
 */
#include "system/scene/SceneLoader.h"

#include "assets/bundles/CorvelResourceManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "support/GameRoot.h"

namespace {

using CorvelResource::Option;

void DefineEmptyScene(const std::string& name) {
    // The function runs when the scene is loaded, not here, so a load gets its own new root node.
    Scenes::Define(name,
                   []() -> Result<std::vector<Handle<Node>>> { return std::vector{Node::CreateDormant("Root")}; });
}

TEST(SceneLoaderTest, TheBootSceneMakesWayForTheTitleAfterASecond) {
    DefineEmptyScene("Title");
    Scenes::Load("Boot");
    RunSeconds(0.9f);
    EXPECT_EQ(Scenes::Active()->Name(), "Boot");
    // The two waits enclose the one-second mark: 0.9 seconds is before it and 1.3 after it.
    RunSeconds(0.4f);
    EXPECT_EQ(Scenes::Active()->Name(), "Title");
}

TEST(SceneLoaderTest, ATitleMadeReadyDuringTheBootSceneGoesWithItWhenAnotherSceneComesFirst) {
    Handle<Node> titleRoot;
    Scenes::Define("Title", [&]() -> Result<std::vector<Handle<Node>>> {
        titleRoot = Node::CreateDormant("Title Root");
        return std::vector{titleRoot};
    });
    DefineEmptyScene("Elsewhere");
    Scenes::Load("Boot");
    RunSeconds(0.3f);
    // The title's root exists 0.3 seconds in, well before the title would become active. Without
    // this check the last expectation could pass on a handle that was never set.
    ASSERT_TRUE(titleRoot);
    Scenes::Load("Elsewhere");
    // This runs past the second after which the boot scene would have brought in the title, so a
    // late switch would show.
    RunSeconds(1.5f);
    EXPECT_EQ(Scenes::Active()->Name(), "Elsewhere");
    // The handle turns false once its node is destroyed.
    EXPECT_FALSE(titleRoot);
}

// The title and the tables are read on the workers here, as in the game, and the game is left before they are done.
TEST(SceneLoaderTest, TheGameCanBeLeftWhileTheBootSceneIsStillReadingAhead) {
    AssetBundle::SetLockstep(false);
    Scenes::Load("Boot");
    RunFrames(2);
    AssetBundle::SetLockstep(true);
    World::Quit();
    EXPECT_FALSE(Scenes::Find("Boot"));
    // A second boot has to reach the title, so the reading broken off by the quit must not hold it
    // up.
    Scenes::Load("Boot");
    EXPECT_TRUE(RunUntil([] { return Scenes::Active()->Name() == "Title"; }));
}

TEST(SceneLoaderTest, AChildSceneWaitsForItsActivationAndUnloads) {
    SceneLoader& loader = *StartGameRoot().GetSceneLoader();
    constexpr eChildSceneID SORT = eChildSceneID::SortUI;
    DefineEmptyScene("Sort_SortUI");
    EXPECT_TRUE(loader.IsCompleteUnloadChildScene(SORT));
    loader.UnloadChildSceneAsync(SORT);
    EXPECT_TRUE(loader.IsCompleteUnloadChildScene(SORT)) << "a slot never used has nothing to unload";
    // With false the load completes but the scene is held back until ActivationChildScene.
    loader.AdditiveChildSceneAsync(SORT, false);
    ASSERT_TRUE(RunUntil([&] { return loader.IsCompleteAdditiveChildScene(SORT); }));
    // These frames give the scene time to appear by itself, which it must not do.
    RunFrames(3);
    EXPECT_FALSE(loader.GetChildScene(SORT));
    loader.ActivationChildScene(SORT);
    RunFrames();
    EXPECT_TRUE(loader.GetChildScene(SORT));

    loader.UnloadChildSceneAsync(SORT);
    ASSERT_TRUE(RunUntil([&] { return loader.IsCompleteUnloadChildScene(SORT); }));
    EXPECT_FALSE(loader.GetChildScene(SORT));
}

TEST(SceneLoaderTest, ABundleSceneGoesWithItsHandleWheneverThatIsReleased) {
    StartGameRoot();
    // Taken after the game root has started, so its own nodes are part of the baseline.
    const int nodes = World::NodeCount();
    // The handle is released 10 frames after the request, then 9, and finally 0, which is in the
    // very frame of the request.
    for (int frames = 10; frames >= 0; --frames) {
        const auto handler = CorvelResourceManager::LoadHandler("Test/Annex.cuast", "Annex", {Option::SceneAdditive});
        RunFrames(frames);
        // Only the first round insists on a finished load. In the shorter ones the scene may be at
        // any stage when it is released.
        EXPECT_TRUE(frames < 10 || (handler->IsDone() && Scenes::Find("Annex")));
        CorvelResourceManager::UnloadHandler(handler);
        RunFrames(10);
        EXPECT_EQ(World::NodeCount(), nodes) << frames;
    }
}

TEST(SceneLoaderTest, AMissingBundleSceneIsNamedOnceNeverCompletesAndBlocksNoOtherLoad) {
    SceneLoader& loader = *StartGameRoot().GetSceneLoader();
    const CapturedLog log;
    CorvelResourceManager::AssetbundleCleanCache();
    loader.AdditiveChildSceneAsync(eChildSceneID::InfoUI);
    EXPECT_FALSE(RunUntil([&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::InfoUI); }, 30));
    EXPECT_TRUE(log.Has("Scene/Child/InfoUI.cuast"));
    // One line break means one line logged, even though the wait above kept the request pending
    // for its full length.
    EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1);
    // An ordinary bundle load is started while the failed scene is still incomplete, and it must
    // finish.
    const auto picture = CorvelResourceManager::LoadHandler("texture/background/BG_Menu_Com_02_13");
    EXPECT_TRUE(RunUntil([&] { return picture->IsDone(); }, 10));

    DefineEmptyScene("Title");
    loader.ForceTransitTitleScene();
    RunFrames(10);
    EXPECT_FALSE(CorvelResourceManager::isError());
}

} // namespace
