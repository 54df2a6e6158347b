#pragma once

#include <future>
#include <thread>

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
