#include "platform/device/FileWriter.h"
#include "data/save/LocalSaveData.h"
#include "engine/core/PathUtility.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/KeyStore.h"
#include "platform/scene/FrameAccount.h"
#include "support/TestDevice.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Files::WriterStep;
using testing::ElementsAre;

/// A test that breaks the writer ends after this rather than hanging.
constexpr auto LONGEST_HOLD = 10s;

/// What the file itself holds on the disk, whatever waits for the writer; "none" when it is not there.
std::string OnTheDisk(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "none";
}

/// Every name in the folder as the disk has it.
std::vector<std::string> NamesOnTheDisk(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

/// Whether the system holds the file's contents with no place on the disk chosen for them yet, as a file system that
/// allocates late does until the file is written out; nothing where the file system cannot say.
std::optional<bool> IsOnlyInMemory(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    // Room for the query and the one extent that it asks for.
    alignas(fiemap) std::byte room[sizeof(fiemap) + sizeof(fiemap_extent)]{};
    auto* const query = reinterpret_cast<fiemap*>(room);
    query->fm_length = FIEMAP_MAX_OFFSET;
    query->fm_extent_count = 1;
    const bool isMapped = ioctl(file, FS_IOC_FIEMAP, query) == 0 && query->fm_mapped_extents == 1;
    close(file);
    if (!isMapped)
        return std::nullopt;
    return (query->fm_extents[0].fe_flags & FIEMAP_EXTENT_DELALLOC) != 0;
}

/// Sees the writer's steps, with what the file held on the disk as each began; can hold the writer at a sync until let
/// go, and fail a step.
class WatchedWriter {
public:
    struct Seen {
        WriterStep step;
        std::string path;
        std::string onTheDisk;
    };

    WatchedWriter() {
        Files::SetWriterHook([this](WriterStep step, const std::string& path) { return Take(step, path); });
    }
    ~WatchedWriter() {
        LetGo();
        Files::WaitForWrites();
        Files::SetWriterHook({});
    }

    void Hold() {
        const std::scoped_lock lock(m_Mutex);
        m_IsHeld = true;
    }
    void LetGo() {
        const std::scoped_lock lock(m_Mutex);
        m_IsHeld = false;
        m_Changed.notify_all();
    }
    /// The file that the writer is held at, once it is.
    std::string HeldAt() {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait_for(lock, LONGEST_HOLD, [&] { return !m_HeldAt.empty(); });
        return m_HeldAt;
    }
    void Fail(WriterStep step) {
        const std::scoped_lock lock(m_Mutex);
        m_Failing = step;
    }
    std::vector<Seen> StepsOf(const std::string& path) {
        const std::scoped_lock lock(m_Mutex);
        std::vector<Seen> steps;
        std::ranges::copy_if(m_Seen, std::back_inserter(steps), [&](const Seen& seen) { return seen.path == path; });
        return steps;
    }

private:
    bool Take(WriterStep step, const std::string& path) {
        std::unique_lock lock(m_Mutex);
        m_Seen.push_back({step, path, OnTheDisk(path)});
        if (step == WriterStep::Sync && m_IsHeld) {
            m_HeldAt = path;
            m_Changed.notify_all();
            m_Changed.wait_for(lock, LONGEST_HOLD, [&] { return !m_IsHeld; });
            m_HeldAt.clear();
        }
        return m_Failing != step;
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<Seen> m_Seen;
    bool m_IsHeld = false;
    std::string m_HeldAt;
    std::optional<WriterStep> m_Failing;
};

std::vector<WriterStep> Steps(const std::vector<WatchedWriter::Seen>& seen) {
    std::vector<WriterStep> steps;
    std::ranges::transform(seen, std::back_inserter(steps), &WatchedWriter::Seen::step);
    return steps;
}

TEST(FileWriter, SyncsTheDraftBeforeItsRenameAndTheFolderAfter) {
    for (const bool inTheBackground : {false, true}) {
        SCOPED_TRACE(inTheBackground ? "in the background" : "in lockstep");
        std::optional<BackgroundWrites> background;
        if (inTheBackground)
            background.emplace();
        const std::string path = Device::DataFolder() + "/file";
        ASSERT_TRUE(Files::WriteText(path, "old"));
        Files::WaitForWrites();
        WatchedWriter writer;
        ASSERT_TRUE(Files::WriteText(path, "new"));
        Files::WaitForWrites();

        const std::vector<WatchedWriter::Seen> seen = writer.StepsOf(path);
        EXPECT_THAT(Steps(seen), ElementsAre(WriterStep::Sync, WriterStep::Rename, WriterStep::SyncFolder));
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].onTheDisk, "old");
        EXPECT_EQ(seen[1].onTheDisk, "old");
        EXPECT_EQ(seen[2].onTheDisk, "new");
        EXPECT_EQ(OnTheDisk(path), "new");
        EXPECT_THAT(NamesOnTheDisk(Device::DataFolder()), testing::Contains("file"));
        for (const std::string& name : NamesOnTheDisk(Device::DataFolder()))
            EXPECT_THAT(name, testing::Not(testing::StartsWith("file."))) << "left behind";
    }
}

