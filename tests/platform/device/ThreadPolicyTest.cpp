#include "platform/device/ThreadPolicy.h"

#include "engine/core/JobQueue.h"
#include "platform/assets/AssetBundle.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Window.h"
#include "platform/scene/World.h"
#include "platform/web/DownloadHandler.h"
#include "platform/web/WebRequest.h"
#include "support/RealThreads.h"
#include "support/TestDevice.h"
#include "support/TlsServer.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace {

/// What the system reads back for the thread that `run` hands `read` to, waited for.
int ReadOn(const std::function<void(std::function<void()> read)>& run) {
    auto promise = std::make_shared<std::promise<int>>();
    std::future<int> read = promise->get_future();
    run([promise] { promise->set_value(ThreadPolicy::OfThisThread()); });
    EXPECT_EQ(read.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return read.get();
}

/// The calling thread's niceness as the system reads it back.
int NicenessOfThisThread() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

/// Whether this process may raise a thread as the frames' thread asks, tried on a thread of its own that then ends.
bool MayRaise() {
    bool may = false;
    std::thread([&] {
        may = setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), ThreadPolicy::FRAMES_NICENESS) == 0;
    }).join();
    return may;
}

TEST(ThreadPolicy, TheFramesThreadIsRaisedAndTheThreadsItStartsAreNot) {
    const bool mayRaise = MayRaise();
    const int before = NicenessOfThisThread();
    Window::Get();
    if (!mayRaise) {
        // No CAP_SYS_NICE, and RLIMIT_NICE too low, as on a player's desktop: the window is made all the same, and
        // the frames run as the ordinary work they were.
        EXPECT_EQ(NicenessOfThisThread(), before) << "the thread that made the window";
        EXPECT_EQ(ThreadPolicy::OfThisThread(), SCHED_OTHER);
        return;
    }
    EXPECT_EQ(NicenessOfThisThread(), ThreadPolicy::FRAMES_NICENESS) << "the thread that made the window";
    EXPECT_EQ(ThreadPolicy::OfThisThread(), SCHED_OTHER);
    int started = ThreadPolicy::FRAMES_NICENESS;
    std::chrono::nanoseconds startedSlice{};
    std::thread([&] {
        started = NicenessOfThisThread();
        startedSlice = ThreadPolicy::SliceOfThisThread();
    }).join();
    EXPECT_GE(started, 0) << "a thread started by the frames' thread";
    // A system older than slices of a thread's own choosing reads back none, and runs the frames with its own.
    if (startedSlice > std::chrono::nanoseconds::zero()) {
        EXPECT_EQ(ThreadPolicy::SliceOfThisThread(), ThreadPolicy::FRAMES_SLICE);
        EXPECT_LT(startedSlice, ThreadPolicy::FRAMES_SLICE) << "a thread started by the frames' thread";
    }
}

TEST(ThreadPolicy, WhereTheRaiseIsRefusedTheFramesRunAsBeforeAndTheLogSaysSoOnceInARun) {
    int moved = 0;
    int policy = -1;
    int refusals = 0;
    std::chrono::nanoseconds slice{};
    const Log::Sink previous = Log::SetSink(
        [&](Log::Level, std::string_view message) { refusals += Strings::Contains(message, "not raised"); });
    // Neither the limit nor the capability lets the thread below raise itself, as on a player's desktop. The limit
    // is the process's, and only its soft value moves, back as it was afterwards; capabilities are the thread's own.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NICE, &limit), 0);
    const rlimit held{.rlim_cur = 0, .rlim_max = limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NICE, &held), 0);
    const auto refusedTwice = [&] {
        std::thread([&] {
            __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
            __user_cap_data_struct data[2] = {};
            ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
            data[CAP_TO_INDEX(CAP_SYS_NICE)].effective &= ~CAP_TO_MASK(CAP_SYS_NICE);
            ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
            const int before = NicenessOfThisThread();
            ThreadPolicy::Frames();
            ThreadPolicy::Frames();
            moved = NicenessOfThisThread() - before;
            policy = ThreadPolicy::OfThisThread();
            slice = ThreadPolicy::SliceOfThisThread();
        }).join();
    };
    refusedTwice();
    EXPECT_EQ(refusals, 1) << "the refusal is logged once";
    // A test starts the game again in the same process: its next run says so too.
    World::Reset();
    refusedTwice();
    setrlimit(RLIMIT_NICE, &limit);
    Log::SetSink(previous);
    EXPECT_EQ(moved, 0) << "the niceness moved";
    EXPECT_EQ(policy, SCHED_OTHER);
    EXPECT_LT(slice, ThreadPolicy::FRAMES_SLICE);
    EXPECT_EQ(refusals, 2) << "the refusal is logged once in each run";
}

struct PolicyRecorder : DownloadHandler {
    bool ReceiveData(ByteView) override {
        if (!policy)
            policy = ThreadPolicy::OfThisThread();
        return true;
    }
    std::optional<int> policy;
};

TEST(ThreadPolicy, EveryBackgroundThreadOfTheGameRunsAsBatchWork) {
    JobQueue::Create();
    AssetBundle::SetLockstep(false);
    const int worker = ReadOn([](std::function<void()> read) {
        auto job = MakeRef<Job>();
        job->SetFunction([read](int&) { read(); }, MakeRef<int>(0));
        JobQueue::Enqueue(job);
    });
    const int opener =
        ReadOn([](std::function<void()> read) { EXPECT_TRUE(AssetBundle::RunOnOpeners(std::move(read))); });
    AssetBundle::SetLockstep(true);
    EXPECT_EQ(worker, SCHED_BATCH) << "a job worker";
    EXPECT_EQ(opener, SCHED_BATCH) << "a bundle opener";

    std::optional<int> writer;
    {
        const BackgroundWrites background;
        Files::SetWriterHook([&](Files::WriterStep, const std::string&) {
            writer = writer.value_or(ThreadPolicy::OfThisThread());
            return true;
        });
        ASSERT_TRUE(Files::WriteText(Device::DataFolder() + "/policy", "written"));
        Files::WaitForWrites();
        Files::SetWriterHook({});
    }
    ASSERT_TRUE(writer);
    EXPECT_EQ(*writer, SCHED_BATCH) << "the file writer";

    const TlsServer server([](const TlsServer::Request&) { return TlsServer::Reply{.status = 200, .body = "body"}; });
    server.Trust();
    const auto recorder = std::make_shared<PolicyRecorder>();
    WebRequest request(server.Origin());
    request.SetDownloadHandler(recorder);
    request.Send();
    ASSERT_TRUE(WaitInTime([&] { return request.IsDone(); }));
    ASSERT_TRUE(recorder->policy);
    EXPECT_EQ(*recorder->policy, SCHED_BATCH) << "the network thread";
}

} // namespace
