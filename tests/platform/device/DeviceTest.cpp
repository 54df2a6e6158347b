/*
 * Exercises the device layer on a real Linux file system: files and their failures, settings, key
 * and identifier, folders, limits, desktop services and the size of the window. Most tests work in
 * the device's data folder, cause a failure by a real or simulated condition, and check both what
 * the caller is told and what is left on disk. Restarting the test device shows what was truly
 * stored, since the services are then read afresh. Several tests change state that the whole
 * process shares, such as limits, environment variables or the disk look, and put it back before
 * they end.
 */
#include "platform/device/Device.h"

#include "platform/core/Strings.h"
#include "platform/device/AccountServices.h"
#include "platform/device/Files.h"
#include "platform/device/KeyStore.h"
#include "platform/device/LinuxServices.h"
#include "platform/device/NotificationService.h"
#include "platform/device/OpenFiles.h"
#include "platform/device/PurchaseService.h"
#include "platform/device/ReadTally.h"
#include "platform/device/SettingsStore.h"
#include "platform/device/Window.h"
#include "platform/scene/World.h"
#include "support/OwnProcess.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/SparseFile.h"
#include "support/TestDevice.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

using testing::ElementsAre;

TEST(Files, AFailedWriteKeepsTheOldContentsAndLeavesNothingBehind) {
    const std::string folder = Device::DataFolder() + "/new/folder";
    ASSERT_TRUE(Files::WriteText(folder + "/file", "old"));
    bool written = true;
    {
        // The disk has room for 10 bytes of the 100, so the write fails part of the way. The inner
        // block ends the shortage before anything is checked. The old text and the single name in
        // the folder then show that the unfinished file did not replace the real one and was
        // cleared away.
        const FullDisk disk(10);
        written = Files::Write(folder + "/file", Bytes(100));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Files::ReadText(folder + "/file"), "old");
    EXPECT_THAT(Files::ListFiles(folder), ElementsAre("file"));
    EXPECT_FALSE(Files::Read(folder));
}

TEST(Files, TwoWritersNeverMixTheirContents) {
    const std::string path = Device::DataFolder() + "/file";
    const Bytes small(10, 1), large(50'000, 2);
    // Both threads write and read the same path. A read may find either writer's contents, but
    // always whole: 10 ones or 50,000 twos, never a missing file or a mixture.
    const auto write = [&](const Bytes& contents) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(Files::Write(path, contents));
            const auto read = Files::Read(path);
            EXPECT_TRUE(read == small || read == large);
        }
    };
    // The thread joins when it goes out of scope, before the contents and the lambda that it
    // refers to, because it is declared after them.
    const std::jthread other(write, large);
    write(small);
}

TEST(Files, ALinkedNameKeepsItsContentsWhenTheOtherIsWritten) {
    const std::string folder = Device::DataFolder();
    ASSERT_TRUE(Files::WriteText(folder + "/main", "first") && Files::WriteText(folder + "/copy", "old"));
    ASSERT_TRUE(Files::Link(folder + "/main", folder + "/copy"));
    EXPECT_EQ(Files::ReadText(folder + "/copy"), "first");
    // Both names lead to the same file until this write. It must put a new file under the name
    // main instead of changing the shared one in place, or the copy would read "second" too.
    ASSERT_TRUE(Files::WriteText(folder + "/main", "second"));
    EXPECT_EQ(Files::ReadText(folder + "/copy"), "first");

    // Twice over the same file, and from a name that is not there.
    ASSERT_TRUE(Files::Link(folder + "/main", folder + "/copy") && Files::Link(folder + "/main", folder + "/copy"));
    EXPECT_FALSE(Files::Link(folder + "/none", folder + "/copy"));
    EXPECT_FALSE(Files::Link(folder + "/main", folder + "/other/copy"));
    ASSERT_TRUE(Files::WriteText(folder + "/copy", "third"));
    EXPECT_EQ(Files::ReadText(folder + "/main"), "second");
    EXPECT_THAT(Files::ListFiles(folder), testing::IsSupersetOf({"copy", "main"}));
    // Renaming one name of a file over another name of the same file does nothing on POSIX and
    // leaves both. The second Link above meets that case, so its temporary name has to be removed
    // separately.
    for (const std::string& name : Files::ListFiles(folder))
        EXPECT_FALSE(name.ends_with(".link")) << name;
}

