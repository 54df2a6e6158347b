#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "data/save/UnsavedRecords.h"
#include "goals/OfferData.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/FileWriter.h"
#include "platform/device/Files.h"
#include "platform/device/KeyStore.h"
#include "platform/device/ReadTally.h"
#include "story/StoryEnums.h"
#include "support/AnotherGame.h"
#include "support/Hex.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/SparseFile.h"
#include "support/TestDevice.h"
#include "support/WorldTest.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>

namespace {

/// Without a sync, for the tests that write thousands of damaged files.
void Plant(const std::string& path, ByteView contents) {
    std::ofstream(path, std::ios::binary) << Strings::AsText(contents);
}

/// Gives each save one number to tell its records apart.
int& Mark(AccessSaveData& save) {
    return save.ConfirmedVer();
}
int& Mark(LocalSaveData& save) {
    return save.SelectedPartyIndex();
}
int& Mark(OfflineSaveData& save) {
    return save.GetUserData()->Lv();
}

template <class Save>
class EverySave : public testing::Test {
protected:
    static bool Store(int mark) {
        Save save;
        Mark(save) = mark;
        return save.Save();
    }

    /// The mark that a new start finds; -1 when it finds none.
    static int Stored() {
        Save save;
        return save.Load() ? Mark(save) : -1;
    }

