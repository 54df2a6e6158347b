#include "assets/bundles/RunJob.h"

#include "engine/core/CorvelDefs.h"
#include "engine/core/JobQueue.h"
#include "platform/assets/AssetBundle.h"
#include "platform/device/ReadTally.h"

namespace {

/// Leaves room in the queue for everybody else.
constexpr int MAX_QUEUED = CorvelDefs::JOB_QUEUE_JOB_MAX / 2;

int s_QueuedCount = 0;

/// Also gives its place back when the routine is stopped.
struct QueuePlace {
    QueuePlace() { ++s_QueuedCount; }
    ~QueuePlace() { --s_QueuedCount; }
};

} // namespace

Routine RunJob(Ref<Job> job) {
    while (s_QueuedCount >= MAX_QUEUED)
        co_await NextFrame();
    const QueuePlace place;
    if (AssetBundle::IsLockstep()) {
        // Run in a worker's place: its reads are not the frame's.
        const Files::UntalliedReads asAWorker;
        job->Invoke();
    } else {
        JobQueue::Enqueue(job);
    }
    co_await WaitUntil([&job] { return job->IsDone(); });
}
