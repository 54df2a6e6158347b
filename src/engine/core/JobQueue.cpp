#include "engine/core/JobQueue.h"

#include "engine/core/CorvelDefs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr int BARRIER_BITS = (1 << CorvelDefs::JOB_QUEUE_MASK_BIT_FLAG_NUM) - 1;

class WorkerPool {
public:
    WorkerPool() {
        for (int i = 0; i < CorvelDefs::JOB_QUEUE_THREAD_NUM; ++i) {
            m_workerThreads.emplace_back(&WorkerPool::Exec, this);
        }
    }
    ~WorkerPool() { ReleaseJobQueue(); }

    void EnqueueJob(const Ref<Job>& job) {
        if (m_workerThreads.empty()) {
            job->Invoke();
            return;
        }
        std::unique_lock lock(m_Lock);
        m_JobTaken.wait(lock, [this] { return Count(m_jobs) < CorvelDefs::JOB_QUEUE_JOB_MAX; });
        m_jobs.push_back(job);
        m_WakeUp.notify_all();
    }

    void ReleaseJobQueue() {
        {
            const std::scoped_lock lock(m_Lock);
            m_exit = true;
        }
        m_WakeUp.notify_all();
        m_workerThreads.clear();
        for (const Ref<Job>& job : std::exchange(m_jobs, {})) {
            job->Invoke();
        }
    }

private:
    void Exec() {
        std::unique_lock lock(m_Lock);
        while (!m_exit) {
            const Ref<Job> job = DequeueJob();
            if (!job) {
                m_WakeUp.wait(lock);
                continue;
            }
            // Read first: once the job is done, its producer may clear it.
            const int bits = job->GetJobFlagMask() & BARRIER_BITS;
            m_barrierJobFlagMask |= bits;
            lock.unlock();
            job->Invoke();
            lock.lock();
            DoneJob(bits);
        }
    }

    /// Jobs that a running one bars keep their places.
    Ref<Job> DequeueJob() {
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

    /// Guards the waiting jobs, the barrier and the exit flag.
    std::mutex m_Lock;
    std::condition_variable m_WakeUp;
    std::condition_variable m_JobTaken;
    std::deque<Ref<Job>> m_jobs;
    /// The bits of the running jobs. No bit has two holders, so it needs no counters.
    int m_barrierJobFlagMask = 0;
    bool m_exit = false;
    std::vector<std::jthread> m_workerThreads;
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

void JobQueue::Enqueue(const Ref<Job>& job) {
    if (s_Pool) {
        s_IsLockstep ? job->Invoke() : s_Pool->EnqueueJob(job);
    }
}

void JobQueue::Release() {
    if (s_Pool) {
        s_Pool->ReleaseJobQueue();
    }
}

void JobQueue::UseLockstep() {
    s_IsLockstep = true;
}