    const std::string main = Save().SaveFile();
    const std::string backup = Save().SaveFileBak();
    const CapturedLog warnings;
};

using Saves = testing::Types<AccessSaveData, LocalSaveData, OfflineSaveData>;
TYPED_TEST_SUITE(EverySave, Saves);

TYPED_TEST(EverySave, AnyCutOrFlippedBitLeavesTheLastOrThePreviousRecord) {
    ASSERT_TRUE(this->Store(1) && this->Store(2));
    ASSERT_EQ(this->Stored(), 2);
    const Bytes good = *Files::Read(this->main);
    for (size_t place = 0; place < good.size(); ++place) {
        Plant(this->main, ByteView(good).first(place));
        ASSERT_EQ(this->Stored(), 1) << "cut at " << place;

        Bytes flipped = good;
        flipped[place] ^= 1 << place % 8;
        Plant(this->main, flipped);
        // Only the random bytes of a header may change unnoticed.
        const int found = this->Stored();
        ASSERT_TRUE(found == 1 || (found == 2 && place < 4)) << "flipped at " << place;
    }
}

TYPED_TEST(EverySave, ABrokenFileNeverReplacesTheBackup) {
    ASSERT_TRUE(this->Store(1) && this->Store(2));
    Plant(this->main, Hex("0102"));
    ASSERT_TRUE(this->Store(3));
    EXPECT_EQ(this->Stored(), 3);
    Plant(this->main, Hex("0102"));
    EXPECT_EQ(this->Stored(), 1);
}

// A save renews the backup only from a main file that opens. The next save in a frame knows what the file holds
// from the last one, with the writer on its own thread as in the game: it reads it again only once something has
// changed it since, and a file that cannot be read is still never written over, with the same cause.
TYPED_TEST(EverySave, ASaveKnowsTheFileThatItWroteUntilItChangesAndReadsItOnlyThen) {
    const BackgroundWrites asInTheGame;
    TypeParam save;
    const auto readsOfMain = [&](int mark) {
        Mark(save) = mark;
        Files::StartTally();
        const bool saved = save.Save();
        const auto reads = std::ranges::count(Files::Tally().paths, this->main);
        Files::StopTally();
        EXPECT_TRUE(saved) << mark;
        Files::WaitForWrites();
        return reads;
    };
    const auto backupMark = [&] {
        TypeParam backup;
        return backup.Load(this->backup) ? Mark(backup) : -1;
    };
    // The records' first save draws their key and waits for the disk to hold it.
    readsOfMain(0);
    readsOfMain(1);
    // Only the look whether it can be read, which opens it and reads nothing.
    EXPECT_EQ(readsOfMain(2), 1) << "the file that the last save wrote was read back";
    EXPECT_EQ(readsOfMain(3), 1);
    EXPECT_EQ(backupMark(), 2);
    EXPECT_EQ(this->Stored(), 3);

    // Damaged through the game's own files since: read, found not to open, and not made the backup.
    ASSERT_TRUE(Files::Write(this->main, Hex("0102")));
    Files::WaitForWrites();
    EXPECT_EQ(readsOfMain(4), 2);
    EXPECT_EQ(backupMark(), 2) << "the damaged file became the backup";
    EXPECT_EQ(this->Stored(), 4);
    EXPECT_EQ(readsOfMain(5), 1);
    EXPECT_EQ(backupMark(), 4);

    // Loaded, it is known as read.
    TypeParam loaded;
    ASSERT_TRUE(loaded.Load());
    Mark(loaded) = 6;
    Files::StartTally();
    EXPECT_TRUE(loaded.Save());
    EXPECT_EQ(std::ranges::count(Files::Tally().paths, this->main), 1);
    Files::StopTally();
    Files::WaitForWrites();

    // A file that has become unreadable since is refused as it was before anything was known of it.
    for (const std::string& refused : {this->main, this->backup}) {
        SCOPED_TRACE(refused);
        const Bytes main = *Files::Read(this->main), backup = *Files::Read(this->backup);
        std::filesystem::permissions(refused, std::filesystem::perms::none);
        {
            const PermissionsHold asAPlayer;
            Mark(loaded) = 7;
            EXPECT_FALSE(loaded.Save());
            ASSERT_TRUE(loaded.Refusal());
            EXPECT_EQ(loaded.Refusal()->file, this->main);
            EXPECT_TRUE(Strings::Contains(loaded.Refusal()->reason, "is not written over")) << loaded.Refusal()->reason;
            EXPECT_TRUE(Strings::Contains(loaded.Refusal()->reason, "permission to read it is refused"))
                << loaded.Refusal()->reason;
        }
        std::filesystem::permissions(refused, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(*Files::Read(this->main), main);
        EXPECT_EQ(*Files::Read(this->backup), backup);
    }
}

// A write that the disk refuses leaves the file as it was, here damaged: the next save must not take the record that
// it handed over for what the file holds, and link the damaged file over the only good record. The refusal comes
// within the write's own call here, as it does where the writer has no thread, or on the writer's thread before the
// call looks at the count of changes.
TYPED_TEST(EverySave, AWriteThatTheDiskRefusedIsNotTakenForTheFileAtTheNextSave) {
    TypeParam save;
    Mark(save) = 1;
    ASSERT_TRUE(save.Save());
    Mark(save) = 2;
    ASSERT_TRUE(save.Save());
    ASSERT_TRUE(Files::Write(this->main, Hex("0102")));
    Files::SetWriterHook([&](Files::WriterStep step, const std::string& path) {
        return !(path == this->main && step == Files::WriterStep::Sync);
    });
    for (const int mark : {3, 4}) {
        Mark(save) = mark;
        (void)save.Save();
    }
    Files::SetWriterHook({});
    EXPECT_EQ(*Files::Read(this->main), Hex("0102")) << "the disk took a write that it was to refuse";
    TypeParam backup;
    ASSERT_TRUE(backup.Load(this->backup)) << "the damaged file became the backup";
    EXPECT_EQ(Mark(backup), 1);
}

// With the writer on its own thread, as in the game, the disk may refuse a write only after its save has returned and
// kept the record as the file's: the refusal is a change of the file too, so the next save reads the file rather than
// linking the damaged one over the only good record.
TYPED_TEST(EverySave, AWriteThatTheDiskRefusedAfterItsSaveReturnedIsNotTakenForTheFile) {
    const BackgroundWrites asInTheGame;
    TypeParam save;
    // The records' first save draws their key and waits for the disk to hold it.
    for (const int mark : {0, 1, 2}) {
        Mark(save) = mark;
        ASSERT_TRUE(save.Save());
        Files::WaitForWrites();
    }
    ASSERT_TRUE(Files::Write(this->main, Hex("0102")));
    Files::WaitForWrites();
    std::mutex mutex;
    std::condition_variable changed;
    bool hasReturned = false;
    Files::SetWriterHook([&](Files::WriterStep step, const std::string& path) {
        if (path != this->main || step != Files::WriterStep::Sync)
            return true;
        // Bounded, so that a save that waits for its own write ends the test rather than holding it.
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return hasReturned; });
        return false;
    });
    Mark(save) = 3;
    (void)save.Save();
    {
        const std::scoped_lock lock(mutex);
        hasReturned = true;
    }
    changed.notify_all();
    Files::WaitForWrites();
    Files::SetWriterHook({});
    ASSERT_EQ(*Files::Read(this->main), Hex("0102")) << "the disk took a write that it was to refuse";
    Mark(save) = 4;
    (void)save.Save();
    Files::WaitForWrites();
    TypeParam backup;
    ASSERT_TRUE(backup.Load(this->backup)) << "the damaged file became the backup";
    EXPECT_EQ(Mark(backup), 1);
}

TYPED_TEST(EverySave, AFileThatClaimsHalfAGigabyteIsRefusedFromItsSizeAndTheBackupKept) {
    ASSERT_TRUE(this->Store(1) && this->Store(2));
    ASSERT_TRUE(PlantSparse(this->main));
    const Bytes kept = *Files::Read(this->backup);
    const PeakMemory memory;
    Files::StartTally();
    const int found = this->Stored();
    const bool isSaved = this->Store(3);
    const int64_t read = Files::Tally().bytes;
    Files::StopTally();

    EXPECT_EQ(found, 1);
    EXPECT_TRUE(this->warnings.Has(fmt::format("{} was not loaded: it holds {} bytes", this->main, SPARSE_FILE_BYTES)))
        << this->warnings.Text();
    // A load and a save read the backup, the new file and the key, and nothing of the refused file.
    EXPECT_LT(read, 1 << 20);
    EXPECT_LT(memory.GrowthBytes(), int64_t{64} << 20);
    ASSERT_TRUE(isSaved);
    EXPECT_EQ(*Files::Read(this->backup), kept) << "the refused file never becomes the backup";
    EXPECT_EQ(this->Stored(), 3);
}