/// Only the last of the writes that wait reaches the disk, each whole: while one is under way, those after it wait as
/// one.
TEST(FileWriter, ALaterWriteTakesThePlaceOfOneNotBegun) {
    const BackgroundWrites background;
    const std::string folder = Device::DataFolder();
    const std::string path = folder + "/file", ahead = folder + "/ahead";
    WatchedWriter writer;
    writer.Hold();
    ASSERT_TRUE(Files::WriteText(ahead, "ahead"));
    ASSERT_EQ(writer.HeldAt(), ahead);
    for (const char* contents : {"1", "2", "3"})
        ASSERT_TRUE(Files::WriteText(path, contents));
    writer.LetGo();
    Files::WaitForWrites();
    EXPECT_THAT(Steps(writer.StepsOf(path)), ElementsAre(WriterStep::Sync, WriterStep::Rename, WriterStep::SyncFolder));
    EXPECT_EQ(OnTheDisk(path), "3");

    writer.Hold();
    ASSERT_TRUE(Files::WriteText(path, "a"));
    ASSERT_EQ(writer.HeldAt(), path);
    for (const char* contents : {"b", "c"})
        ASSERT_TRUE(Files::WriteText(path, contents));
    EXPECT_EQ(Files::ReadText(path), "c");
    writer.LetGo();
    Files::WaitForWrites();
    std::vector<std::string> renamedOver;
    for (const WatchedWriter::Seen& seen : writer.StepsOf(path)) {
        if (seen.step == WriterStep::SyncFolder)
            renamedOver.push_back(seen.onTheDisk);
    }
    EXPECT_THAT(renamedOver, ElementsAre("3", "a", "c"));
}

TEST(FileWriter, EveryLookAtAFileFindsWhatWasWrittenLastWhileTheWriterHoldsIt) {
    const BackgroundWrites background;
    const std::string folder = Device::DataFolder() + "/saves";
    const std::string kept = folder + "/kept", fresh = folder + "/fresh", dropped = folder + "/dropped";
    ASSERT_TRUE(Files::WriteText(kept, "old") && Files::WriteText(dropped, "old"));
    Files::WaitForWrites();
    WatchedWriter writer;
    writer.Hold();
    ASSERT_TRUE(Files::WriteText(folder + "/ahead", ""));
    ASSERT_EQ(writer.HeldAt(), folder + "/ahead");
    ASSERT_TRUE(Files::WriteText(kept, "newer") && Files::WriteText(fresh, "fresh") &&
                Files::WriteText(dropped, "newer"));

    EXPECT_EQ(OnTheDisk(kept), "old");
    EXPECT_EQ(OnTheDisk(fresh), "none");
    EXPECT_EQ(Files::ReadText(kept), "newer");
    EXPECT_EQ(Files::ReadText(fresh), "fresh");
    EXPECT_EQ(Files::ReadHead(fresh, 2), Bytes({'f', 'r'}));
    EXPECT_TRUE(Files::Exists(fresh));
    EXPECT_EQ(Files::Size(fresh), 5);
    EXPECT_THAT(Files::ListFiles(folder), ElementsAre("ahead", "dropped", "fresh", "kept"));
    EXPECT_THAT(PathUtility::GetFileSystemEntries(folder, "*", PathUtility::SearchOption::AllDirectories),
                ElementsAre(folder + "/ahead", folder + "/dropped", folder + "/fresh", folder + "/kept"));
    ASSERT_TRUE(Files::Link(kept, folder + "/linked") && Files::Copy(kept, folder + "/copied"));
    EXPECT_EQ(Files::ReadText(folder + "/linked"), "newer");
    EXPECT_EQ(Files::ReadText(folder + "/copied"), "newer");
    // Dropped before the writer begins on it, so that it cannot come back.
    EXPECT_TRUE(Files::Remove(dropped));
    EXPECT_FALSE(Files::Exists(dropped));

    writer.LetGo();
    Files::WaitForWrites();
    EXPECT_EQ(OnTheDisk(kept), "newer");
    EXPECT_EQ(OnTheDisk(folder + "/linked"), "newer");
    EXPECT_EQ(OnTheDisk(dropped), "none");
    EXPECT_THAT(NamesOnTheDisk(folder), ElementsAre("ahead", "copied", "fresh", "kept", "linked"));

    // Nor while the writer syncs it.
    writer.Hold();
    ASSERT_TRUE(Files::WriteText(dropped, "again"));
    ASSERT_EQ(writer.HeldAt(), dropped);
    EXPECT_TRUE(Files::Remove(dropped));
    writer.LetGo();
    Files::WaitForWrites();
    EXPECT_EQ(OnTheDisk(dropped), "none");
    EXPECT_FALSE(Files::Exists(dropped));

    // A move takes what was written last.
    ASSERT_TRUE(Files::WriteText(kept, "last") && Files::Move(kept, folder + "/moved"));
    EXPECT_EQ(OnTheDisk(folder + "/moved"), "last");
    EXPECT_FALSE(Files::Exists(kept));
}