/// What a frame asks again is answered without a look at the disk, until the game changes a file beside it.
TEST(Files, AFileAskedForAgainIsLookedAtOnlyAfterAChangeBesideIt) {
    const std::string folder = Device::DataFolder() + "/cache";
    const std::string path = folder + "/file", beside = folder + "/beside", elsewhere = Device::DataFolder() + "/other";
    ASSERT_TRUE(Files::CreateFolder(folder));
    // Makes the change, then asks twice and counts the looks at the disk. One look for two
    // questions means that the second was answered from memory, and none means that the earlier
    // answer was still held.
    const auto looksOf = [&](const auto& change, bool isThere) {
        change();
        Files::StartTally();
        EXPECT_EQ(Files::ExistsAsLastSeen(path), isThere);
        EXPECT_EQ(Files::ExistsAsLastSeen(path), isThere);
        const int looks = Files::LookTally().files;
        Files::StopTally();
        return looks;
    };
    // The cases run in order on one folder, and each starts from what the last left behind.
    // Removing the neighbour costs a new look though it never existed, since a change in the
    // folder is enough to drop what is remembered of it.
    const struct {
        const char* change;
        std::function<void()> make;
        bool isThere;
        int looks;
    } cases[] = {
        {"first asked", [] {}, false, 1},
        {"asked again", [] {}, false, 0},
        {"written", [&] { ASSERT_TRUE(Files::WriteText(path, "a")); }, true, 1},
        {"a file elsewhere written", [&] { ASSERT_TRUE(Files::WriteText(elsewhere, "b")); }, true, 0},
        {"a file beside it removed", [&] { Files::Remove(beside); }, true, 1},
        {"removed by another program before the next run",
         [&] {
             // Pending writes must finish first, or one could put the file back after it is
             // removed here. The removal goes round Files, so only the reset makes the next
             // question look again.
             Files::WaitForWrites();
             std::filesystem::remove(path);
             World::Reset();
         },
         false, 1},
        {"removed", [&] { Files::Remove(path); }, false, 1},
        {"written again and its folder removed",
         [&] {
             ASSERT_TRUE(Files::WriteText(path, "c"));
             // Asking here stores a positive answer, which removing the folder must then drop.
             EXPECT_TRUE(Files::ExistsAsLastSeen(path));
             Files::RemoveFolder(folder);
         },
         false, 1},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.change);
        EXPECT_EQ(looksOf(one.make, one.isThere), one.looks);
    }
    // A folder that a write made is not looked at again by the next write into it.
    ASSERT_TRUE(Files::WriteText(path, "d"));
    // The write before this made the folder again, so the tally covers only the second write,
    // which should need no look.
    Files::StartTally();
    ASSERT_TRUE(Files::WriteText(path, "e"));
    EXPECT_EQ(Files::LookTally().files, 0);
    Files::StopTally();
}