TYPED_TEST(EverySave, AFullDiskIsReportedAndLosesNothing) {
    ASSERT_TRUE(this->Store(1));
    bool saved = true;
    {
        const FullDisk disk(40);
        saved = this->Store(2);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(this->warnings.Has(this->main + " was not saved"));
    EXPECT_EQ(this->Stored(), 1);
}

TYPED_TEST(EverySave, AKillWhileSavingLosesNoFinishedSave) {
    ASSERT_TRUE(this->Store(0));
    int last = 0;
    for (int round = 0; round < 20; ++round) {
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int mark = last + 1; this->Store(mark) && write(finished[1], &mark, sizeof mark) > 0;)
                ++mark;
            _exit(1);
        }
        close(finished[1]);
        usleep(round * 731);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(finished[0], &last, sizeof last) > 0) {
        }
        close(finished[0]);

        const int found = this->Stored();
        ASSERT_TRUE(found == last || found == last + 1) << found << " after " << last;
        last = found;
    }
}

TYPED_TEST(EverySave, AFileThatCannotBeReadIsNeitherLoadedNorWrittenOverNorItsBackup) {
    ASSERT_TRUE(this->Store(1) && this->Store(2));
    Files::WaitForWrites();
    for (const std::string& refused : {this->main, this->backup}) {
        SCOPED_TRACE(refused);
        const Bytes main = *Files::Read(this->main), backup = *Files::Read(this->backup);
        std::filesystem::permissions(refused, std::filesystem::perms::none);
        {
            const PermissionsHold asAPlayer;
            TypeParam save;
            EXPECT_FALSE(save.Load());
            ASSERT_TRUE(save.Unreadable());
            EXPECT_EQ(save.Unreadable()->file, refused);
            EXPECT_EQ(save.Unreadable()->reason, "permission to read it is refused");
            Mark(save) = 3;
            EXPECT_FALSE(save.Save());
            ASSERT_TRUE(save.Refusal());
            EXPECT_TRUE(Strings::Contains(save.Refusal()->reason, "is not written over")) << save.Refusal()->reason;
            EXPECT_TRUE(this->warnings.Has(refused + " is there but cannot be read")) << this->warnings.Text();
        }
        std::filesystem::permissions(refused, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(*Files::Read(this->main), main);
        EXPECT_EQ(*Files::Read(this->backup), backup);
        EXPECT_EQ(this->Stored(), 2) << "back where the player was";
    }
}

/// A save folder that cannot be used, of each kind: the save says why, tells the player once, keeps the record and
/// tries again at the next save of any store.
TEST(SaveStore, AFolderThatCannotBeUsedIsToldOnceWithItsRealCause) {
    const std::string root = Device::DataFolder();
    struct Case {
        std::string name;
        std::string folder;
        std::function<void(const std::string& folder)> make;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"file", "saves", [](const std::string& folder) { Plant(folder, Hex("00")); },
         "a file stands where the folder should be"},
        {"dangling", "saves",
         [&](const std::string& folder) { std::filesystem::create_symlink(root + "/gone", folder); },
         "the folder is a link to a folder that is not there"},
        {"below a file", "file/saves",
         [&](const std::string& folder) { Plant(std::filesystem::path(folder).parent_path(), Hex("00")); },
         "a file stands where a folder on its way should be"},
        {"refused", "saves",
         [&](const std::string& folder) {
             std::filesystem::create_directories(folder);
             std::filesystem::permissions(folder,
                                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         },
         "permission to write in the folder is refused"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        DeviceSetup setup = Device::Setup();
        const std::string place = root + "/" + std::to_string(&each - cases.data());
        setup.dataFolder = place + "/" + each.folder;
        std::filesystem::create_directories(place);
        each.make(setup.dataFolder);
        Device::Install(setup);
        std::vector<SaveRefusal> told;
        UnsavedRecords::SetListener([&](const SaveRefusal& refusal) { told.push_back(refusal); });
        LocalSaveData settings;
        settings.SelectedPartyIndex() = 3;
        AccessSaveData credentials;
        {
            const PermissionsHold asAPlayer;
            EXPECT_FALSE(settings.Save());
            EXPECT_FALSE(settings.Save());
            EXPECT_FALSE(credentials.Save()) << "the other store's refusal is told too";
            ASSERT_EQ(told.size(), 2u);
            EXPECT_EQ(told[0].file, setup.dataFolder + "/s.d");
            EXPECT_EQ(told[0].Folder(), setup.dataFolder);
            EXPECT_EQ(told[0].reason, each.reason);
            EXPECT_EQ(told[1].file, setup.dataFolder + "/a.d");
            EXPECT_FALSE(UnsavedRecords::RetryAll());
            EXPECT_EQ(told.size(), 2u) << "told once until it saves";
        }
        // The folder mended, the next save of any store takes what the others kept in memory with it.
        std::filesystem::remove_all(place);
        std::filesystem::create_directories(setup.dataFolder);
        credentials.SetUUID("kept");
        EXPECT_TRUE(credentials.Save());
        LocalSaveData loaded;
        ASSERT_TRUE(loaded.Load());
        EXPECT_EQ(loaded.SelectedPartyIndex(), 3);
        EXPECT_TRUE(UnsavedRecords::RetryAll()) << "nothing is left unsaved";
        EXPECT_EQ(told.size(), 2u);
        UnsavedRecords::SetListener({});
    }
}

/// Whether a process holds the lock of the folder now at the path.
bool IsHeld(const std::string& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool held = opened >= 0 && flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (opened >= 0)
        close(opened);
    return held;
}

/// The save folder made late, moved away or deleted while the game plays, with a second copy started on the path
/// meanwhile and without: the game claims the folder at the path before it writes there, the second copy's folder is
/// never written by the first, and every save that was refused is made once it can be.
TEST(SaveStore, AFolderThatChangesDuringPlayIsClaimedAtItsPathBeforeAnythingIsWrittenThere) {
    namespace fs = std::filesystem;
    const std::string root = Device::DataFolder();
    struct Change {
        std::string name;
        /// Before the game starts; then while it plays, after a first save where the folder was there.
        std::function<void(const std::string&folder)> before, during;
    };
    const std::vector<Change> changes = {
        {"made late", [](const std::string& folder) { Plant(folder, Hex("00")); },
         [](const std::string& folder) { fs::remove(folder); }},
        {"moved", {}, [](const std::string& folder) { fs::rename(folder, folder + "-moved"); }},
        {"deleted", {}, [](const std::string& folder) { fs::remove_all(folder); }},
    };
    int place = 0;
    for (const Change& change : changes) {
        for (const bool withASecondCopy : {false, true}) {
            SCOPED_TRACE(change.name + (withASecondCopy ? ", with a second copy" : ""));
            DeviceSetup setup = Device::Setup();
            setup.dataFolder = root + "/" + std::to_string(place++) + "/saves";
            fs::create_directories(fs::path(setup.dataFolder).parent_path());
            if (change.before)
                change.before(setup.dataFolder);
            Device::Install(setup);
            LocalSaveData settings;
            settings.SelectedPartyIndex() = 1;
            EXPECT_EQ(settings.Save(), !change.before);
            change.during(setup.dataFolder);

            std::optional<AnotherGame> second;
            if (withASecondCopy) {
                second.emplace(setup);
                settings.SelectedPartyIndex() = 2;
                EXPECT_FALSE(settings.Save()) << "the folder is the second copy's";
                ASSERT_TRUE(settings.Refusal());
                EXPECT_EQ(settings.Refusal()->reason, Cause::Of(Cause::Kind::FolderHeld, setup.dataFolder).Said());
                EXPECT_FALSE(Files::Exists(settings.SaveFile())) << "nothing written in the second copy's folder";
                second->End();
            }
            settings.SelectedPartyIndex() = 3;
            ASSERT_TRUE(settings.Save()) << (settings.Refusal() ? settings.Refusal()->reason : "");
            EXPECT_TRUE(IsHeld(setup.dataFolder)) << "the folder at the path is claimed";
            EXPECT_TRUE(UnsavedRecords::RetryAll()) << "nothing is left unsaved";
            LocalSaveData loaded;
            ASSERT_TRUE(loaded.Load());
            EXPECT_EQ(loaded.SelectedPartyIndex(), 3);
        }
    }
}

/// The folder on a disk mounted read-only, in a mount namespace of a child's own, which no one else sees.
TEST(SaveStore, AFolderOnAReadOnlyDiskIsToldAsSuch) {
    const std::string folder = Device::DataFolder() + "/mounted";
    std::filesystem::create_directories(folder);
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string reason = "the test cannot mount a disk here";
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("none", folder.c_str(), "tmpfs", MS_RDONLY, nullptr) == 0) {
            DeviceSetup setup = Device::Setup();
            setup.dataFolder = folder;
            Device::Install(setup);
            LocalSaveData settings;
            reason = settings.Save() ? "saved" : settings.Refusal()->reason;
        }
        (void)!write(said[1], reason.data(), reason.size());
        _exit(0);
    }
    close(said[1]);
    std::string reason(200, '\0');
    const ssize_t got = read(said[0], reason.data(), reason.size());
    close(said[0]);
    waitpid(child, nullptr, 0);
    reason.resize(std::max<ssize_t>(got, 0));
    // The tests run as root, who may mount a disk in a namespace of their own.
    EXPECT_EQ(reason, "the disk is mounted read-only");
}

