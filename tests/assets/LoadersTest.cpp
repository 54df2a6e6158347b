/*
 * Tests the loaders for bundles and built-in resources, and the room's manager with the packages
 * that queue on it. A request returns a handle at once, and repeated requests for one path share
 * it and count as further holders. The loaders advance through Update calls while the engine's
 * frames run in between, so the tests control both. Most of the checks concern turn order, release
 * while others still hold or wait, and recovery from a missing bundle file.
 */
#include "assets/ABResourceLoader.h"
#include "assets/IDataBaseResource.h"
#include "assets/InstalledBundle.h"
#include "assets/ObjectResourceManager.h"
#include "assets/ResourcesLoader.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "support/GameRoot.h"

namespace {

class LoadersTest : public testing::Test {
protected:
    void SetUp() override { StartGameRoot(); }

    // Updates the loaders before each frame, in the order given, so that a request started by
    // Update has a frame in which to proceed.
    template <class... Loaders>
    static void Pump(int frames, Loaders&... loaders) {
        for (int frame = 0; frame < frames; ++frame) {
            (loaders.Update(), ...);
            RunFrames();
        }
    }

    const std::string icon = IconBundle(10000);
    const std::string other = IconBundle(10100);
};

TEST_F(LoadersTest, BundlesTakeTurnsAreSharedAndGoWhenNobodyHoldsThem) {
    // The limit of 1 lets one load run at a time, which is why after a single Update only the
    // first handler has its Hndl.
    ABResourceLoader loader(1);
    const auto first = loader.Load(icon);
    const auto second = loader.Load(other);
    // Adds a second holder to the same handler, so the icon needs two unloads before it can go.
    EXPECT_EQ(loader.Load(icon), first);
    loader.AddIgnoreUnloadPathList(other);
    loader.Update();
    EXPECT_TRUE(first->Hndl() && !second->Hndl());
    Pump(20, loader);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_TRUE(first->FindObj("CHARAICON_10000", false));
    // The same upper-case name is found with false and not with true: the flag decides whether
    // case must match.
    EXPECT_FALSE(first->FindObj("CHARAICON_10000", true));

    loader.Unload(first);
    loader.Unload(second);
    loader.Update();
    // One of the icon's two holders remains, so its objects are still there after the Update.
    EXPECT_TRUE(first->FindObjContains("icon"));
    loader.Unload(icon);
    loader.UnloadAll(false);
    // Between UnloadAll and the Update that carries it out, new loads are refused.
    EXPECT_FALSE(loader.Load(icon));
    loader.Update();
    // UnloadAll(false) spares paths on the ignore list, so the second bundle outlives the first;
    // UnloadAll(true) below takes it as well.
    EXPECT_TRUE(first->Objs().empty() && !second->Objs().empty());
    loader.UnloadAll(true);
    loader.Update();
    EXPECT_FALSE(loader.IsExistLoadedObj());
}

TEST_F(LoadersTest, TwoLoadersThatWantOneBundleBothGetIt) {
    ABResourceLoader one, two;
    const auto first = one.Load(icon);
    const auto second = two.Load(icon);
    // Both loaders are pumped together, so their requests for the bundle overlap.
    Pump(20, one, two);
    EXPECT_TRUE(!first->Objs().empty() && !second->Objs().empty());
}

TEST_F(LoadersTest, AFailureIsReportedBlocksNobodyAndCanBeRetried) {
    const InstalledBundle file(icon);
    file.Remove();
    ABResourceLoader loader;
    const auto handler = loader.Load(icon);
    Pump(10, loader);
    // A failed load also counts as done, so IsDone alone does not mean that there are objects to
    // use.
    EXPECT_TRUE(handler->IsError() && handler->IsDone() && loader.IsError());
    // The error stays with the handler and its loader. The shared manager is left without an error
    // and without an entry for the bundle, so other loads can go on.
    EXPECT_FALSE(CorvelResourceManager::isError());
    EXPECT_FALSE(CorvelResourceManager::GetHandlerAll().Contains(icon));

    file.Restore();
    // The retry works on the same handler, so whoever holds it needs no new one.
    handler->Retry();
    Pump(10, loader);
    EXPECT_TRUE(!handler->IsError() && !handler->Objs().empty());
}

TEST_F(LoadersTest, UnloadAllCallsOffALoadThatWouldFail) {
    InstalledBundle(icon).Remove();
    ABResourceLoader loader;
    loader.Load(icon);
    // Starts the load, so that UnloadAll has to call off one already under way. The frames that
    // follow give a leftover request time to fail.
    loader.Update();
    loader.UnloadAll();
    RunFrames(10);
    EXPECT_FALSE(CorvelResourceManager::isError());
}

TEST_F(LoadersTest, BuiltInObjectsLoadByTypeAndUnloadAllWaitsForThem) {
    using Type = ResourceObjectHandler::eLoadType;
    ResourcesLoader loader(1);
    const auto picture = loader.LoadAsyncFromResources("texture/background/BG_Menu_Com_02_13", Type::Sprite);
    // This path loads as a TableAsset further down; asked for as a SceneObject it never becomes
    // done, yet the loader must not stay busy because of it.
    const auto wrongType = loader.LoadAsyncFromResources("manifest", Type::SceneObject);
    Pump(10, loader);
    EXPECT_TRUE(picture->IsDone());
    EXPECT_FALSE(wrongType->IsDone() || loader.IsLoadingResources());

    // Queued just before everything is unloaded, so the unload cannot complete on the first Update
    // and has to wait for this load.
    loader.LoadAsyncFromResources("manifest", Type::TableAsset);
    loader.UnloadAllResources();
    loader.Update();
    EXPECT_FALSE(loader.IsCompleteUnloadAllResources());
    Pump(5, loader);
    EXPECT_TRUE(loader.IsCompleteUnloadAllResources());
    EXPECT_FALSE(picture->Obj() || loader.IsLoadedResources());
}

TEST_F(LoadersTest, BuiltInLoadsTakeTurnsAndOneThatNobodyHoldsIsDroppedAsItEnds) {
    using Type = ResourceObjectHandler::eLoadType;
    ResourcesLoader loader(1);
    const auto first = loader.LoadAsyncFromResources("texture/download/download0", Type::Sprite);
    const auto second = loader.LoadAsyncFromResources("texture/download/download1", Type::Sprite);
    const auto third = loader.LoadAsyncFromResources("texture/download/download2", Type::Sprite);
    EXPECT_EQ(loader.LoadAsyncFromResources("texture/download/download1", Type::Sprite), second);
    // The repeated request made a second holder, so it takes both unloads below to let go of the
    // handle.
    EXPECT_EQ(second->RefCount(), 2);
    // Let go before its load has begun: it is loaded all the same, and dropped as soon as it is.
    loader.UnloadFromResources(second);
    loader.UnloadFromResources(second);

    std::vector<Ref<ResourceObjectHandler>> order;
    // The frame limit makes a stuck loader fail the checks below instead of hanging the test.
    for (int frame = 0; frame < 30 && loader.IsLoadingResources(); ++frame) {
        loader.Update();
        int inFlight = 0;
        for (const auto& handle : {first, second, third}) {
            // A handle has a request only while its load is running. The first sight of one
            // records the handle's place in the order, and with a limit of 1 no two may overlap.
            inFlight += handle->Request() != nullptr;
            if (handle->Request() && std::ranges::find(order, handle) == order.end())
                order.push_back(handle);
        }
        EXPECT_LE(inFlight, 1) << "frame " << frame;
        RunFrames();
    }
    EXPECT_EQ(order, (std::vector{first, second, third})) << "in the order asked";
    EXPECT_TRUE(first->IsDone() && third->IsDone());
    EXPECT_FALSE(second->Obj() || second->Request()) << "nobody held it";

    loader.UnloadAllResources();
    EXPECT_EQ(loader.LoadAsyncFromResources("texture/download/download3", Type::Sprite), nullptr)
        << "no load while everything is unloaded";
    // Nothing is in flight now, so a single Update completes the unload.
    loader.Update();
    EXPECT_TRUE(loader.IsCompleteUnloadAllResources());
    EXPECT_FALSE(first->Obj() || third->Obj() || loader.IsLoadedResources());
}

TEST_F(LoadersTest, ARoomsBundleStaysUntilItsLastHolderLetsGo) {
    ObjectResourceManager::SetUpManager(Node::Create("Builder"));
    // The room's manager takes the bundle name without its extension, so it is cut at the first
    // dot.
    const std::string name = icon.substr(0, icon.find('.'));
    const auto handler = ObjectResourceManager::CreateHandle(name);
    // The second call gives the same handle and adds a holder, so two releases are needed.
    EXPECT_EQ(ObjectResourceManager::CreateHandle(name), handler);
    RunFrames(10);
    ObjectResourceManager::ReleaseHandle(handler);
    EXPECT_TRUE(handler->asset());
    ObjectResourceManager::ReleaseHandle(handler);
    // No frame runs after the last release: the unload is done as soon as it returns.
    EXPECT_TRUE(handler->IsUnloadDone());
}

TEST_F(LoadersTest, APackageOfABundleThatTheRoomAlsoHoldsLeavesTheLineWhenReleased) {
    ObjectResourceManager::SetUpManager(Node::Create("Builder"));
    const std::string name = icon.substr(0, icon.find('.'));
    // This holder keeps the bundle loading after the package is released, so the package must
    // leave the line by itself rather than with the bundle.
    const auto shared = ObjectResourceManager::CreateHandle(name);
    const auto package = MakeRef<IDataBaseResource>();
    package->LoadResInManager(name, ".asset");
    package->Release();
    EXPECT_FALSE(package->m_Handle);
    EXPECT_FALSE(ObjectResourceManager::IsLoading());
    // Gives the shared bundle time to arrive, which must not bring the released package back.
    RunFrames(10);
    EXPECT_FALSE(package->IsDone() || package->Obj) << "it is not set up afterwards";
}

TEST_F(LoadersTest, PackagesAreSetUpInOrderPastOneThatWasReleased) {
    ObjectResourceManager::SetUpManager(Node::Create("Builder"));
    // Creates a package and queues it for its bundle, again under the name without the extension.
    const auto queue = [](const std::string& bundle) {
        const auto package = MakeRef<IDataBaseResource>();
        package->LoadResInManager(bundle.substr(0, bundle.find('.')), ".asset");
        return package;
    };
    const InstalledBundle file(icon);
    // Without its file the first package cannot finish, and so it blocks the head of the line.
    file.Remove();
    const auto late = queue(icon);
    const auto released = queue(IconBundle(10001));
    const auto last = queue(other);
    const auto builtIn = MakeRef<IDataBaseResource>();
    builtIn->LoadResource("Manifest", ".bytes");
    released->Release();
    RunFrames(20);
    // The bundle of the last package is present, but its turn comes after the first, so it has to
    // wait too.
    EXPECT_FALSE(late->IsDone() || last->IsDone());

    // Putting the file back is enough: the first package completes without an explicit retry, and
    // the last follows past the released one.
    file.Restore();
    RunFrames(20);
    EXPECT_TRUE(late->IsDone() && last->IsDone() && last->Obj && builtIn->Obj);
    EXPECT_FALSE(released->IsDone() || ObjectResourceManager::IsLoading());
}

} // namespace
