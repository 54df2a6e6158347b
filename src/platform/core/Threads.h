#pragma once

#include <functional>
#include <future>
#include <thread>

#include <sys/types.h>

/// Where the code that must go on without a thread starts its threads. A system out of threads, or of memory for a
/// thread's stack, refuses a start with the `std::system_error` that `std::thread` throws; such code catches it and
/// fails only what the thread was for.
namespace Threads {

/// Throws, as `std::thread` does when the system refuses a thread, while a test has asked for refusals.
void RefuseIfAsked();

/// A thread running `work`: a `std::thread`, or a `std::jthread` when asked for.
template <class Thread = std::thread, class Work>
Thread Start(Work&& work) {
    RefuseIfAsked();
    return Thread(std::forward<Work>(work));
}

/// `work` run as `std::async` runs it on a thread of its own, and refused as `Start` is.
template <class Work>
auto Async(Work&& work) {
    RefuseIfAsked();
    return std::async(std::launch::async, std::forward<Work>(work));
}

/// For tests: the next `count` starts, after the first `after`, are refused as a system out of threads refuses them,
/// until the run is reset. The shipped game never calls it.
void RefuseNext(int count, int after = 0);

} // namespace Threads

/// A thread that its owner starts when it first has work for it, and that ends with its owner. The one rule of its
/// ending, for every owner: the owner waits for it to end, but in a forked child of the process that started it, which
/// has no such thread to wait for; and a thread that ends its owner itself lets itself go. An owner that must never
/// wait for its thread (one that may block in the system) hands it what it uses to own, and `Detach`es it.
class OnDemandThread {
public:
    OnDemandThread() = default;
    /// Its owner has told the thread to end: it waits for it, as `Join` does.
    ~OnDemandThread();
    OnDemandThread(const OnDemandThread&) = delete;
    OnDemandThread& operator=(const OnDemandThread&) = delete;

    /// Runs `work` on a thread of its own, after the last one has ended. Throws `std::system_error` as `Threads::Start`
    /// does when the system refuses a thread.
    void Start(std::function<void()> work);
    bool IsStarted() const { return m_Thread.joinable(); }
    /// Waits for the thread to end, by the rule above.
    void Join();
    /// Lets it run on without waiting for it.
    void Detach();

private:
    std::thread m_Thread;
    pid_t m_Process = 0;
};