/// The offline save's key is looked for before each save: one that the writer holds is there, and no new one replaces
/// it.
TEST(FileWriter, AKeyThatTheWriterHoldsIsFound) {
    const BackgroundWrites background;
    const std::string folder = Device::DataFolder();
    WatchedWriter writer;
    writer.Hold();
    ASSERT_TRUE(Files::WriteText(folder + "/ahead", ""));
    ASSERT_EQ(writer.HeldAt(), folder + "/ahead");
    const KeyStore store(folder + "/key");
    const Bytes key(32, 7);
    ASSERT_TRUE(store.Save(key));
    EXPECT_EQ(store.Load(), key);
}

TEST(FileWriter, TheRunsResetAndTheExitWaitForWhatIsPending) {
    const BackgroundWrites background;
    const std::string path = Device::DataFolder() + "/file";
    {
        WatchedWriter writer;
        writer.Hold();
        ASSERT_TRUE(Files::WriteText(path, "reset"));
        ASSERT_EQ(writer.HeldAt(), path);
        const std::jthread lettingGo([&] {
            std::this_thread::sleep_for(100ms);
            writer.LetGo();
        });
        World::Reset();
        EXPECT_EQ(OnTheDisk(path), "reset");
    }

    // The child's exit ends the test program's own statics too, which remove the test's data folder: it writes
    // elsewhere, and last.
    const TemporaryFolder elsewhere;
    const std::string written = elsewhere.Path() / "file";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Files::SetWriterHook([](WriterStep, const std::string&) {
            std::this_thread::sleep_for(100ms);
            return true;
        });
        std::exit(Files::WriteText(written, "exit") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(OnTheDisk(written), "exit");
}

/// A program killed while its writer holds a draft: the next start takes the draft, unless it was written before
/// the machine last started, when a power cut may have torn it.
TEST(FileWriter, ACrashLosesNothingThatWasWrittenButADraftOfAnotherBootIsNotRead) {
    const BackgroundWrites background;
    const std::string folder = Device::DataFolder();
    const std::string path = folder + "/file";
    ASSERT_TRUE(Files::WriteText(path, "old"));
    Files::WaitForWrites();
    const auto crashWhileWriting = [&](const char* contents) {
        int written[2];
        ASSERT_EQ(pipe(written), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Files::SetWriterHook([](WriterStep, const std::string&) {
                std::this_thread::sleep_for(LONGEST_HOLD);
                return true;
            });
            const char done = Files::WriteText(path, contents) ? 1 : 0;
            (void)!write(written[1], &done, 1);
            pause();
            _exit(0);
        }
        char done = 0;
        ASSERT_EQ(read(written[0], &done, 1), 1);
        ASSERT_EQ(done, 1);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(written[0]);
        close(written[1]);
    };

    crashWhileWriting("new");
    EXPECT_EQ(OnTheDisk(path), "old");
    EXPECT_EQ(Files::ReadText(path), "new");
    Files::WaitForWrites();
    EXPECT_EQ(OnTheDisk(path), "new");
    EXPECT_THAT(NamesOnTheDisk(folder), testing::Contains("file"));

    crashWhileWriting("torn?");
    std::vector<std::string> drafts;
    std::ranges::copy_if(NamesOnTheDisk(folder), std::back_inserter(drafts),
                         [](const std::string& name) { return name.starts_with("file.") && name != "file.draft"; });
    ASSERT_EQ(drafts.size(), 1u);
    // The boot's mark is the part before the last dot.
    std::string ofAnotherBoot = drafts[0];
    const size_t mark = ofAnotherBoot.rfind('.', ofAnotherBoot.rfind('.') - 1) + 1;
    ofAnotherBoot.replace(mark, ofAnotherBoot.rfind('.') - mark, std::string(16, '0'));
    std::filesystem::rename(folder + "/" + drafts[0], folder + "/" + ofAnotherBoot);
    EXPECT_EQ(Files::ReadText(path), "new");
    EXPECT_THAT(Files::ListFiles(folder), testing::Not(testing::Contains(testing::StartsWith("file."))));
}

/// What another boot left is never read, so the next run's first write into the folder deletes it, drafts and dropped
/// ones alike, and nothing else.
TEST(FileWriter, TheNamesOfAnotherBootAreDeletedInTheNextRun) {
    const std::string folder = Device::DataFolder();
    const std::string ofAnotherBoot = ".0123456789abcdef";
    ASSERT_NE(Files::Writer::ReadyName(folder + "/file"), folder + "/file" + ofAnotherBoot + ".ready");
    const std::vector<std::string> left = {"file" + ofAnotherBoot + ".ready", "file" + ofAnotherBoot + ".syncing",
                                           "file" + ofAnotherBoot + ".dropped", "other" + ofAnotherBoot + ".dropped"};
    ASSERT_TRUE(Files::WriteText(folder + "/file", "first run"));
    Files::WaitForWrites();
    for (const std::string& name : left)
        std::ofstream(folder + "/" + name) << "left by a crash";
    std::ofstream(folder + "/notes" + ofAnotherBoot) << "the player's";
    ASSERT_TRUE(Files::WriteText(folder + "/file", "same run"));
    Files::WaitForWrites();
    EXPECT_THAT(NamesOnTheDisk(folder), testing::IsSupersetOf(left)) << "a folder is swept once in a run";

    World::Reset();
    ASSERT_TRUE(Files::WriteText(folder + "/another", "next run"));
    Files::WaitForWrites();
    EXPECT_THAT(NamesOnTheDisk(folder), ElementsAre("another", "file", "notes" + ofAnotherBoot));
    EXPECT_EQ(Files::ReadText(folder + "/file"), "same run");
}

/// Saves leave the disk to the writer, also one that replaces a save that the writer has not begun: a frame that has
/// the system write a file out waits for a busy disk. A file system that allocates late writes out a file that was
/// emptied as it is closed, and one renamed over another as it is renamed; on one that does neither, there is nothing
/// to see but the saves.
TEST(FileWriter, SavesThatTheWriterHasNotBegunStayInMemory) {
    const BackgroundWrites background;
    const std::string folder = Device::DataFolder();
    const std::string probe = folder + "/probe";
    std::ofstream(probe) << "probe";
    // Elsewhere the saves are checked as saves alone.
    const bool canTell = IsOnlyInMemory(probe) == true;
    WatchedWriter writer;
    writer.Hold();
    ASSERT_TRUE(Files::WriteText(folder + "/ahead", ""));
    ASSERT_EQ(writer.HeldAt(), folder + "/ahead");

    LocalSaveData save;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        save.SelectedPartyIndex() = round;
        ASSERT_TRUE(save.Save());
        for (const std::string& name : NamesOnTheDisk(folder)) {
            if (canTell && name.starts_with("s.d") && name.ends_with(".ready"))
                EXPECT_EQ(IsOnlyInMemory(folder + "/" + name), true) << name << " was written out by the save";
        }
    }

    writer.LetGo();
    Files::WaitForWrites();
    LocalSaveData loaded, backup;
    ASSERT_TRUE(loaded.Load() && backup.Load(backup.SaveFileBak()));
    EXPECT_EQ(loaded.SelectedPartyIndex(), 3);
    EXPECT_EQ(backup.SelectedPartyIndex(), 2);
    EXPECT_THAT(NamesOnTheDisk(folder), ElementsAre("ahead", "probe", "s.d", "s.d2"));
}