/// A file that is not there is told from one that is there and cannot be read, each by its real cause.
TEST(Files, AFailedReadNamesItsRealCause) {
    const std::string folder = Device::DataFolder();
    ASSERT_TRUE(Files::WriteText(folder + "/file", "kept") && Files::WriteText(folder + "/refused", "kept"));
    Files::WaitForWrites();
    ASSERT_TRUE(Files::CreateFolder(folder + "/folder"));
    // Opening a pipe to read it waits until someone writes, so a reader that did not check the
    // kind of file first could hang here.
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder + "/none", folder + "/dangling");
    std::filesystem::create_symlink(folder + "/loop", folder + "/loop");
    std::filesystem::permissions(folder + "/refused", std::filesystem::perms::none);
    struct Case {
        std::string name;
        Files::ReadFault fault;
        std::string_view cause;
    };
    const std::vector<Case> cases = {
        {"none", Files::ReadFault::Missing, "it is missing"},
        {"dangling", Files::ReadFault::Missing, "it is missing"},
        {"file/below", Files::ReadFault::Missing, "it is missing: a file stands where a folder"},
        {"refused", Files::ReadFault::Unreadable, "permission to read it is refused"},
        {"folder", Files::ReadFault::Unreadable, "it is a folder, not a file"},
        {"pipe", Files::ReadFault::Unreadable, "it is not a regular file"},
        {"loop", Files::ReadFault::Unreadable, "it is a link that leads round in a loop"},
    };
    // Permission bits do not stop the superuser, so the refused file counts as a case only while
    // this object makes them hold.
    const PermissionsHold asAPlayer;
    for (const Case& each : cases) {
        // The cause is compared by its beginning, as the message may go on with details. A path
        // below a plain file counts as missing, since nothing can exist there.
        const Files::ReadResult<std::string> text = Files::ReadTextWithin(folder + "/" + each.name, 100);
        ASSERT_FALSE(text) << each.name;
        EXPECT_EQ(text.Fault(), each.fault) << each.name;
        EXPECT_EQ(text.IsMissing(), each.fault == Files::ReadFault::Missing) << each.name;
        EXPECT_TRUE(text.Error().starts_with(each.cause)) << each.name << ": " << text.Error();
    }
    // The file holds the four bytes of "kept", one more than allowed.
    const Files::ReadResult<Bytes> large = Files::ReadWithin(folder + "/file", 3);
    EXPECT_EQ(large.Fault(), Files::ReadFault::TooLarge);

    // Out of descriptors (a limit of none refuses each new one): the file is there all the same.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit none = before;
    // Only the soft limit is lowered, so it can be raised again without privileges. Nothing is
    // asserted until it is back, because a failed ASSERT would return at once and leave the rest
    // of the process unable to open files.
    none.rlim_cur = 0;
    const int lowered = setrlimit(RLIMIT_NOFILE, &none);
    const Files::ReadResult<Bytes> crowded = Files::ReadWithin(folder + "/file", 100);
    setrlimit(RLIMIT_NOFILE, &before);
    ASSERT_EQ(lowered, 0);
    ASSERT_FALSE(crowded);
    EXPECT_EQ(crowded.Fault(), Files::ReadFault::Unreadable);
    EXPECT_EQ(crowded.Error(), "the game has too many files open");
    EXPECT_EQ(Files::ReadTextWithin(folder + "/file", 100).Error(), "");
}

// A full disk is told as the disk shows it: a disk with bytes free and no entry left for another file names the
// files, and one with neither, or that counts no entries, is full.
TEST(Files, AFullDiskWithRoomLeftIsToldAsOneThatCanHoldNoMoreFiles) {
    // A save's folder that is not there yet: the disk is the one that its nearest folder is on.
    ASSERT_TRUE(Files::FolderExists(Device::DataFolder()));
    const std::string folder = Device::DataFolder() + "/not/made/yet";
    std::vector<std::string> looked;
    Files::DiskRoom room;
    Files::SetDiskLook([&](const std::string& at) -> std::optional<Files::DiskRoom> {
        looked.push_back(at);
        return Files::FolderExists(at) ? std::optional(room) : std::nullopt;
    });
    struct Case {
        Files::DiskRoom room;
        bool isOutOfInodes;
    };
    constexpr uint64_t ROOM = 8 << 20;
    // Only the first case is out of file entries: bytes are free, the disk counts its entries, and
    // none is left. With no bytes free the disk is simply full, and a total of 0 means that the
    // file system keeps no fixed number.
    const Case cases[] = {
        {{.bytesFree = ROOM, .files = 1000, .filesFree = 0}, true},
        {{.bytesFree = 0, .files = 1000, .filesFree = 0}, false},
        {{.bytesFree = ROOM, .files = 1000, .filesFree = 10}, false},
        // Made as the file system needs them.
        {{.bytesFree = ROOM, .files = 0, .filesFree = 0}, false},
    };
    for (const Case& each : cases) {
        room = each.room;
        const Cause cause = Files::WriteRefusal(ENOSPC, folder);
        EXPECT_EQ(cause.IsOutOfInodes(), each.isOutOfInodes) << each.room.bytesFree << " " << each.room.filesFree;
        EXPECT_EQ(cause.ForPlayer() == "ディスクの空き容量がありません", !each.isOutOfInodes) << cause.ForPlayer();
    }
    EXPECT_EQ(looked.front(), folder);
    EXPECT_EQ(looked.back(), Device::DataFolder());
    looked.clear();
    // Another error has nothing to do with space, so it must not cost a look at the disk.
    EXPECT_FALSE(Files::WriteRefusal(EACCES, folder).IsOutOfInodes());
    EXPECT_TRUE(looked.empty()) << "only a full disk is looked at";
    Files::SetDiskLook(nullptr);
    EXPECT_TRUE(Files::LookAtDisk(Device::DataFolder()));
}

