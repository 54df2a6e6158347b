/*
 * Drives the loading of bundles at three levels: the handlers of the front, the manager's
 * requests, and single loaders run as routines on a node. The tests remove or damage installed
 * files, start loads, run frames until these end, and then look at assets, errors and slots. An
 * error stays with the manager and halts other loads until it is retried or cleared. Where workers
 * or the network do the work, the tests wait in real time, and those that switch lockstep off
 * switch it on again.
 */
#include "assets/bundles/CorvelResourceManager.h"

#include "assets/InstalledBundle.h"
#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleLoadOperation.h"
#include "assets/bundles/AssetBundleManifest.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/AssetBundleWWW.h"
#include "assets/bundles/DLSizeHandle.h"
#include "net/ProjDepend.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/ReadTally.h"
#include "platform/render/Sprite.h"
#include "support/GameRoot.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"
#include "system/tools/AnimEventSinks.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Front = CorvelResourceManager;
using CorvelResource::Error;
using CorvelResource::Option;
using ErrorType = AssetBundleManager::ErrorType;

class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override { StartGameRoot(); }

    // Tells only that the load has ended. A failed one counts as well, so the tests look at the
    // error or the asset separately.
    static bool Finishes(const Ref<AsyncOperation>& load) {
        return RunUntil([&] { return load->IsDone(); }, 60);
    }
    // The returned pointer alone decides; the error that the call wants a place for is dropped.
    static bool IsOpen(const std::string& name) {
        ErrorType error{};
        return AssetBundleManager::GetLoadedAssetBundle(name, error) != nullptr;
    }

    const std::string icon = IconBundle(10000);
    const std::string other = IconBundle(10100);
};

TEST_F(ResourceManagerTest, ABundleIsSharedAndReleasedAndItsObjectsOutliveIt) {
    int calls = 0;
    const auto first = Front::LoadHandler(icon, Unowned([&](const Ref<Front::Handler>&) { ++calls; }));
    // Asking again for the same name gives the same handler and adds no count: a single unload
    // below is enough to finish it.
    EXPECT_EQ(Front::LoadHandler(icon), first);
    // The first seven letters are "texture". In capitals they make a second handler, but both
    // share one download and one bundle.
    const auto inCapitals = Front::LoadHandler("TEXTURE" + icon.substr(7));
    EXPECT_EQ(AssetBundleManager::downloadingWWWs().size(), 1u);
    ASSERT_TRUE(Finishes(first));
    const auto picture = first->GetAsset<Sprite>();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(inCapitals->GetAsset<Sprite>(), picture);

    Front::UnloadHandler(first);
    EXPECT_TRUE(first->IsUnloadDone());
    // The bundle stays open while the other handler holds it, and closes with the last one.
    EXPECT_TRUE(IsOpen(icon));
    Front::UnloadHandler(inCapitals);
    EXPECT_FALSE(IsOpen(icon));
    // The picture has its own hold on its pixels: 128 by 128 with 4 bytes each is 65536 bytes,
    // readable after the bundle is closed.
    EXPECT_EQ(picture->GetTexture()->Pixels().size(), 128u * 128 * 4);
}

TEST_F(ResourceManagerTest, WorkersDecipherAndOpenABurstOfBundles) {
    AssetBundle::SetLockstep(false);
    std::vector<Ref<Front::Handler>> handlers;
    // Seven faces of six persons make 42 bundles asked for before a single frame runs.
    for (const char* face : {"default", "joy", "angry", "sorrow", "happy", "shy", "surprise"}) {
        for (const char* person : {"koharu", "suzu", "fumi", "shion", "nagi", "mei"})
            handlers.push_back(Front::LoadHandler(Format("adv/standpic/{0}/{0}_face_0_{1}.cuast", person, face)));
    }
    // An error ends the wait too. It halts the other loads, so the count might otherwise never
    // reach zero.
    EXPECT_TRUE(RunUntilInTime([] { return Front::GetLoadingCount() == 0 || Front::isError(); }));
    AssetBundle::SetLockstep(true);
    EXPECT_TRUE(std::ranges::all_of(handlers, [](const auto& handler) { return handler->asset() != nullptr; }));
    EXPECT_EQ(AssetBundleWWW::currentLoadCount(), 0);
}

