#include "support/RealThreads.h"

#include "support/WorldTest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

/// The second figure of a thread's scheduling statistics: nanoseconds spent waiting on a run queue.
std::chrono::nanoseconds QueuedIn(const std::filesystem::path& statistics) {
    std::ifstream file(statistics);
    int64_t ran = 0;
    int64_t queued = 0;
    return std::chrono::nanoseconds(file >> ran >> queued ? queued : 0);
}

/// The waits of each thread that `whose` names, by its id.
std::map<std::string, std::chrono::nanoseconds> QueuedTimes(Queueing whose, const std::string& process = "self") {
    if (whose == Queueing::ThisThread)
        return {{"", QueuedIn("/proc/thread-self/schedstat")}};
    std::map<std::string, std::chrono::nanoseconds> queued;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + process + "/task", error))
        queued[task.path().filename()] = QueuedIn(task.path() / "schedstat");
    return queued;
}

} // namespace

bool RunUntilInTime(const std::function<bool()>& done, std::chrono::milliseconds within) {
    return WaitInTime(done, within, [] { RunFrames(); });
}

bool WaitInTime(const std::function<bool()>& done, std::chrono::milliseconds within,
                const std::function<void()>& step) {
    constexpr auto PAUSE = std::chrono::milliseconds(1);
    const auto end = std::chrono::steady_clock::now() + within;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        if (step) {
            step();
        }
        std::this_thread::sleep_for(PAUSE);
    }
    return true;
}

SpanLessQueueing::SpanLessQueueing(Queueing whose)
    : m_Whose(whose), m_Start(std::chrono::steady_clock::now()), m_QueuedAtStart(QueuedTimes(whose)) {}

std::chrono::nanoseconds SpanLessQueueing::Elapsed() const {
    return std::chrono::steady_clock::now() - m_Start - Queued();
}

std::chrono::nanoseconds SpanLessQueueing::Queued() const {
    std::chrono::nanoseconds queued{};
    for (const auto& [thread, now] : QueuedTimes(m_Whose)) {
        const auto before = m_QueuedAtStart.find(thread);
        queued += now - (before == m_QueuedAtStart.end() ? std::chrono::nanoseconds{} : before->second);
    }
    return queued;
}

std::chrono::nanoseconds QueuedTimeOf(int process) {
    std::chrono::nanoseconds queued{};
    for (const auto& [thread, each] : QueuedTimes(Queueing::EveryThread, std::to_string(process)))
        queued += each;
    return queued;
}