// A save refused on a real disk that is full, of bytes or of the entries that name files, reads as that disk shows
// it: each on a small disk of the test's own, in a mount namespace of the test's own.
TEST(Files, ASaveOnADiskOutOfFilesWithRoomLeftIsToldSoAndOneOutOfRoomAsFull) {
    constexpr const char* OWN = "TSUDOI_SMALL_DISKS";
    // The test starts its own program again with this variable set. The branch is the child's
    // part, and the lines after it are the parent's. A separate process is needed because a change
    // of mount namespace cannot simply be undone for the tests that follow.
    if (std::getenv(OWN)) {
        ASSERT_EQ(unshare(CLONE_NEWNS), 0) << "this test needs a mount namespace of its own: " << std::strerror(errno);
        // A new namespace can still share mount events with the one it was copied from. Making
        // every mount private keeps the small disks out of the rest of the system.
        ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << std::strerror(errno);
        struct Case {
            const char* options;
            /// Filled with bytes, else with empty files.
            bool isFilledWithBytes;
            std::string_view shown;
        };
        // The first disk has 8 MiB but only 16 entries, so empty files use up the entries while
        // the bytes stay free. The second has 1000 entries but 64 KiB, which one file fills.
        for (const Case each : {Case{"size=8m,nr_inodes=16", false,
                                     "ディスクに空き容量はありますが、作れるファイルの数の上限に達しました"},
                                Case{"size=64k,nr_inodes=1000", true, "ディスクの空き容量がありません"}}) {
            const TemporaryFolder disk;
            const std::string folder = disk.Path().string();
            ASSERT_EQ(mount("tsudoi", folder.c_str(), "tmpfs", 0, each.options), 0) << std::strerror(errno);
            const std::vector<char> piece(4096, 'x');
            // For the disk short of entries, the loop ends when no further file can be created.
            // For the one short of bytes, it stops after its first file.
            for (int i = 0; std::FILE* file = std::fopen(fmt::format("{}/filler{}", folder, i).c_str(), "w"); ++i) {
                // Output is buffered, so a full disk may show only at the flush. Flushing after
                // each 4096 bytes makes the loop end at the piece that no longer fits.
                while (each.isFilledWithBytes && std::fwrite(piece.data(), 1, piece.size(), file) == piece.size() &&
                       std::fflush(file) == 0)
                    ;
                std::fclose(file);
                if (each.isFilledWithBytes)
                    break;
            }
            const Status stored = Files::Store(folder + "/o.d", Bytes(16 << 10, 1));
            EXPECT_FALSE(stored) << each.options;
            EXPECT_EQ(stored.Why().ForPlayer(), each.shown) << each.options << ": " << stored.Error();
            // A file still open on the disk would make the unmount fail as busy.
            Files::WaitForWrites();
            EXPECT_EQ(umount(folder.c_str()), 0) << std::strerror(errno);
        }
        return;
    }
    const OwnProcessRun run = RunInOwnProcess(fmt::format("{}=1", OWN), std::nullopt, 2 * REAL_TIME_WAIT);
    EXPECT_TRUE(run.ended) << "the program never ended";
    EXPECT_TRUE(run.passed) << run.printed;
}