// The frame hands a bundle's load over and takes what the workers found. It looks at nothing in the disk cache: such a
// look waits for the disk whenever the folder's entries have left the system's cache, as a busy machine's writes make
// them. A missing bundle still fails as it did.
TEST_F(ResourceManagerTest, InRealTimeTheFrameLooksAtNothingInTheDiskCache) {
    InstalledBundle(other).Remove();
    AssetBundle::SetLockstep(false);
    // The tally starts before the load is asked for, so the hand-over itself is watched as well as
    // the frames after it.
    Files::StartTally();
    const auto present = Front::LoadHandler(icon);
    const bool isLoaded = RunUntilInTime([&] { return present->IsDone(); });
    const auto missing = Front::LoadHandler(other);
    const bool hasFailed = RunUntilInTime([&] { return missing->IsDone(); });
    // The paths are copied before the tally stops.
    const std::vector<std::string> looked = Files::LookTally().paths;
    Files::StopTally();
    AssetBundle::SetLockstep(true);

    // Asserted only after lockstep is back on, so a failure here cannot leave it off for the tests
    // that follow.
    ASSERT_TRUE(isLoaded && hasFailed);
    EXPECT_TRUE(present->asset());
    EXPECT_EQ(missing->error(), Error::Unknown);
    const std::string cache = AssetBundles::Utility::SavePath() + "/";
    EXPECT_TRUE(std::ranges::none_of(looked, [&](const std::string& path) { return path.starts_with(cache); }))
        << fmt::format("{}", fmt::join(looked, "\n"));
}

TEST_F(ResourceManagerTest, OneErrorHaltsAllLoadingUntilItIsRetried) {
    const InstalledBundle file(icon);
    file.Remove();
    const auto failing = Front::LoadHandler(icon);
    ASSERT_TRUE(Finishes(failing));
    EXPECT_EQ(Front::GetError(), Error::Unknown);
    // Asking again for a bundle that failed is no retry; it gives back the handler with its error.
    EXPECT_EQ(Front::LoadHandler(icon), failing);

    const auto held = Front::LoadHandler(other);
    // The size check is held back by the error just like a load, although the bundle it asks about
    // needs no loading for it.
    const auto sizeCheck = Front::CheckDLSize({icon});
    RunFrames(10);
    EXPECT_TRUE(held->IsWait());
    EXPECT_FALSE(sizeCheck->IsDone());
    EXPECT_EQ(Front::GetLoadingList(), (std::vector{icon, other}));

    file.Restore();
    // The file has to be back before the retry, which would otherwise fail again. This one retry
    // also sets free the held load and the size check.
    Front::RetryHandler(failing);
    ASSERT_TRUE(Finishes(failing) && Finishes(held) && Finishes(sizeCheck));
    EXPECT_TRUE(failing->asset() && held->asset());
    EXPECT_EQ(sizeCheck->GetResultCode(), 0);
}

TEST_F(ResourceManagerTest, ALoadThatIsReleasedHalfWayLeavesNothingBehind) {
    InstalledBundle(other).Remove();
    // The release comes after 0 to 4 frames, so it meets the loads at different stages, the first
    // time before any frame has run.
    for (int frames = 0; frames < 5; ++frames) {
        const auto good = Front::LoadHandler(icon);
        auto bad = Front::LoadHandler(other);
        RunFrames(frames);
        Front::UnloadHandler(good);
        // The file of this load is missing. If its error outlived the handler, it would halt
        // everything loaded afterwards.
        Front::Discard(bad);
        RunFrames(10);
        EXPECT_TRUE(good->IsUnloadDone()) << frames;
        EXPECT_FALSE(IsOpen(icon)) << frames;
        EXPECT_FALSE(Front::isError()) << frames;
    }
}

// A timeout is the request's to tell, as a value: an error whose words only speak of one is tried once.
TEST_F(ResourceManagerTest, TimeOutsAreTriedFiveTimes) {
    struct Case {
        const char* words;
        bool isTimedOut;
        int attempts;
        Error error;
    };
    for (const Case each : {Case{"the request timed out after 10 s", true, 5, Error::Timeout},
                            Case{"Request timeout", false, 1, Error::Unknown}}) {
        auto handler = Front::LoadHandler(icon);
        int attempts = 0;
        ASSERT_TRUE(RunUntil([&] {
            // Each pass that finds a loader for the bundle fails it and counts one attempt. The
            // failed loader must be gone by the next pass, or it would be counted twice.
            if (const auto loader = AssetBundleManager::downloadingWWWs().ValueOr(icon)) {
                loader->SetError(each.words, each.isTimedOut);
                ++attempts;
            }
            return handler->IsDone();
        }));
        EXPECT_EQ(attempts, each.attempts) << each.words;
        EXPECT_EQ(handler->error(), each.error) << each.words;
        Front::Discard(handler);
        // The error would otherwise halt the load of the next case.
        Front::ClearError();
    }
}