/// The disk refuses the new key after its write has returned: nothing is sealed with it, and the save is refused with
/// the disk's cause. In lockstep, and with the writer on its own thread as in the game, where the record waits for the
/// disk's answer without holding the save's frame.
TEST(OfflineSave, AKeyThatTheDiskRefusesSealsNothing) {
    for (const bool inTheBackground : {false, true}) {
        SCOPED_TRACE(inTheBackground ? "in the background" : "in lockstep");
        std::optional<BackgroundWrites> background;
        if (inTheBackground)
            background.emplace();
        const CapturedLog warnings;
        const std::string key = Device::DataFolder() + "/key";
        Files::SetWriterHook([&](Files::WriterStep step, const std::string& path) {
            if (path != key || step != Files::WriterStep::Sync)
                return true;
            // The disk answers only once the save has returned and the test waits for the writer: a save that did
            // not wait for the answer has sealed the file by then, on any machine.
            if (inTheBackground)
                (void)WaitInTime([] { return Files::Writer::WaitersForAll() > 0; });
            return false;
        });
        OfflineSaveData save;
        save.GetUserData()->SetLv(2);
        const bool kept = save.Save();
        Files::WaitForWrites();
        // The frame after the disk's answer tries the record that waited for it, and is refused with its cause.
        UnsavedRecords::RetryAnswered();
        Files::SetWriterHook({});
        EXPECT_EQ(kept, inTheBackground) << "in the background the record waits for the disk's answer";
        ASSERT_TRUE(save.Refusal());
        EXPECT_TRUE(Strings::Contains(save.Refusal()->reason, "the disk refused it")) << save.Refusal()->reason;
        EXPECT_TRUE(warnings.Has(key + " was not saved: the disk refused it (Input/output error)")) << warnings.Text();
        EXPECT_FALSE(Files::Exists(save.SaveFile())) << "nothing sealed with a lost key";
        EXPECT_FALSE(Files::Exists(key));

        ASSERT_TRUE(save.Save());
        Files::WaitForWrites();
        UnsavedRecords::RetryAnswered();
        EXPECT_TRUE(UnsavedRecords::RetryAll());
        OfflineSaveData loaded;
        ASSERT_TRUE(loaded.Load());
        EXPECT_EQ(loaded.GetUserData()->Lv(), 2);
        save.DeleteAllSaveData();
        ASSERT_TRUE(Files::Remove(key));
    }
}

