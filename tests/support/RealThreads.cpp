#include "support/RealThreads.h"

#include "support/WorldTest.h"

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

/// The second figure of a thread's scheduling statistics: nanoseconds spent waiting on a run queue. Read into a buffer
/// of its own, without the heap: a test that measures thousands of calls this way would otherwise count a stream's
/// buffers among the game's growth, as the address sanitizer holds each freed one back.
std::chrono::nanoseconds QueuedIn(const std::filesystem::path& statistics) {
    const int file = open(statistics.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    std::array<char, 128> text{};
    const ssize_t length = read(file, text.data(), text.size() - 1);
    close(file);
    if (length <= 0)
        return {};
    long long ran = 0;
    long long queued = 0;
    return std::chrono::nanoseconds(std::sscanf(text.data(), "%lld %lld", &ran, &queued) == 2 ? queued : 0);
}

/// The waits of each thread that `whose` names, by its id.
std::map<std::string, std::chrono::nanoseconds> QueuedTimes(Queueing whose) {
    if (whose == Queueing::ThisThread)
        return {{"", QueuedIn("/proc/thread-self/schedstat")}};
    // Threads come and go as it is read: one gone is left out.
    std::map<std::string, std::chrono::nanoseconds> queued;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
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

SpanLessQueueing::SpanLessQueueing(Queueing whose, std::set<pid_t> besides)
    : m_Whose(whose), m_Besides(std::move(besides)), m_Start(std::chrono::steady_clock::now()),
      m_QueuedAtStart(QueuedTimes(whose)) {}

std::chrono::nanoseconds SpanLessQueueing::Elapsed() const {
    // A thread's wait is counted when it is given a processor, and one that was already waiting as the span began
    // counts whole: never more than the span.
    const std::chrono::nanoseconds span = std::chrono::steady_clock::now() - m_Start;
    return span - std::min(span, Queued());
}

std::chrono::nanoseconds SpanLessQueueing::Queued() const {
    std::chrono::nanoseconds longest{};
    for (const auto& [thread, now] : QueuedTimes(m_Whose)) {
        if (m_Whose == Queueing::LongestOfAnyThread && m_Besides.contains(std::stoi(thread)))
            continue;
        const auto before = m_QueuedAtStart.find(thread);
        longest =
            std::max(longest, now - (before == m_QueuedAtStart.end() ? std::chrono::nanoseconds{} : before->second));
    }
    return longest;
}

std::chrono::nanoseconds QueuedTimeOf(int process) {
    return QueuedIn("/proc/" + std::to_string(process) + "/schedstat");
}