TEST(Device, ARefusedSaveOfTheOptionsIsLoggedOnceWithItsCauseAndTriedAgain) {
    const std::string path = Device::DataFolder() + "/options/settings.json";
    // A plain file takes the name that the settings need for their folder, so each save fails for
    // the same lasting cause.
    ASSERT_TRUE(Files::WriteText(Device::DataFolder() + "/options", "a file"));
    const CapturedLog warnings;
    SettingsStore options(path);
    options.SetInt("volume", 3);
    EXPECT_FALSE(options.Save());
    options.SetInt("volume", 4);
    EXPECT_FALSE(options.Save());
    const std::string refusal = path + " was not saved: a file stands where the folder should be";
    const std::string& logged = warnings.Text();
    EXPECT_NE(logged.find(refusal), std::string::npos) << logged;
    // Searching on from just after the first match shows that the second refused save added no
    // line of its own.
    EXPECT_EQ(logged.find(refusal, logged.find(refusal) + 1), std::string::npos) << "logged once: " << logged;
    ASSERT_TRUE(Files::Remove(Device::DataFolder() + "/options"));
    EXPECT_TRUE(options.Save());
    // A new store on the same path reads from the disk, so the 4 shows that the value set during
    // the failure was kept and then written.
    EXPECT_EQ(SettingsStore(path).GetInt("volume"), 4);
}

TEST(Files, ConfineKeepsOutsideNamesInTheFolder) {
    // Two dots inside a name are harmless, and only a whole ".." step climbs. a/../../x starts
    // inside the folder but ends one level above it.
    EXPECT_EQ(Files::Confine("/data", "a/b..c"), "/data/a/b..c");
    EXPECT_EQ(Files::Confine("/data/", "a"), "/data/a");
    for (const char* name : {"", ".", "./", "..", "../x", "a/../../x", "/etc/passwd", "a\\b"})
        EXPECT_FALSE(Files::Confine("/data", name)) << name;
    // The length is given because a plain literal would end at the zero byte and pass as "a".
    EXPECT_FALSE(Files::Confine("/data", std::string_view("a\0b", 3)));
}