/// The first save with no key yet, on a disk whose sync of the key takes long: the save returns while the disk syncs,
/// as the frame that saves must, nothing is sealed until the disk holds the key, and the record that waited is
/// written in the frame after the disk has answered.
TEST(OfflineSave, ANewKeyOnASlowDiskHoldsNoFrameAndSealsNothingUntilTheDiskHoldsIt) {
    const BackgroundWrites background;
    const std::string key = Device::DataFolder() + "/key";
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    Files::SetWriterHook([&](Files::WriterStep step, const std::string& path) {
        if (path == key && step == Files::WriterStep::Sync) {
            // Far longer than any frame; a save that waited for the disk would come back only once it has passed.
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(10), [&] { return isReleased; });
        }
        return true;
    });
    OfflineSaveData save;
    save.GetUserData()->SetLv(2);
    EXPECT_TRUE(save.Save()) << "kept, to be sealed once the key is on the disk";
    EXPECT_TRUE(save.IsWaitingForDisk()) << "the save came back before the disk held the key";
    save.GetUserData()->SetLv(3);
    EXPECT_TRUE(save.Save());
    UnsavedRecords::RetryAnswered();
    EXPECT_FALSE(Files::Exists(save.SaveFile())) << "nothing sealed with a key that is not on the disk";
    {
        const std::scoped_lock lock(mutex);
        isReleased = true;
    }
    released.notify_all();
    Files::WaitForWrites();
    EXPECT_FALSE(save.IsWaitingForDisk());
    UnsavedRecords::RetryAnswered();
    Files::WaitForWrites();
    Files::SetWriterHook({});
    EXPECT_TRUE(UnsavedRecords::RetryAll()) << "nothing is left unsaved";
    OfflineSaveData loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetUserData()->Lv(), 3);
}

