/*
 * Checks what the game keeps on disk for its bundles: cache entries, the removal of cached and
 * outdated places, the version file with its backup, and downloads written chunk by chunk. The
 * entries' routines hand their work to the job queue, which the fixture creates before a test and
 * releases after it, and Finish steps such a routine until it is done. Files are planted and read
 * back directly, so the tests compare the state of the disk and not only what the methods return.
 */
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/AssetBundleVersionCache.h"
#include "assets/bundles/AssetbundleCache.h"
#include "assets/bundles/FileDownloadHandler.h"
#include "engine/core/JobQueue.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleFormat.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"
#include "platform/device/SettingsStore.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/SparseFile.h"
#include "support/TestDevice.h"

using AssetBundles::Utility;

namespace {

class BundleCache : public testing::Test {
protected:
    BundleCache() { JobQueue::Create(); }
    ~BundleCache() override { JobQueue::Release(); }

    // Returns the path that it was given, so a file can be planted and named in one expression.
    static std::string Put(const std::string& path) {
        EXPECT_TRUE(Files::WriteText(path, "contents"));
        return path;
    }

    // Steps the routine by itself, without any component to run it. The wait is in real time,
    // because the work is done on workers and not by frames.
    static void Finish(Routine routine) {
        ASSERT_TRUE(RunUntilInTime([&] {
            routine.Step();
            return routine.IsDone();
        }));
    }
};

TEST_F(BundleCache, AnEntryIsWrittenReadAndRemovedOnWorkers) {
    AssetbundleCache entry(CorvelAssetBundlesUtilityExt::ToBundleHashName("ui/a.cuast"));
    // A bundle with nothing in it is still a well-formed one, which the check for encryption below
    // relies on.
    const Bytes bundle = BundleFormat::Write({});
    Routine saving = entry.SaveAssetbundle({1, 2, 3});
    // One step begins the save. The routine is then left alone, so the first write may still be
    // under way when the second is asked for.
    saving.Step();
    Finish(entry.SaveAssetbundle(bundle));
    // The entry was made from a hashed name in small letters, while IsExist takes the plain name
    // and finds the same entry in capitals.
    EXPECT_TRUE(AssetbundleCache::IsExist("UI/A.cuast"));
    Finish(entry.LoadAssetbundle(false));
    EXPECT_EQ(entry.bytes(), bundle) << "the second write waits for the first, though nobody steps that routine again";

    Finish(entry.GetIsEncrypted(false));
    EXPECT_FALSE(entry.isEncrypted());
    // The text written here does not read as a bundle, and so the entry counts as encrypted.
    Put(entry.GetFilePath());
    Finish(entry.GetIsEncrypted(false));
    EXPECT_TRUE(entry.isEncrypted());

    AssetbundleCache whole("");
    Finish(whole.CleanCacheAsync());
    EXPECT_FALSE(Files::FolderExists(Utility::SavePath()));
    // Loading an entry whose file is gone ends normally and leaves no bytes, rather than those of
    // the earlier load.
    Finish(entry.LoadAssetbundle(false));
    EXPECT_FALSE(entry.bytes());
}

// In lockstep the entry's job runs at once in a worker's place: the reads that it makes are not the frame's own.
TEST_F(BundleCache, AnEntryReadInLockstepIsNotTalliedAsTheCallersRead) {
    ASSERT_TRUE(AssetBundle::IsLockstep());
    AssetbundleCache entry(CorvelAssetBundlesUtilityExt::ToBundleHashName("ui/b.cuast"));
    const Bytes bundle = BundleFormat::Write({});
    Finish(entry.SaveAssetbundle(bundle));
    // The tally covers the load alone; the save before it is left out. Its count is taken before
    // the tally stops.
    Files::StartTally();
    Finish(entry.LoadAssetbundle(false));
    const int tallied = Files::Tally().files;
    Files::StopTally();
    EXPECT_EQ(entry.bytes(), bundle);
    EXPECT_EQ(tallied, 0);
}

TEST_F(BundleCache, CleaningStaysInsideTheCache) {
    // This file lies in the data folder, outside the cache, and has to outlive every cleaning
    // below.
    const std::string save = Put(Device::DataFolder() + "/s.d");
    const std::string file = Put(Utility::GetFilePath("folder/file"));
    Device::Settings().SetInt("AssetbundleVersion_folder/file", 1);
    const CapturedLog log;
    // One name climbs out of the cache, one is an absolute path and one is a folder instead of a
    // file.
    for (const std::string& name : {std::string("../s.d"), save, std::string("folder")})
        EXPECT_FALSE(AssetbundleCache::CleanCache(name)) << name;
    EXPECT_FALSE(AssetbundleCache::CleanCacheByDirectoryName(".."));
    // One step up from "folder" is the cache itself and the next is its parent, so this removal
    // would reach beyond the cache. The routine still ends, and the refusal shows only in the log.
    AssetbundleCache outside("folder/../..");
    Finish(outside.CleanCacheAsync());
    EXPECT_TRUE(log.Has("AssetbundleCache.CleanCache Exception"));
    EXPECT_TRUE(Files::Exists(file));

    EXPECT_TRUE(AssetbundleCache::CleanCache(""));
    EXPECT_FALSE(Files::Exists(file));
    // The version noted in the settings goes with its file; if it stayed, it would speak of a file
    // that is no longer there.
    EXPECT_FALSE(Device::Settings().Has("AssetbundleVersion_folder/file"));
    // This cleaning removes files and keeps their folders, unlike CleanCacheAsync in the first
    // test, after which the save folder itself is gone.
    EXPECT_TRUE(Files::FolderExists(Utility::GetFilePath("folder")));
    EXPECT_TRUE(Files::Exists(save));
}

TEST_F(BundleCache, OnlyTheOldPlacesAreRemoved) {
    // The old places are two folders of the same name under different roots, and one single file.
    const std::string old[] = {Put(Device::CacheFolder() + "/a.b/x/y"), Put(Device::DataFolder() + "/a.b/x"),
                               Put(Device::DataFolder() + "/vc.b2")};
    const std::string current[] = {Put(Utility::GetFilePath("x")), Put(Utility::VersionCachePath())};
    Finish(Utility::RemoveOldCacheAsync());
    for (const std::string& path : old)
        EXPECT_FALSE(Files::Exists(path)) << path;
    for (const std::string& path : current)
        EXPECT_TRUE(Files::Exists(path)) << path;
}

TEST_F(BundleCache, APlaceThatCannotBeRemovedStopsTheRemovalThere) {
    // Under a file, the first place can be neither a folder nor removed.
    ASSERT_TRUE(Files::RemoveFolder(Device::CacheFolder()));
    // Takes the path of the folder just removed, so nothing can exist beneath it.
    Put(Device::CacheFolder());
    const std::string later[] = {Put(Device::DataFolder() + "/a.b/x"), Put(Device::DataFolder() + "/vc.b"),
                                 Put(Device::DataFolder() + "/vc.b2")};
    // The routine has to end although it fails at its first place. The later places stay as they
    // are, which shows that the order of removal matters.
    Finish(Utility::RemoveOldCacheAsync());
    for (const std::string& path : later)
        EXPECT_TRUE(Files::Exists(path)) << path;
}

TEST(BundlePlaces, EveryMachineAsksForThePhonesBundles) {
    EXPECT_EQ(Utility::GetPlatformName(), "Android");
    // The backslash becomes a slash, so names written in either way lead to the same file.
    EXPECT_EQ(Utility::GetStreamingPath("ui\\a.cuast"), Device::BuiltInFolder() + "/Android/ui/a.cuast");
    EXPECT_EQ(Utility::GetPlatformForAssetBundles(AssetBundles::RuntimePlatform::Other), std::nullopt);
}

TEST(VersionCache, ItsFileSurvivesDamageThroughTheBackup) {
    using Record = AssetBundleVersionCache::Record;
    AssetBundleVersionCache cache;
    // Nothing has been written yet and nothing is held, so there is neither a file to load nor a
    // change to save.
    EXPECT_FALSE(cache.LoadVersionCacheFile());
    EXPECT_FALSE(cache.SaveVersionCacheFile(false));
    // Both records have the same name and the later one has to win. Its 0xFFFFFFFF is the largest
    // unsigned 32-bit value, which would come back changed if it were narrowed on the way.
    cache.SetVersionCacheFile(
        {{MakeRef<Record>(Record{"a", "early"}), MakeRef<Record>(Record{"a", "late", 0xFFFFFFFF, 5, true})}});
    cache.SetVersion("b", "1", 2, 3, true, false);
    // Setting the whole list counts as no change; only the record set by itself does. Saving
    // brings the count back to zero.
    EXPECT_EQ(cache.dirtyCount(), 1u);
    ASSERT_TRUE(cache.SaveVersionCacheFile(true));
    EXPECT_EQ(cache.dirtyCount(), 0u);
    // Keeps "a" and drops "b". The save that follows leaves the earlier file, which still has "b",
    // as the backup.
    cache.RemoveDataNotIncludedList({{MakeRef<Record>(Record{"a"})}});
    ASSERT_TRUE(cache.SaveVersionCacheFile(false));
    // The file without "b" is as long as the backup with it, so the length does not tell which of
    // the two is which.
    EXPECT_EQ(Files::Size(Utility::VersionCachePath()), Files::Size(Utility::VersionCachePathTmp()));

    AssetBundleVersionCache read;
    ASSERT_TRUE(read.LoadVersionCacheFile());
    EXPECT_EQ(ToValue(read.GetVersion("a")), ToValue(Record{"a", "late", 0xFFFFFFFF, 5, true}));
    EXPECT_FALSE(read.GetVersion("b"));

    // With the main file damaged, the load falls back on the backup. That is one save older, and
    // so "b" is there again.
    ASSERT_TRUE(Files::WriteText(Utility::VersionCachePath(), "\xff\xff\xff\x7f cut"));
    ASSERT_TRUE(read.LoadVersionCacheFile());
    EXPECT_TRUE(read.GetVersion("b"));

    // Under another key neither the file nor its backup can be read. The load fails and leaves the
    // records already held untouched.
    TestDevice::Configure(R"({"assets.versionCacheKey": "else"})");
    EXPECT_FALSE(read.LoadVersionCacheFile());
    EXPECT_TRUE(read.GetVersion("b"));
}

TEST(VersionCache, AFileThatClaimsHalfAGigabyteIsRefusedFromItsSizeAndNeverBecomesTheBackup) {
    using Record = AssetBundleVersionCache::Record;
    AssetBundleVersionCache cache;
    cache.SetVersionCacheFile({{MakeRef<Record>(Record{"a", "1"})}});
    // The first save writes the file, and the second makes that one the backup, so both exist
    // before the file is replaced.
    ASSERT_TRUE(cache.SaveVersionCacheFile(true) && cache.SaveVersionCacheFile(true));
    ASSERT_TRUE(PlantSparse(Utility::VersionCachePath()));
    // Taken before the load and the save, to show afterwards that neither of them touched the
    // backup.
    const std::optional<Bytes> backup = Files::Read(Utility::VersionCachePathTmp());

    const PeakMemory memory;
    Files::StartTally();
    AssetBundleVersionCache read;
    const bool isLoaded = read.LoadVersionCacheFile();
    // A save normally turns the present file into the backup. Here that would overwrite the only
    // good copy with the damaged one.
    const bool isSaved = read.SaveVersionCacheFile(true);
    const int64_t bytes = Files::Tally().bytes;
    Files::StopTally();
    EXPECT_TRUE(isLoaded && read.GetVersion("a")) << "from the backup";
    EXPECT_TRUE(isSaved);
    // The limits are 1 MiB read and 64 MiB of growth. Reading the planted file whole would pass
    // both by far.
    EXPECT_LT(bytes, 1 << 20);
    EXPECT_LT(memory.GrowthBytes(), int64_t{64} << 20);
    EXPECT_EQ(Files::Read(Utility::VersionCachePathTmp()), backup);
}

TEST(FileDownloadHandler, WritesChunksAndRefusesThemWithoutAFile) {
    const Bytes bundle = BundleFormat::Write({});
    // The folder "new" does not exist yet, so the handler has to create it along with the file.
    const std::string path = Device::DataFolder() + "/new/file";
    FileDownloadHandler handler(path);
    EXPECT_TRUE(handler.ReceiveData(ByteView(bundle).first(3)));
    // Three bytes are written, but without the announced length there is nothing to measure them
    // against.
    EXPECT_EQ(handler.GetProgress(), 0);
    handler.ReceiveContentLength(std::ssize(bundle));
    EXPECT_TRUE(handler.ReceiveData(ByteView(bundle).subspan(3)));
    // What a look found in the folder before the file was there, or of a file that it replaces, is asked again.
    const uint64_t changesBefore = Files::ChangesBeside(path);
    handler.CompleteContent();
    EXPECT_GT(Files::ChangesBeside(path), changesBefore);
    EXPECT_EQ(handler.GetProgress(), 1);
    EXPECT_TRUE(handler.isAssetBundle());
    EXPECT_EQ(Files::Read(path), bundle);

    const CapturedLog log;
    // The path is a file by now, so no other can be created beneath it and the chunk is refused.
    EXPECT_FALSE(FileDownloadHandler(path + "/under-a-file").ReceiveData(bundle));
    EXPECT_TRUE(log.Has("Create New File Exception"));
}

} // namespace
