#include "engine/core/JobQueue.h"

#include "engine/core/CorvelDefs.h"
#include "platform/core/Threads.h"
#include "platform/device/ReadTally.h"
#include "platform/device/ThreadPolicy.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr int BARRIER_BITS = (1 << CorvelDefs::JOB_QUEUE_MASK_BIT_FLAG_NUM) - 1;

class WorkerPool {
public:
    /// With the workers that the system gives: a system short of threads leaves it fewer, and with none it runs each
    /// job on the thread that queues it, as after the release. The queue never waits for a worker that it lacks.
    WorkerPool() {
        std::string refusal;
        for (int i = 0; i < CorvelDefs::JOB_QUEUE_THREAD_NUM; ++i) {
            try {
                std::jthread worker = Threads::Start<std::jthread>([this] { Exec(); });
                const std::scoped_lock lock(m_Lock);
                m_workerThreads.push_back(std::move(worker));
            } catch (const std::system_error& error) {
                refusal = error.what();
            }
        }
        const std::scoped_lock lock(m_Lock);
        if (!refusal.empty()) {
            Log::Warning("The job queue works with {} of its {} workers: no thread can be started for the rest ({})",
                         m_workerThreads.size(), CorvelDefs::JOB_QUEUE_THREAD_NUM, refusal);
        }
        m_exit |= m_workerThreads.empty();
    }
    ~WorkerPool() {
        ReleaseJobQueue();
        // A worker that failed released the queue itself and may still be running what was left.
        std::vector<std::jthread> retired;
        {
            const std::scoped_lock lock(m_Lock);
            retired = std::exchange(m_retired, {});
        }
        retired.clear();
    }

    void EnqueueJob(const Ref<Job>& job) {
        std::unique_lock lock(m_Lock);
        m_JobTaken.wait(lock, [this] { return m_exit || Count(m_jobs) < CorvelDefs::JOB_QUEUE_JOB_MAX; });
        if (m_exit) {
            lock.unlock();
            job->Invoke();
            return;
        }
        m_jobs.push_back(job);
        m_WakeUp.notify_all();
    }

    /// Once only, whoever calls it first: the main thread at the end, or a worker whose own loop failed.
    void ReleaseJobQueue() {
        std::vector<std::jthread> workers;
        {
            const std::scoped_lock lock(m_Lock);
            m_exit = true;
            workers = std::exchange(m_workerThreads, {});
        }
        m_WakeUp.notify_all();
        m_JobTaken.notify_all();
        for (std::jthread& worker : workers) {
            if (worker.get_id() == std::this_thread::get_id()) {
                // A thread cannot wait for itself; the pool's owner does.
                const std::scoped_lock lock(m_Lock);
                m_retired.push_back(std::move(worker));
            }
        }
        workers.clear();
        std::deque<Ref<Job>> left;
        {
            const std::scoped_lock lock(m_Lock);
            left = std::exchange(m_jobs, {});
        }
        for (const Ref<Job>& job : left) {
            job->Invoke();
        }
    }

    void BreakNextDequeue() {
        const std::scoped_lock lock(m_Lock);
        m_isBroken = true;
    }

private:
    void Exec() {
        ThreadPolicy::Background();
        try {
            Serve();
        } catch (...) {
            // Jobs catch their own failures; this is the loop itself. What waits is run rather than left waiting.
            Log::Error("a worker failed and the job queue runs its jobs on the caller from now on");
            ReleaseJobQueue();
        }
    }

    void Serve() {
        std::unique_lock lock(m_Lock);
        while (!m_exit) {
            Ref<Job> job = DequeueJob();
            if (!job) {
                m_WakeUp.wait(lock);
                continue;
            }
            // Read first: once the job is done, its producer may clear it. Only the low bits bar others: a higher one
            // would have no count of its holders to let it go by, and would bar its kind for good.
            const int bits = job->GetJobFlagMask() & BARRIER_BITS;
            m_barrierJobFlagMask |= bits;
            lock.unlock();
            job->Invoke();
            // A producer that has let go of it already leaves the worker to free the job and what it carries (a
            // bundle's bytes, an answer's records), which it does before taking the lock that the frame hands jobs
            // over under.
            job = {};
            lock.lock();
            DoneJob(bits);
        }
    }

    /// Jobs that a running one bars keep their places.
    Ref<Job> DequeueJob() {
        if (std::exchange(m_isBroken, false)) {
            throw std::runtime_error("the job list is broken");
        }
        const auto found = std::ranges::find_if(
            m_jobs, [this](const Ref<Job>& job) { return (job->GetJobFlagMask() & m_barrierJobFlagMask) == 0; });
        if (found == m_jobs.end()) {
            return {};
        }
        const Ref<Job> job = *found;
        m_jobs.erase(found);
        m_JobTaken.notify_one();
        return job;
    }

    void DoneJob(int bits) {
        if (bits != 0) {
            m_barrierJobFlagMask &= ~bits;
            m_WakeUp.notify_all();
        }
    }

    /// Guards everything below.
    std::mutex m_Lock;
    std::condition_variable m_WakeUp;
    std::condition_variable m_JobTaken;
    std::deque<Ref<Job>> m_jobs;
    /// The bits of the running jobs. No bit has two holders, so it needs no counters.
    int m_barrierJobFlagMask = 0;
    bool m_exit = false;
    bool m_isBroken = false;
    std::vector<std::jthread> m_workerThreads;
    /// A worker that released the queue, to be waited for by the pool's owner.
    std::vector<std::jthread> m_retired;
};

std::unique_ptr<WorkerPool> s_Pool;
bool s_IsLockstep = false;

} // namespace

ON_RUN_RESET {
    s_Pool.reset();
    s_IsLockstep = false;
}

void JobQueue::Create() {
    s_Pool = std::make_unique<WorkerPool>();
}

bool JobQueue::IsCreated() {
    return s_Pool != nullptr;
}

void JobQueue::Enqueue(const Ref<Job>& job) {
    if (!s_Pool) {
        return;
    }
    if (!s_IsLockstep) {
        s_Pool->EnqueueJob(job);
        return;
    }
    // Run in a worker's place: its reads are not the frame's.
    const Files::UntalliedReads asAWorker;
    job->Invoke();
}

void JobQueue::Release() {
    if (s_Pool) {
        s_Pool->ReleaseJobQueue();
    }
}

void JobQueue::BreakNextDequeue() {
    if (s_Pool) {
        s_Pool->BreakNextDequeue();
    }
}

void JobQueue::UseLockstep() {
    s_IsLockstep = true;
}