/// A disk that is full at every other save for an hour, with a save every ten seconds and at periods at and past the
/// few minutes that a refusal lasts before it is told again: the refusal is told once, each refused record is saved by
/// the next save, and nothing is lost. A refusal that lasts is told again every few minutes, one of another cause at
/// once, and one after an hour of good saves as new.
TEST(SaveStore, ADiskThatFillsAndEmptiesIsToldOnceAndAgainOnlyWhenItsCauseChangesOrItLasts) {
    const CapturedLog warnings;
    std::vector<std::string> told;
    UnsavedRecords::SetListener([&](const SaveRefusal& refusal) { told.push_back(refusal.reason); });
    const auto saveIn = [&](LocalSaveData& settings, double seconds, bool isFull) {
        Time::Advance(static_cast<float>(seconds));
        ++settings.SelectedPartyIndex();
        std::optional<FullDisk> disk;
        if (isFull)
            disk.emplace();
        return settings.Save();
    };
    const auto stored = [] {
        LocalSaveData loaded;
        return loaded.Load() ? loaded.SelectedPartyIndex() : -1;
    };
    const double retell = UnsavedRecords::RETELL_SECONDS;
    for (const double period : {10.0, retell / 2 + 10, retell + 10, 2 * retell + 10, 3600.0 / 4}) {
        SCOPED_TRACE(fmt::format("a save every {} s", period));
        told.clear();
        LocalSaveData settings;
        for (int save = 0; save * period < 3600; ++save)
            EXPECT_EQ(saveIn(settings, period, save % 2 == 0), save % 2 == 1);
        EXPECT_TRUE(saveIn(settings, period, false));
        EXPECT_EQ(told.size(), 1u) << "one window in an hour";
        EXPECT_EQ(stored(), settings.SelectedPartyIndex()) << "no record lost";
    }
    told.clear();
    LocalSaveData settings;
    const auto saveIn10 = [&](bool isFull) { return saveIn(settings, 10, isFull); };
    EXPECT_FALSE(saveIn10(true));
    EXPECT_TRUE(saveIn10(false));

    // Full for ten minutes: told as it has lasted five, and again at ten.
    for (int save = 0; save <= 60; ++save)
        EXPECT_FALSE(saveIn10(true));
    EXPECT_EQ(told.size(), 3u);
    // Another cause is told at once.
    const std::string folder = Device::DataFolder();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        const PermissionsHold asAPlayer;
        EXPECT_FALSE(saveIn10(false));
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told.back(), "permission to write in the folder is refused");
    // After an hour of good saves, a refusal is told as new.
    for (int save = 0; save < 360; ++save)
        EXPECT_TRUE(saveIn10(false));
    EXPECT_FALSE(saveIn10(true));
    EXPECT_EQ(told.size(), 5u);
    EXPECT_TRUE(saveIn10(false));
    EXPECT_EQ(stored(), settings.SelectedPartyIndex());
    UnsavedRecords::SetListener({});
}

// The three fixtures are hand-written MessagePack, enciphered with the openssl command.

TEST(AccessSave, LoadsAFileFromAnotherTool) {
    AccessSaveData save;
    Plant(save.SaveFile(),
          Hex("f313123483bec0c2c4c6c8caccced0d2d4d6d8dadc4000000024ca612bae6ca959ce7e2d8073fb59626410ce0bb167d6"
              "611339f33a2ea384506361c42b722c8e5e03abdf70d0fc3e0c97ef1028b554093bb0e0617ad2adb216"));
    ASSERT_TRUE(save.Load());
    EXPECT_EQ(save.ConfirmedVer(), 7);
    EXPECT_EQ(save.UUID(), "uuid-1");
    EXPECT_EQ(save.AccessToken(), "token");
    EXPECT_EQ(save.MyCode(), "");
}

TEST(LocalSave, LoadsAndRepairsAFileFromAnotherTool) {
    LocalSaveData save;
    Plant(save.SaveFile(),
          Hex("f321123483bec0c2c4c6c8caccced0d2d4d6d8dadc9000000090da3dd0306879cd0f28d09aa943029e150377637f60da"
              "9587c591ae0521378f068cf2c643b0c43ab3ac69209b7804a2a4d330bf86d63cb5582b7b109d8063267364a8f0f5ac6d"
              "6bf3a1dc173d3c8c601581512bd6741cc59dcaca270ccbaf8b19948d650ccc182b0c63d5337198840e09f7c96c7616da"
              "b4f98d79cebde05709bdc01283d7d792f126b3bac9ef4b1500"));
    ASSERT_TRUE(save.Load());
    EXPECT_EQ(save.BgmVolume(), 0.25f);
    EXPECT_EQ(save.SeVolume(), 1);
    // Stored as 0, without the flag that says the player chose it.
    EXPECT_EQ(save.MovieVolume(), 1);
    // Stored as the two levels 9 and -1.
    EXPECT_EQ(save.GetBattleSpeedScale(LocalSaveData::eBattleSpeedLv::PL), 2.5f);
    EXPECT_EQ(save.GetBattleSpeedScale(LocalSaveData::eBattleSpeedLv::EN), 1);
    EXPECT_EQ(save.GetBattleSpeedLv(LocalSaveData::eBattleSpeedLv::UniqueSkill), 0);
    // Stored as the one word 4.
    EXPECT_TRUE(save.UIFilterParams().at(0).HasFlag(0, 2));
    EXPECT_EQ(save.UIFilterParams().at(0).m_BitFlgs.at(11), UIFilterParam::SHOW_ALL);
    EXPECT_FALSE(save.IsOccurredEventType(1));
}