TEST(FileWriter, ANameTooLongForTheWritersNamesIsRefusedWhole) {
    const BackgroundWrites background;
    const std::string folder = Device::DataFolder() + "/names";
    const std::string longest(230, 'n');
    ASSERT_TRUE(Files::WriteText(folder + "/" + longest, "kept"));
    EXPECT_FALSE(Files::WriteText(folder + "/" + longest + "n", "refused"));
    EXPECT_FALSE(Files::Link(folder + "/" + longest, folder + "/" + longest + "n"));
    EXPECT_FALSE(Files::Exists(folder + "/" + longest + "n"));
    Files::WaitForWrites();
    EXPECT_EQ(Files::ReadText(folder + "/" + longest), "kept");
    EXPECT_THAT(NamesOnTheDisk(folder), ElementsAre(longest));
}

TEST(FileWriter, ADiskThatRefusesAStepSaysSoAndNeverLeavesHalfAFile) {
    const BackgroundWrites background;
    const std::string path = Device::DataFolder() + "/file";
    const struct {
        WriterStep failing;
        const char* held;
        const char* said;
    } cases[] = {
        {WriterStep::Sync, "old", "was not saved: the disk refused it"},
        {WriterStep::Rename, "old", "was not saved: the disk refused it"},
        {WriterStep::SyncFolder, "new", "is saved, but a power cut may still give back its former contents"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.said);
        ASSERT_TRUE(Files::WriteText(path, "old"));
        Files::WaitForWrites();
        const CapturedLog log;
        {
            WatchedWriter writer;
            writer.Fail(one.failing);
            ASSERT_TRUE(Files::WriteText(path, "new"));
        }
        EXPECT_THAT(log.Text(), testing::HasSubstr(path + " " + one.said));
        EXPECT_EQ(Files::ReadText(path), one.held);
        EXPECT_EQ(OnTheDisk(path), one.held);
        EXPECT_THAT(NamesOnTheDisk(Device::DataFolder()), testing::Contains("file"));
        for (const std::string& name : NamesOnTheDisk(Device::DataFolder()))
            EXPECT_THAT(name, testing::Not(testing::StartsWith("file."))) << "left behind";
        EXPECT_THAT(Files::ListFiles(Device::DataFolder()), testing::Contains("file"));
    }
}

