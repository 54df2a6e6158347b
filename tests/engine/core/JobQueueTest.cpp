#include "engine/core/JobQueue.h"

#include "engine/core/CorvelDefs.h"
#include "platform/core/Threads.h"
#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"
#include "support/RealThreads.h"

#include <filesystem>

#include <latch>
#include <semaphore>
#include <thread>

namespace {

class JobQueueTest : public testing::Test {
protected:
    JobQueueTest() { JobQueue::Create(); }

    static Ref<Job> Queue(std::function<void(int&)> work, int mask = 0) {
        auto job = MakeRef<Job>();
        job->SetFunction(std::move(work), MakeRef<int>(0));
        job->SetJobFlagMask(mask);
        JobQueue::Enqueue(job);
        return job;
    }

    static bool Finishes(const Ref<Job>& job) {
        return WaitInTime([&] { return job->IsDone(); });
    }
};

TEST_F(JobQueueTest, AThrowingJobEndsInErrorAndTheNextStillRuns) {
    const auto failing = Queue([](int&) { throw std::runtime_error("disk"); }, 1);
    const auto next = Queue([](int& result) { result = 7; }, 1);
    ASSERT_TRUE(Finishes(next));
    EXPECT_TRUE(failing->IsDone() && failing->IsError());
    EXPECT_FALSE(next->IsError());
    EXPECT_EQ(*next->GetObject<int>(), 7);
    const auto notAnException = Queue([](int&) { throw 42; });
    ASSERT_TRUE(Finishes(notAnException));
    EXPECT_TRUE(notAnException->IsError()) << "whatever is thrown";

    // A finished job is reused, and one without work ends at once without an error.
    failing->Clear();
    EXPECT_TRUE(failing->IsWait() && !failing->IsError() && failing->GetJobFlagMask() == 0);
    JobQueue::Enqueue(failing);
    ASSERT_TRUE(Finishes(failing));
    EXPECT_FALSE(failing->IsError());
    failing->Clear();
    failing->SetFunction([](int& result) { result = 9; }, MakeRef<int>(0));
    JobQueue::Enqueue(failing);
    ASSERT_TRUE(Finishes(failing));
    EXPECT_EQ(*failing->GetObject<int>(), 9);
}

TEST_F(JobQueueTest, ASharedBitHoldsAJobBackWhileLaterOnesPass) {
    const auto gate = std::make_shared<std::latch>(1);
    Queue([gate](int&) { gate->wait(); }, 1);
    const auto barred = Queue([](int&) {}, 1);
    EXPECT_TRUE(Finishes(Queue([](int&) {}, 2)));
    EXPECT_TRUE(barred->IsWait());
    gate->count_down();
    EXPECT_TRUE(Finishes(barred));
}

TEST_F(JobQueueTest, WorkersTakeJobsInTheOrderQueuedOffTheCallersThread) {
    // Sharing a bit, they run one at a time: in the order that the workers take them.
    const auto ran = std::make_shared<std::vector<std::pair<int, std::thread::id>>>();
    std::vector<Ref<Job>> jobs;
    for (int i = 0; i < 20; ++i) {
        jobs.push_back(Queue([ran, i](int&) { ran->emplace_back(i, std::this_thread::get_id()); }, 1));
    }
    ASSERT_TRUE(Finishes(jobs.back()));
    ASSERT_EQ(Count(*ran), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ((*ran)[i].first, i);
        EXPECT_NE((*ran)[i].second, std::this_thread::get_id()) << i;
    }
}

TEST_F(JobQueueTest, TheReleaseRunsWhatStillWaitsInTheOrderQueuedOnTheReleasingThread) {
    const auto gate = std::make_shared<std::latch>(1);
    const std::vector<Ref<Job>> busy = {Queue([gate](int&) { gate->wait(); }), Queue([gate](int&) { gate->wait(); })};
    ASSERT_TRUE(WaitInTime([&] { return std::ranges::all_of(busy, &Job::IsProsessing); })) << "both workers held";
    const auto ran = std::make_shared<std::vector<std::pair<int, std::thread::id>>>();
    for (int i = 0; i < 10; ++i) {
        Queue([ran, i](int&) { ran->emplace_back(i, std::this_thread::get_id()); }, i % 2);
    }
    // The workers are let go only once the release has begun, which a job queued from then on shows by running
    // within its call.
    std::jthread opener([gate] {
        (void)WaitInTime([] {
            // One queued before that runs later, on the releasing thread, so it keeps what it writes to itself.
            const auto probe = MakeRef<Job>();
            probe->SetFunction([](std::thread::id& ranOn) { ranOn = std::this_thread::get_id(); },
                               MakeRef<std::thread::id>());
            JobQueue::Enqueue(probe);
            return probe->IsDone() && *probe->GetObject<std::thread::id>() == std::this_thread::get_id();
        });
        gate->count_down();
    });
    JobQueue::Release();
    ASSERT_EQ(Count(*ran), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ((*ran)[i].first, i);
        EXPECT_EQ((*ran)[i].second, std::this_thread::get_id()) << i;
    }
}

TEST_F(JobQueueTest, BitsAboveTheSixteenthHoldNothingBack) {
    const auto gate = std::make_shared<std::latch>(1);
    constexpr int HIGH = 1 << CorvelDefs::JOB_QUEUE_MASK_BIT_FLAG_NUM;
    const auto holder = Queue([gate](int&) { gate->wait(); }, HIGH | 1);
    EXPECT_TRUE(Finishes(Queue([](int&) {}, HIGH))) << "a shared bit above the sixteenth bars nothing";
    const auto barred = Queue([](int&) {}, HIGH | 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(barred->IsWait()) << "a shared low bit still does";
    gate->count_down();
    EXPECT_TRUE(Finishes(barred));
    EXPECT_TRUE(Finishes(Queue([](int&) {}, HIGH))) << "and once it has run, nothing is left barred";
    EXPECT_TRUE(holder->IsDone());
}

TEST_F(JobQueueTest, EveryJobRunsOnceAcrossTheLimitAndTheRelease) {
    std::vector<Ref<Job>> jobs;
    for (int i = 0; i < 3 * CorvelDefs::JOB_QUEUE_JOB_MAX; ++i) {
        jobs.push_back(Queue([](int& runs) { ++runs; }, i % 3));
    }
    JobQueue::Release();
    jobs.push_back(Queue([](int& runs) { ++runs; }));
    for (const Ref<Job>& job : jobs) {
        ASSERT_TRUE(job->IsDone());
        ASSERT_EQ(*job->GetObject<int>(), 1);
    }
}

TEST_F(JobQueueTest, TheHundredAndFirstWaitingJobWaitsUntilAWorkerTakesOne) {
    const auto gate = std::make_shared<std::latch>(1);
    const std::vector<Ref<Job>> busy = {Queue([gate](int&) { gate->wait(); }), Queue([gate](int&) { gate->wait(); })};
    ASSERT_TRUE(WaitInTime([&] { return std::ranges::all_of(busy, &Job::IsProsessing); })) << "both workers held";
    for (int i = 0; i < CorvelDefs::JOB_QUEUE_JOB_MAX; ++i) {
        Queue([](int&) {});
    }
    std::atomic<bool> isQueued = false;
    std::jthread producer([&] {
        Queue([](int&) {});
        isQueued = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(isQueued) << "the list is full";
    gate->count_down();
    producer.join();
    EXPECT_TRUE(isQueued);
}

// The frame hands jobs over under the queue's lock. A job whose producer has let go of it is freed by the worker, with
// what it carries (a bundle's bytes, an answer's records), outside that lock: the frame is not kept waiting meanwhile.
TEST_F(JobQueueTest, AWorkerFreesAJobItAloneHoldsOutsideTheLockThatJobsAreHandedOverUnder) {
    enum State { Running, Freeing, Freed };
    struct Carried {
        Carried(std::shared_ptr<std::atomic<State>> freed, std::shared_ptr<std::binary_semaphore> held)
            : state(std::move(freed)), release(std::move(held)) {}
        Carried(const Carried&) = delete;
        Carried& operator=(const Carried&) = delete;
        ~Carried() {
            *state = Freeing;
            (void)release->try_acquire_for(std::chrono::seconds(10));
            *state = Freed;
        }
        std::shared_ptr<std::atomic<State>> state;
        std::shared_ptr<std::binary_semaphore> release;
    };
    const auto state = std::make_shared<std::atomic<State>>(Running);
    const auto release = std::make_shared<std::binary_semaphore>(0);
    const auto go = std::make_shared<std::latch>(1);
    {
        const auto job = MakeRef<Job>();
        job->SetFunction([go](Carried&) { go->wait(); }, MakeRef<Carried>(state, release));
        JobQueue::Enqueue(job);
    }
    go->count_down();
    (void)WaitInTime([&] { return *state != Running; });
    ASSERT_EQ(*state, Freeing) << "the worker frees the job";
    const auto next = Queue([](int& result) { result = 1; });
    EXPECT_EQ(*state, Freeing) << "handed over while the worker still frees the other job";
    release->release();
    EXPECT_TRUE(Finishes(next));
}

TEST_F(JobQueueTest, AWorkerWhoseLoopFailsReleasesTheQueueAndLaterJobsRunOnTheCaller) {
    const CapturedLog log;
    JobQueue::BreakNextDequeue();
    const auto first = Queue([](int& runs) { ++runs; });
    // The other worker may still take a job or two before the failing one has released the queue.
    bool isInline = false;
    for (int tries = 0; tries < 10'000 && !isInline; ++tries) {
        std::thread::id ranOn;
        const auto probe = Queue([&ranOn](int&) { ranOn = std::this_thread::get_id(); });
        isInline = probe->IsDone() && ranOn == std::this_thread::get_id();
        ASSERT_TRUE(Finishes(probe));
    }
    EXPECT_TRUE(isInline) << "later jobs run within the call";
    EXPECT_TRUE(Finishes(first)) << "run by the worker that is left or by the release";
    EXPECT_TRUE(log.Has("a worker failed"));
}

// A system short of threads gives the queue fewer workers than it asks for: it works with those it has, and with none
// runs each job on the thread that queues it. It never waits for a worker that did not start.
TEST_F(JobQueueTest, RefusedWorkersLeaveTheQueueWorkingWithThoseItHas) {
    // The second refused, as a system with room for one more thread refuses it, had frozen the start for good: the
    // first was waited for on a wake-up that nothing gave.
    for (const auto [refused, after] : {std::pair(1, 1), std::pair(1, 0), std::pair(2, 0)}) {
        SCOPED_TRACE(fmt::format("{} refused after {}", refused, after));
        const CapturedLog log;
        Threads::RefuseNext(refused, after);
        JobQueue::Create();
        Threads::RefuseNext(0);
        EXPECT_TRUE(log.Has(fmt::format("The job queue works with {} of its 2 workers", 2 - refused))) << log.Text();
        // Sharing a bit, they run one at a time, wherever they run.
        const auto ranOn = std::make_shared<std::vector<std::thread::id>>();
        std::vector<Ref<Job>> jobs;
        for (int i = 0; i < 3; ++i) {
            jobs.push_back(Queue([ranOn](int&) { ranOn->push_back(std::this_thread::get_id()); }, 1));
            if (refused == 2) {
                EXPECT_TRUE(jobs.back()->IsDone()) << "without a worker, within its call";
            }
        }
        ASSERT_TRUE(Finishes(jobs.back()));
        ASSERT_EQ(ranOn->size(), 3u);
        for (const std::thread::id thread : *ranOn) {
            EXPECT_EQ(thread == std::this_thread::get_id(), refused == 2) << "on the worker left, or on the caller";
        }
        JobQueue::Release();
    }
}

// A job run at once in lockstep stands in for a worker's: the frame's tally of reads leaves its reads out.
TEST_F(JobQueueTest, InLockstepAJobRunsAtOnceAndItsReadsAreNotTheCallers) {
    const std::string path = (std::filesystem::temp_directory_path() / "jobqueue-lockstep-read").string();
    ASSERT_TRUE(Files::Write(path, Bytes{1, 2, 3}));
    JobQueue::UseLockstep();
    Files::StartTally();
    size_t read = 0;
    const auto job = Queue([&](int&) { read = Files::Read(path).value_or(Bytes()).size(); });
    const int tallied = Files::Tally().files;
    Files::StopTally();
    std::filesystem::remove(path);
    EXPECT_TRUE(job->IsDone());
    EXPECT_EQ(read, 3U);
    EXPECT_EQ(tallied, 0);
}

} // namespace