TEST(Device, SettingsKeyAndIdSurviveARestart) {
    const std::string id = Device::UniqueId();
    Device::Settings().SetString("text", "集い");
    Device::Settings().SetInt("count", -3);
    Device::Settings().SetFloat("volume", 1);
    // No key has been saved yet, and this reads as an empty key, not as a failed load.
    EXPECT_EQ(Device::Keys().Load(), Bytes());
    ASSERT_TRUE(Device::Keys().Save(Bytes{1, 2, 3}));

    TestDevice::Restart();

    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(Device::Settings().GetString("text"), "集い");
    EXPECT_EQ(Device::Settings().GetInt("count"), -3);
    EXPECT_EQ(Device::Settings().GetFloat("volume"), 1);
    // The value is a text, so reading it as a number gives the fallback.
    EXPECT_EQ(Device::Settings().GetInt("text", 9), 9);
    EXPECT_EQ(Device::Keys().Load(), (Bytes{1, 2, 3}));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(Device::DataFolder() + "/key").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(Device, ItsOwnFilesThatClaimHalfAGigabyteAreRefusedFromTheirSize) {
    ASSERT_TRUE(Device::Keys().Save(Bytes(32, 7)));
    ASSERT_TRUE(Device::Settings().Save());
    const std::string folder = Device::DataFolder();
    const std::string config = Device::Setup().configFile;
    // Each file gets a huge size without the bytes to match, so the disk stays nearly empty while
    // a reader that trusted the size would allocate it all.
    for (const std::string& file : {folder + "/settings.json", folder + "/device-id", folder + "/key", config}) {
        ASSERT_TRUE(PlantSparse(file)) << file;
    }
    const CapturedLog warnings;
    const PeakMemory memory;
    Files::StartTally();
    TestDevice::Restart();
    const std::string id = Device::UniqueId();
    const std::optional<Bytes> key = Device::Keys().Load();
    const int64_t read = Files::Tally().bytes;
    Files::StopTally();

    // All four files together may cost less than 1 MiB of reading, and memory may grow by less
    // than 64 MiB, far below the size of even one of them.
    EXPECT_LT(read, 1 << 20);
    EXPECT_LT(memory.GrowthBytes(), int64_t{64} << 20);
    for (const std::string& ignored : {folder + "/settings.json", config}) {
        EXPECT_TRUE(warnings.Has(fmt::format("{} is ignored: it holds {} bytes", ignored, SPARSE_FILE_BYTES)))
            << warnings.Text();
    }
    EXPECT_EQ(id.size(), 32u) << "drawn anew";
    // The new identifier has replaced the oversized file, so the next start finds the same one.
    EXPECT_EQ(Files::ReadText(folder + "/device-id"), id);
    ASSERT_TRUE(key);
    // The read stops one byte past the longest key. That is enough to tell that the file is too
    // long, without reading the rest.
    EXPECT_EQ(key->size(), KeyStore::MaxKeyBytes + 1) << "of no length that a key has";
}

TEST(Device, ItsInstallAtTheGamesStartRaisesTheLimitOfOpenFilesToTheMostThatTheSystemAllows) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit usual = before;
    // The soft limit starts at 1024, or at half the hard limit if that is less, so that there is
    // something to raise.
    usual.rlim_cur = std::min<rlim_t>(1024, before.rlim_max / 2);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
    ASSERT_EQ(OpenFiles::Limit(), static_cast<int>(usual.rlim_cur));
    TestDevice::Restart();
    rlimit after{};
    getrlimit(RLIMIT_NOFILE, &after);
    EXPECT_EQ(after.rlim_cur, before.rlim_max);
    EXPECT_EQ(after.rlim_max, before.rlim_max) << "the most that the system allows stays as it was";
    setrlimit(RLIMIT_NOFILE, &before);
}

TEST(Device, ConfigOverridesOnlyTheNamesThatItLists) {
    TestDevice::Configure(R"({"a.key": "from the file"})");
    EXPECT_EQ(Device::Config("a.key", "built in"), "from the file");
    EXPECT_EQ(Device::Config("another.key", "built in"), "built in");
}

/// Sets an environment variable, or takes it away for none, until it goes.
class SetVariable {
public:
    SetVariable(const char* name, const char* value) : m_Name(name) {
        // The old value is copied before the variable is set, because setenv may overwrite or free
        // the text that getenv points to.
        if (const char* was = std::getenv(name))
            m_Was = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~SetVariable() { m_Was ? setenv(m_Name, m_Was->c_str(), 1) : unsetenv(m_Name); }

private:
    // The pointer is only borrowed, so the name must outlive this object, as a literal does.
    const char* m_Name;
    // Empty when the variable was not set at all, in which case the destructor removes it again
    // instead of leaving it blank.
    std::optional<std::string> m_Was;
};

TEST(Device, ItsFoldersStayWhereTheyAreWhateverFolderTheGameStartsFrom) {
    // With no data folder named, and a cache folder that is only relative, both must come from the
    // home folder. A relative path would change with the folder that the game starts from.
    const SetVariable data("XDG_DATA_HOME", nullptr);
    const SetVariable cache("XDG_CACHE_HOME", "relative/cache");
    // The home of the user's account is the fallback when HOME is relative or empty.
    const std::string userHome = getpwuid(getuid())->pw_dir;
    const std::pair<const char*, std::string> cases[] = {
        {"/home/elsewhere", "/home/elsewhere"}, {"saves", userHome}, {"./saves", userHome}, {"", userHome}};
    for (const auto& [home, expected] : cases) {
        const SetVariable set("HOME", home);
        const DeviceSetup setup = DeviceSetup::ForThisMachine();
        EXPECT_EQ(setup.dataFolder, expected + "/.local/share/tsudoi") << home;
        EXPECT_EQ(setup.cacheFolder, expected + "/.cache/tsudoi") << home;
    }
}

TEST(Device, OpensOnlyWebAddresses) {
    // Only the last address has both a web scheme and a host at its very start. The scheme is
    // matched in either case, and the address is passed on exactly as given, including the
    // characters that a shell would expand.
    for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:go()", "--help", "https:///x",
                                " https://a.example", "https://a.example/\nrm", "HTTPS://a.example/?q=1&r=$(x)"})
        Device::Services().OpenAddress(address);
    EXPECT_THAT(TestDevice::Get().openedAddresses, ElementsAre("HTTPS://a.example/?q=1&r=$(x)"));
}

