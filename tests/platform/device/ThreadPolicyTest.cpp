#include "platform/device/ThreadPolicy.h"

#include "engine/core/JobQueue.h"
#include "platform/assets/AssetBundle.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/web/DownloadHandler.h"
#include "platform/web/WebRequest.h"
#include "support/TestDevice.h"
#include "support/TlsServer.h"

#include <sched.h>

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
    const int opener = ReadOn([](std::function<void()> read) { AssetBundle::RunOnOpeners(std::move(read)); });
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
    while (!request.IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(recorder->policy);
    EXPECT_EQ(*recorder->policy, SCHED_BATCH) << "the network thread";
}

} // namespace