/// A new file whose draft the disk refuses is gone, also for a look that found the draft while the writer held it and
/// that would answer again from memory.
TEST(FileWriter, ANewFileThatTheDiskRefusedIsNotThereForALookAgain) {
    const BackgroundWrites background;
    const std::string path = Device::DataFolder() + "/refused";
    for (const WriterStep failing : {WriterStep::Sync, WriterStep::Rename}) {
        SCOPED_TRACE(failing == WriterStep::Sync ? "sync" : "rename");
        const CapturedLog log;
        {
            WatchedWriter writer;
            writer.Hold();
            writer.Fail(failing);
            ASSERT_TRUE(Files::WriteText(path, "new"));
            ASSERT_EQ(writer.HeldAt(), path);
            EXPECT_TRUE(Files::ExistsAsLastSeen(path));
        }
        EXPECT_THAT(log.Text(), testing::HasSubstr(path + " was not saved: the disk refused it"));
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_FALSE(Files::ExistsAsLastSeen(path));
    }
}

/// Saves a change of the settings in each update.
class Saver : public Component {
    COMPONENT(Saver, Component);

public:
    int changes = 0;
    bool saved = false;

private:
    void Update() override {
        LocalSaveData save;
        save.SelectedPartyIndex() = ++changes;
        saved = save.Save();
    }
};
FIELDS(Saver);

TEST(FileWriter, AFrameThatSavesDoesNotWaitForTheDisk) {
    const BackgroundWrites background;
    const auto saver = Node::Create("Saver")->AddComponent<Saver>();
    WatchedWriter writer;
    writer.Hold();
    FrameAccount::SetOn(true);
    for (int frame = 0; frame < 3; ++frame)
        World::RunFrame(Time::FIXED_STEP);
    const std::vector<FrameStep> steps = FrameAccount::LastSteps();
    FrameAccount::SetOn(false);

    // The writer holds a save still, and the frames went on. It may only come to hold it after they have.
    EXPECT_THAT(writer.HeldAt(), testing::StartsWith(Device::DataFolder() + "/s.d"));
    EXPECT_TRUE(saver->saved);
    LocalSaveData loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.SelectedPartyIndex(), 3);
    LocalSaveData backup;
    ASSERT_TRUE(backup.Load(backup.SaveFileBak()));
    EXPECT_EQ(backup.SelectedPartyIndex(), 2);
    const auto writes = std::ranges::find(steps, "file writes", &FrameStep::name);
    ASSERT_NE(writes, steps.end());
    EXPECT_LT(writes->milliseconds, 1000);

    writer.LetGo();
    Files::WaitForWrites();
    LocalSaveData again;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.SelectedPartyIndex(), 3);
}

} // namespace