// A bundle fetched from a server that takes the connection and never answers ends as a timeout.
TEST_F(ResourceManagerTest, ABundleFetchedFromAServerThatNeverAnswersEndsTimedOut) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free port, which getsockname reads back for the address
    // below.
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof local;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), size), 0);
    // The system completes connections to a listening socket by itself. Nothing here accepts or
    // answers them, so the client connects and then waits in vain.
    ASSERT_EQ(listen(listener, SOMAXCONN), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
    // One second keeps the test short, and it is set before the loader starts.
    AssetBundleWWW::SetTimeOutSec(1);
    // A loader does nothing until its routine is run; the component serves only to run it.
    const auto host = Node::Create("Loader")->AddComponent<AppAnimEventNotifier>();
    const auto loader =
        MakeRef<AssetBundleWWW>(fmt::format("http://127.0.0.1:{}/", ntohs(local.sin_port)), true, "manifest");
    host->StartRoutine(loader->Update());
    EXPECT_TRUE(RunUntilInTime([&] { return loader->isDone(); }));
    close(listener);
    EXPECT_TRUE(loader->isError());
    EXPECT_TRUE(loader->isTimedOut()) << loader->error();
}

TEST_F(ResourceManagerTest, RealAndDownloadOnlyRequestsOfOneBundleBothEnd) {
    // The two kinds are asked for in both orders. The one that only downloads opens nothing, so
    // the real load of the same bundle must not take its end for an asset.
    const auto presentFirst = AssetBundleManager::DownloadOnlyAsync(icon);
    const auto loadedSecond = AssetBundleManager::LoadAssetAsync(icon, "", Asset::StaticType());
    const auto loadedFirst = AssetBundleManager::LoadAssetAsync(other, "", Asset::StaticType());
    const auto presentSecond = AssetBundleManager::DownloadOnlyAsync(other);
    ASSERT_TRUE(Finishes(presentFirst) && Finishes(loadedSecond) && Finishes(loadedFirst) && Finishes(presentSecond));
    EXPECT_TRUE(loadedSecond->GetAsset<Sprite>() && loadedFirst->GetAsset<Sprite>());
}

TEST_F(ResourceManagerTest, AtMostTwoHundredLoadsHoldASlotAndADownloadOnlyLoadOpensNothing) {
    const auto host = Node::Create("Loaders")->AddComponent<AppAnimEventNotifier>();
    const auto loaderOf = [&](const std::string& name, bool isDownloadOnly) {
        const auto loader = MakeRef<AssetBundleWWW>(AssetBundleManager::BaseDownloadingURL(), false,
                                                    AssetBundleNameUtility::Encode(name));
        loader->SetIsDownloadOnly(isDownloadOnly);
        // The routine runs up to its first wait as it starts, so a loader takes its slot here,
        // before any frame has run.
        host->StartRoutine(loader->Update());
        return loader;
    };
    std::vector<Ref<AssetBundleWWW>> loaders;
    // The bound is inclusive, which starts one loader more than there are slots.
    for (int i = 0; i <= ProjDepend::ASSETBUNDLE_MAX_LOADING_COUNT; ++i) {
        loaders.push_back(loaderOf(icon, false));
    }
    EXPECT_EQ(AssetBundleWWW::currentLoadCount(), ProjDepend::ASSETBUNDLE_MAX_LOADING_COUNT) << "the last one waits";
    EXPECT_FALSE(loaders.back()->isDone());
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(loaders, &AssetBundleWWW::isDone); }, 600));
    EXPECT_TRUE(std::ranges::all_of(loaders, [](const auto& loader) { return loader->assetBundle() != nullptr; }));
    // Each loader gives its slot back when it ends, and only so could the last one get in.
    EXPECT_EQ(AssetBundleWWW::currentLoadCount(), 0);

    const auto present = loaderOf(other, true);
    ASSERT_TRUE(RunUntil([&] { return present->isDone(); }, 60));
    EXPECT_FALSE(present->assetBundle()) << "present, not opened";
    EXPECT_FALSE(present->isError());
    EXPECT_EQ(AssetBundleWWW::currentLoadCount(), 0);
}