TEST(OfflineSave, LoadsAFileFromAnotherTool) {
    ASSERT_TRUE(Device::Keys().Save(Bytes(32, 7)));
    OfflineSaveData save;
    Plant(save.SaveFile(),
          Hex("000102030405060708090a0b0c0d0e0f6fa5b0bc5d56828df0b59b6086d311cac2c83f16c605819d45dc99f7878ea64d"
              "779fb4fb89b2f365562200945ef097c6ca6e5cbf64e82b7cd341f5d71bf1d70c2076e9b8c6c51077e97fa335e3a008b8"
              "32ad02e04503eb3c607974ca28cbd62083854ec8eaddb65fb416a867b36bd7c4ea46ee8bac62e5d71417d5b010c8646d"
              "4ce225bb9644cef2f081b6379718fc7210a8accf675e8af8b506875fa760279b"));
    ASSERT_TRUE(save.Load());
    EXPECT_EQ(save.GetUserData()->Name(), "つどい");
    EXPECT_EQ(save.GetUserData()->Gold(), (int64_t{1} << 53) + 1);
    EXPECT_EQ(save.UserCharaDatas().at(0)->Param()->CharaID(), 10);
    EXPECT_TRUE(save.GetUserAdvData()->IsOccurredAdv(3));
    EXPECT_EQ(save.UserNamedDatas().At(eCharaNamedType::Named_0002)->FriendShip(), 4);
    EXPECT_FALSE(save.SubOffers());
}

TEST(OfflineSave, DamageThatSwallowsTheDigestIsStillFound) {
    OfflineSaveData save;
    ASSERT_TRUE(save.Save());
    const Bytes key = *OfflineSaveData::getKey();
    Bytes file = *Files::Read(save.SaveFile());
    const Bytes iv(file.begin(), file.begin() + OfflineSaveData::EncryptPasswordCount);
    Bytes plain = *OfflineSaveData::DecryptAesCore(ByteView(file).subspan(iv.size()), key, iv);

    // The last field becomes an unknown one, whose bytes reach exactly to the end.
    const size_t field = Strings::AsText(plain).find("m_UserNamedDatas") - 1;
    std::ranges::copy(Hex("a1 3f c4"), &plain[field]);
    plain[field + 3] = plain.size() - (field + 4);
    file = *OfflineSaveData::EncryptAesCore(plain, key, iv);
    file.insert(file.begin(), iv.begin(), iv.end());
    Plant(save.SaveFile(), file);
    EXPECT_FALSE(save.Load());
}

TEST(AccessSave, FilesOfAnotherVersionAreDeletedUnlessTheBackupIsCurrent) {
    AccessSaveData save;
    save.SetUUID("mine");
    ASSERT_TRUE(save.Save() && save.Save());
    const auto age = [](const std::string& path) {
        Bytes file = *Files::Read(path);
        file[1] = 18;
        Plant(path, file);
    };

    age(save.SaveFile());
    AccessSaveData fromBackup;
    EXPECT_TRUE(fromBackup.Load());
    EXPECT_EQ(fromBackup.UUID(), "mine");
    EXPECT_FALSE(fromBackup.SaveDataAutoDelete());

    age(save.SaveFileBak());
    AccessSaveData fresh;
    EXPECT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.UUID(), "");
    EXPECT_TRUE(fresh.SaveDataAutoDelete());
    EXPECT_FALSE(Files::Exists(save.SaveFile()) || Files::Exists(save.SaveFileBak()));
}

TEST(AccessSave, TakesItsKeyFromTheConfigFile) {
    ASSERT_TRUE(AccessSaveData().Save());
    TestDevice::Configure(R"({"save.credentialsKey": "0123456789abcdef0123456789abcdef"})");
    EXPECT_FALSE(AccessSaveData().Load());
    EXPECT_TRUE(AccessSaveData().Save() && AccessSaveData().Load());
}

TEST(OfflineSave, KeepsNestedRecords) {
    const DateTime login = DateTime::UnixEpoch() + TimeSpan::FromSeconds(1'700'000'000);
    OfflineSaveData save;
    save.GetUserData()->SetLastLoginAt(login);
    save.GetUserData()->Stamina().SetValue(150, false);
    CharacterParam& param = *save.UserCharaDatas().emplace_back(MakeRef<UserCharacterData>())->Param();
    param.UniqueSkillLearnDatas().push_back(MakeRef<SkillLearnData>(9, 2, 5, 40, -1, true));
    param.SetIsRegistAbnormals({false, true});
    save.SetSubOffers(OfflineSaveData::SubOfferList{nullptr, MakeRef<SubOffer>()});
    save.SubOffers()->at(1)->m_Datas.emplace_back(MakeRef<OfferData>())->m_Rewards = {{ePresentType::Gold, -1, 30}};
    ASSERT_TRUE(save.Save());

    OfflineSaveData loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetUserData()->LastLoginAt(), login);
    EXPECT_EQ(loaded.GetUserData()->Stamina().GetValue(), 150);
    EXPECT_EQ(ToValue(loaded.UserCharaDatas()), ToValue(save.UserCharaDatas()));
    EXPECT_EQ(ToValue(loaded.SubOffers()), ToValue(save.SubOffers()));
}