TEST(Device, TheDesktopSaysThatItHasNoStoreAccountTrophiesOrNotifications) {
    const std::shared_ptr<DeviceServices> desktop = CreateLinuxServices();
    // No frame runs before the list is checked, so each service has to answer within the call
    // itself. A caller waiting for a reply then gets one even where the feature does not exist.
    std::vector<std::string> heard;
    PurchaseService::Listener listener;
    listener.onInitialized = Unowned([&] { heard.push_back("initialized"); });
    listener.onInitializeFailed = Unowned([&] { heard.push_back("no store"); });
    listener.onPurchaseFailed = Unowned([&](const StoreProduct& product, PurchaseFailure failure) {
        heard.push_back(product.id + (failure == PurchaseFailure::PurchasingUnavailable ? " unavailable" : " other"));
    });
    desktop->Purchases().Initialize({"gem_100"}, listener);
    desktop->Purchases().Purchase("gem_100", "payload");
    EXPECT_TRUE(desktop->Purchases().Products().empty());

    EXPECT_FALSE(desktop->SignIn().IsAvailable());
    desktop->SignIn().SignIn("client", Unowned([&](const DeviceAccount&) { heard.push_back("signed in"); }),
                             Unowned([&](const std::string& reason) { heard.push_back(reason); }));
    desktop->Trophies().ReportProgress("first", 100,
                                       Unowned([&](bool taken) { heard.push_back(taken ? "taken" : "not taken"); }));
    EXPECT_FALSE(desktop->Notifications().Schedule({.id = 1, .title = "t"}));
    desktop->Notifications().RequestRegistrationId(
        "1", Unowned([&](const std::string& id) { heard.push_back("id " + id); }));
    EXPECT_THAT(heard, ElementsAre("no store", "gem_100 unavailable", "Signing in is not available on this device.",
                                   "not taken", "id "));
}

} // namespace

// GoogleTest finds this by the type of its argument, and such a lookup does not reach into an
// unnamed namespace, so the function stands outside the ones around it.
void PrintTo(const Window::Area& area, std::ostream* out) {
    *out << area.width << " x " << area.height << " at (" << area.x << ", " << area.y << ")";
}

namespace {

TEST(Window, OpensAtItsOwnSizeWhereThatFitsAndAtTheLargestOfItsShapeThatDoesElsewhere) {
    using Area = Window::Area;
    struct Case {
        const char* display;
        Area usable;
        Area opened;
    };
    for (const Case& c : {
             // A window that fits is centred: (2560 - 1334) / 2 = 613 and (1440 - 750) / 2 = 345.
             // Otherwise it shrinks in proportion, rounding down: 1280 * 750 / 1334 gives 719
             // high, and under the panel 693 * 1334 / 750 gives 1232 wide. Offsets are added to
             // the area's own corner, so the second screen keeps its x of 1920.
             Case{"a large screen", {0, 0, 2560, 1440}, {613, 345, 1334, 750}},
             Case{"just its size", {0, 0, 1334, 750}, {0, 0, 1334, 750}},
             Case{"a small screen, as wide as it is short", {0, 0, 1280, 720}, {0, 0, 1280, 719}},
             Case{"a panel at the top", {0, 27, 1280, 693}, {24, 27, 1232, 693}},
             Case{"a second screen, on its side", {1920, 0, 1080, 1920}, {1920, 656, 1080, 607}},
         }) {
        EXPECT_EQ(Window::Fit(c.usable, 1334, 750), c.opened) << c.display;
    }
}

} // namespace