TEST_F(ResourceManagerTest, AFileThatDeciphersToNoBundleEndsTheLoadWithoutOneAndIsNamedInTheLog) {
    const std::string name = AssetBundleNameUtility::Encode(icon);
    // Makes sure that the manifest marks this bundle as encrypted; otherwise the load would not
    // decipher the file and the test would miss its case.
    ASSERT_TRUE(AssetBundleManager::GetBundleVersionParam(CorvelAssetBundlesUtilityExt::ToBundleHashName(name), false)
                    ->isEncrypt);
    const InstalledBundle file(icon);
    file.Remove();
    // The content is enciphered properly, so deciphering succeeds, but what comes out is no
    // bundle. It has the smallest length that the crypter accepts.
    ASSERT_TRUE(AssetBundleCrypter().EncryptAsset(Bytes(AssetBundleCrypter::MIN_BUNDLE_SIZE, 'x'), file.Path()));
    const CapturedLog log;
    const auto loader = MakeRef<AssetBundleWWW>(AssetBundleManager::BaseDownloadingURL(), false, name);
    Node::Create("Loader")->AddComponent<AppAnimEventNotifier>()->StartRoutine(loader->Update());
    ASSERT_TRUE(RunUntil([&] { return loader->isDone(); }, 60));
    EXPECT_FALSE(loader->assetBundle());
    // Such a load ends without an error, so a caller has to look at the bundle itself. The log is
    // what names the file.
    EXPECT_FALSE(loader->isError());
    EXPECT_EQ(AssetBundleWWW::currentLoadCount(), 0);
    EXPECT_TRUE(log.Has(Format("Cannot open {0} ({1}): it is damaged", name, file.Path()))) << log.Text();
    file.Restore();
}

TEST_F(ResourceManagerTest, AFetchedBundleIsCutOffOnceItPassesTheSizeInTheManifest) {
    const std::string mebibyte(size_t{1} << 20, 'x');
    const TlsServer server([&](const TlsServer::Request&) {
        // 300 times 1 MiB is sent without a length announced, so the size cannot be refused up
        // front and has to be counted as the bytes arrive.
        return TlsServer::Reply{.body = mebibyte, .repeat = 300, .isLengthAnnounced = false};
    });
    server.Trust();
    const std::string name = AssetBundleNameUtility::Encode(icon);
    const std::string hashed = CorvelAssetBundlesUtilityExt::ToBundleHashName(name);
    // The limit is the size that the manifest lists for the hashed name.
    const int64_t listed = AssetBundleManager::GetBundleVersionParam(hashed, false)->size;
    const PeakMemory memory;

    const auto loader = MakeRef<AssetBundleWWW>(server.Origin() + "/", true, name);
    Node::Create("Loader")->AddComponent<AppAnimEventNotifier>()->StartRoutine(loader->Update());
    // The download runs on the network's thread, in real time.
    ASSERT_TRUE(RunUntilInTime([&] { return loader->isDone(); }));
    EXPECT_EQ(loader->error(),
              fmt::format("KestroWebRequest error : {}/{} sent a body longer than the limit of {} bytes",
                          server.Origin(), hashed, listed));
    // Far less than the 300 MiB offered, so the body was not gathered first and measured
    // afterwards.
    EXPECT_LT(memory.GrowthBytes(), int64_t{48} << 20);
}

TEST_F(ResourceManagerTest, EveryWaiterOnAFailedBundleEndsAndARetryLoadsIt) {
    const InstalledBundle file(icon);
    file.Remove();
    const auto asset = AssetBundleManager::LoadAssetAsync(icon, "", Asset::StaticType());
    // The name of the scene does not matter, since the bundle fails before a scene is looked for
    // in it.
    const auto scene = AssetBundleManager::LoadLevelAsync(icon, "Anything", true, true);
    ASSERT_TRUE(Finishes(asset) && Finishes(scene));
    EXPECT_TRUE(asset->IsError() && scene->IsError());

    file.Restore();
    // Retry gives back the request to watch from here on, and that one ends without an error.
    const auto again = AssetBundleManager::Retry(asset);
    ASSERT_TRUE(Finishes(again));
    EXPECT_FALSE(again->IsError());
}