TEST(OfflineSave, AKeyThatCannotBeReadIsNotReplaced) {
    ASSERT_TRUE(OfflineSaveData().Save());
    const std::string key = Device::DataFolder() + "/key";
    ASSERT_TRUE(Files::Move(key, key + ".away") && Files::CreateFolder(key));
    EXPECT_FALSE(OfflineSaveData().Save());

    ASSERT_TRUE(Files::RemoveFolder(key) && Files::Move(key + ".away", key));
    EXPECT_TRUE(OfflineSaveData().Load());
}

TEST(LocalSave, TurningTheSpeedUpOnAlwaysHasAnEffect) {
    using enum LocalSaveData::eBattleSpeedLv;
    LocalSaveData save;
    EXPECT_TRUE(save.ToggleBattleSpeedLvMasterFlg());
    EXPECT_EQ(save.GetBattleTogetherSpeedScale(UniqueSkill), 1.8f);

    EXPECT_EQ(save.ToggleBattleSpeedLv(PL), 0);
    save.SetBattleSpeedLvMasterFlg(false);
    EXPECT_EQ(save.GetBattleSpeedScale(EN), 1);
    save.SetBattleSpeedLvMasterFlg(true);
    EXPECT_EQ(save.GetBattleSpeedLv(PL), 0);
}

TEST(LocalSave, AResetKeepsWhatBelongsToTheDevice) {
    LocalSaveData save;
    save.SetBgmVolume(0);
    save.SetTitleCallCharacterCueSheetIndex(0);
    save.SetStoreReviewAppVersion("1.2.3");
    save.SetIsConfirmedDownloadCaution(true);
    save.UISortParams().push_back({2, 1});
    save.UIFilterParams().emplace_back().SetFlag(3, 63, true);
    EXPECT_TRUE(save.UpdateCacheCleanVersion(1, 5));
    EXPECT_FALSE(save.CheckCacheCleanVersion(1, 5));
    ASSERT_TRUE(save.ResetSave());

    LocalSaveData loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.BgmVolume(), 1);
    EXPECT_EQ(loaded.GetTitleCallCharacterCueSheetIndex(), -1);
    EXPECT_TRUE(loaded.CheckCacheCleanVersion(1, 5));
    EXPECT_EQ(loaded.UISortParams().at(0).m_Value, 0);
    EXPECT_EQ(loaded.UIFilterParams().at(0).m_BitFlgs, std::vector<int64_t>(12, 1));
    EXPECT_EQ(loaded.StoreReviewAppVersion(), "1.2.3");
    EXPECT_TRUE(loaded.IsConfirmedDownloadCaution());
}

TEST(LocalSave, FullVoiceIsChosenAndSavedPerStoryCategoryAndOtherStoriesAlwaysHaveIt) {
    using enum eADVCategory;
    LocalSaveData& save = *LocalSaveData::Inst();
    for (const eADVCategory category : {Story, Event, Weapon}) {
        EXPECT_FALSE(LocalSaveData::IsADVFullVoice(category)) << ToInt(category);
    }
    LocalSaveData::SetADVFullVoice(Event, true);
    LocalSaveData::SetADVFullVoiceConfirm(Weapon, true);
    for (const eADVCategory category : {None, Chara, Cross, Other, Writer}) {
        LocalSaveData::SetADVFullVoice(category, false);
        EXPECT_TRUE(LocalSaveData::IsADVFullVoice(category) && LocalSaveData::IsADVFullVoiceConfirm(category))
            << ToInt(category);
    }
    // Filter types outside the twelve ask for everything and change nothing.
    UIFilterParam& filter = save.UIFilterParams().emplace_back(0);
    for (const int type : {-1, UIFilterParam::FILTER_TYPE_MAX}) {
        filter.SetFlag(type, 5, true);
        EXPECT_TRUE(filter.HasFlag(type, 5)) << type;
    }
    filter.SetFlag(11, 64 + 3, true);
    ASSERT_TRUE(save.Save());

    LocalSaveData loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_FALSE(loaded.isADV_Story_FullVoice());
    EXPECT_TRUE(loaded.isADV_Event_FullVoice());
    EXPECT_FALSE(loaded.isADV_Memorial_FullVoice());
    EXPECT_TRUE(loaded.isADV_Memorial_FullVoiceConfirm());
    std::vector<int64_t> words(UIFilterParam::FILTER_TYPE_MAX, 0);
    words[11] = int64_t{1} << 3;
    EXPECT_EQ(loaded.UIFilterParams().back().m_BitFlgs, words) << "the bit index wraps at 64";
}

} // namespace
