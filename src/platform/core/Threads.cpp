#include "platform/core/Threads.h"

#include <atomic>
#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace {

/// Threads start from other threads: a page's own starts its writer.
std::atomic<int> s_Refusals = 0;
/// Starts let through before the refusals begin.
std::atomic<int> s_Passing = 0;

ON_RUN_RESET {
    s_Refusals = 0;
    s_Passing = 0;
}

} // namespace

void Threads::RefuseIfAsked() {
    for (int passing = s_Passing; passing > 0;) {
        if (s_Passing.compare_exchange_weak(passing, passing - 1))
            return;
    }
    for (int left = s_Refusals; left > 0;) {
        if (s_Refusals.compare_exchange_weak(left, left - 1)) {
            // What the standard library throws when the system has no thread to give.
            throw std::system_error(EAGAIN, std::generic_category());
        }
    }
}

void Threads::RefuseNext(int count, int after) {
    s_Passing = after;
    s_Refusals = count;
}

OnDemandThread::~OnDemandThread() {
    Join();
}

void OnDemandThread::Start(std::function<void()> work) {
    Join();
    m_Thread = Threads::Start(std::move(work));
    m_Process = getpid();
}

void OnDemandThread::Join() {
    if (!m_Thread.joinable())
        return;
    if (getpid() != m_Process || m_Thread.get_id() == std::this_thread::get_id())
        m_Thread.detach();
    else
        m_Thread.join();
}

void OnDemandThread::Detach() {
    if (m_Thread.joinable())
        m_Thread.detach();
}