TEST_F(ResourceManagerTest, ABuiltInPictureIsDoneAtOnceAndCountedReferencesKeepIt) {
    const std::string name = "texture/background/BG_Menu_Com_02_13";
    const auto handler = Front::LoadHandler(name, {Option::ReferenceCounting});
    // No frame has run since the call, so a built-in picture needs no wait.
    ASSERT_TRUE(handler->IsDone());
    // The picture comes as a texture and as a sprite. The sprite is found at place 1, behind the
    // texture.
    EXPECT_TRUE(handler->GetAssets<Texture>().at(0) && handler->GetAssets<Sprite>().at(1));
    // With counted references this second call adds a hold, though it does not name the option
    // again. Of two holds the first unload leaves one, and the second lets the asset go.
    Front::LoadHandler(name);
    Front::UnloadHandler(handler);
    EXPECT_TRUE(handler->asset());
    Front::UnloadHandler(handler);
    EXPECT_FALSE(handler->asset());
}

TEST_F(ResourceManagerTest, TheLaterOfTwoManifestRecordsWinsAndABadManifestIsNoError) {
    // The order of the texts matters. The first leaves "a" with size 2, passing over the null
    // entry; the broken one then has to leave that record as it is, so 2 is expected both times.
    for (const char* text : {R"({"list": [{"name": "a", "size": 1}, null, {"name": "a", "size": 2}]})", "{broken"}) {
        // Taken back on each pass, so that being ready comes from the manifest just given and not
        // from the one before.
        AssetBundleManager::SetIsReady(false);
        Front::SetAssetbundleServer("https://assets.invalid/", MakeRef<TextAsset>(text));
        EXPECT_TRUE(Front::CanStartLoad());
        EXPECT_EQ(AssetBundleManager::GetBundleSize("a", false), 2);
    }
}

TEST_F(ResourceManagerTest, MeasuringCountsMissingAndOutdatedFiles) {
    const InstalledBundle missing(icon), outdated(other);
    missing.Remove();
    outdated.Damage();
    const auto check = MakeRef<CorvelResource::DLSizeHandle>(std::vector<std::string>());
    // The third bundle is intact and adds nothing to the sum.
    Front::Inst()->StartRoutine(check->Check({icon, other, IconBundle(10001)}));
    // Each name is measured by a worker, in real time.
    ASSERT_TRUE(RunUntilInTime([&] { return check->IsDone(); }));
    EXPECT_EQ(check->GetResultCode(), missing.Size() + outdated.Size());
    // The missing bundle counts for the size but has no file to delete, so only the outdated one
    // is listed.
    EXPECT_EQ(check->GetListToDelete(), std::vector{outdated.Path()});
}

// The game fetches nothing: the check that its callers start measures none of the names they give, and answers at once.
TEST_F(ResourceManagerTest, TheCallersCheckMeasuresNoneOfItsNames) {
    // The same broken state as in the measuring test, where the sum is that of both sizes. The
    // zero below therefore comes from measuring nothing.
    const InstalledBundle missing(icon), outdated(other);
    missing.Remove();
    outdated.Damage();
    const auto check = Front::CheckDLSize({icon, other});
    RunFrames();
    ASSERT_TRUE(check->IsDone());
    EXPECT_EQ(check->GetResultCode(), 0);
    EXPECT_EQ(check->GetListToDelete(), std::vector<std::string>());
}

TEST_F(ResourceManagerTest, DependenciesAreListedOnceInTheirPreferredVariant) {
    const auto table = MakeRef<AssetBundleManifest>();
    table->dependencies["a.cuast"] = {"font.cuast", "b.cuast"};
    table->bundlesWithVariant = {"font.sd", "font.hd"};
    AssetBundleManager::SetAssetBundleManifest(table);
    AssetBundleManager::SetActiveVariants({"hd"});
    // The dependency "font.cuast" becomes "font.hd" because "hd" is the active variant. "b.cuast"
    // is both a dependency of the first bundle and asked for itself, and is listed once.
    EXPECT_EQ(AssetBundleManager::RemakeListWithDependencies({"a.cuast", "b.cuast"}),
              (std::vector<std::string>{"a.cuast", "font.hd", "b.cuast"}));
}

} // namespace
