#include "platform/scene/FrameAccount.h"

#include "platform/assets/AssetBundle.h"
#include "platform/audio/SoundBank.h"
#include "platform/device/Files.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

/// Works as long as it is told in each of its updates.
class Worker : public Component {
    COMPONENT(Worker, Component);

public:
    std::chrono::milliseconds work{0};

private:
    void Update() override {
        for (const Clock::time_point until = Clock::now() + work; Clock::now() < until;) {
        }
    }
};
FIELDS(Worker);

class Idler : public Component {
    COMPONENT(Idler, Component);
    void Update() override {}
};
FIELDS(Idler);

const FrameStep* StepNamed(std::string_view name) {
    const std::vector<FrameStep>& steps = FrameAccount::LastSteps();
    const auto found = std::ranges::find(steps, name, &FrameStep::name);
    return found == steps.end() ? nullptr : &*found;
}

TEST(FrameAccount, NamesTheSlowestComponentTheServicesAndTheNodesSwept) {
    Node::Create("Quick")->AddComponent<Idler>();
    Node::Create("Slow")->AddComponent<Worker>()->work = std::chrono::milliseconds(3);
    Node::Create("Quick too")->AddComponent<Idler>();
    const Handle<Node> doomed = Node::Create("Doomed");
    for (const char* child : {"a", "b", "c"}) {
        Node::Create(child, doomed);
    }
    FrameAccount::SetOn(true);
    World::RunFrame(Time::FIXED_STEP);
    doomed->Destroy();
    World::RunFrame(Time::FIXED_STEP);

    const FrameStep* update = StepNamed("update");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->count, 3);
    EXPECT_EQ(update->slowest, "Worker");
    EXPECT_GE(update->slowestMs, 3);
    EXPECT_GE(update->milliseconds, update->slowestMs);
    const FrameStep* sweep = StepNamed("sweep");
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->count, 4);
    // The platform's services by their names, in the frame's order.
    const auto& steps = FrameAccount::LastSteps();
    const auto mixer = std::ranges::find(steps, "mixer", &FrameStep::name);
    ASSERT_NE(mixer, steps.end());
    EXPECT_LT(std::ranges::find(steps, "layout", &FrameStep::name), mixer);
    EXPECT_GT(std::ranges::find(steps, "sweep", &FrameStep::name), mixer);

    FrameAccount::SetOn(false);
    World::RunFrame(Time::FIXED_STEP);
    EXPECT_TRUE(FrameAccount::LastSteps().empty());
}

/// Reads files in its updates: those it is told to, and one more through a task that stands in for a worker's; and
/// writes one, as a save does.
class Reader : public Component {
    COMPONENT(Reader, Component);

public:
    std::vector<std::string> files;
    std::string bank;
    std::string onAWorker;
    std::string written;
    std::string lookedAt;

private:
    void Update() override {
        for (const std::string& file : files)
            (void)Files::Read(file);
        if (!lookedAt.empty())
            (void)(Files::Exists(lookedAt) || Files::FolderExists(lookedAt));
        if (!written.empty())
            (void)Files::Write(written, Bytes(100));
        if (!bank.empty())
            (void)SoundBank::Open(bank, "");
        if (!onAWorker.empty())
            EXPECT_TRUE(
                AssetBundle::RunOnOpeners([this] { (void)(Files::Exists(onAWorker) && Files::Read(onAWorker)); }));
    }
};
FIELDS(Reader);

TEST(FrameAccount, NamesTheFilesThatTheFrameReadWroteAndLookedAtButNotAWorkersInItsPlace) {
    const TemporaryFolder folder;
    const std::string small = folder.Path() / "small";
    const std::string large = folder.Path() / "large";
    const std::string workers = folder.Path() / "workers";
    ASSERT_TRUE(Files::Write(small, Bytes(10)));
    ASSERT_TRUE(Files::Write(large, Bytes(1 << 20)));
    ASSERT_TRUE(Files::Write(workers, Bytes(10)));
    // A sound bank is opened by a reader of its own.
    const std::string bank = folder.Path() / "bank";
    ASSERT_TRUE(Files::Write(bank, Strings::AsBytes(SoundBank::Encode({}, {}, false).bank)));
    const auto reader = Node::Create("Reader")->AddComponent<Reader>();
    reader->files = {small, large, folder.Path() / "missing"};
    reader->bank = bank;
    reader->onAWorker = workers;
    const std::string save = folder.Path() / "save";
    reader->written = save;
    reader->lookedAt = folder.Path();
    AssetBundle::SetLockstep(true);
    FrameAccount::SetOn(true);
    World::RunFrame(Time::FIXED_STEP);

    // The missing file was tried too: the frame asked the disk for it.
    const FrameStep* reads = StepNamed("file reads");
    ASSERT_TRUE(reads);
    EXPECT_EQ(reads->count, 4);
    EXPECT_GE(reads->milliseconds, reads->slowestMs);
    EXPECT_TRUE(Contains(std::vector<std::string>{small, large, folder.Path() / "missing", bank}, reads->slowest));
    // A write, until the disk has it, is a step of its own.
    const FrameStep* writes = StepNamed("file writes");
    ASSERT_TRUE(writes);
    EXPECT_EQ(writes->count, 1);
    EXPECT_EQ(writes->slowest, save);
    EXPECT_GE(writes->milliseconds, writes->slowestMs);
    // So is a look at whether a file or a folder is there, which the disk may keep waiting as a read: the folder looked
    // at as a file and as a folder. The write makes sure that its folder is there, which the writes before it found.
    const FrameStep* looks = StepNamed("file looks");
    ASSERT_TRUE(looks);
    EXPECT_EQ(looks->count, 2);
    EXPECT_EQ(looks->slowest, folder.Path().string());

    // Only this frame's.
    reader->files.clear();
    reader->bank.clear();
    reader->written.clear();
    reader->lookedAt.clear();
    World::RunFrame(Time::FIXED_STEP);
    EXPECT_FALSE(StepNamed("file reads"));
    EXPECT_FALSE(StepNamed("file writes"));
    EXPECT_FALSE(StepNamed("file looks"));

    FrameAccount::SetOn(false);
    AssetBundle::SetLockstep(false);
}

} // namespace
