#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/types.h>

// In the tests' lockstep the workers, the file writer and the bundles' threads run in the frame's place, so a wait
// for them is a count of frames (RunUntil). A test that lets a real thread do the work (a worker outside lockstep,
// the network thread, the file writer's thread, the page process, a server) waits for it in time instead: frames that
// take no time run out long before a machine busy with other work gets to that thread.

/// How long a test waits for what a real thread does: many times what the work takes on a loaded machine, so that
/// only a fault runs it out.
inline constexpr std::chrono::seconds REAL_TIME_WAIT{30};

/// Runs frames until `done`, with a short sleep after each so that they leave the machine to the thread that does the
/// work; false once `within` has passed.
[[nodiscard]] bool RunUntilInTime(const std::function<bool()>& done, std::chrono::milliseconds within = REAL_TIME_WAIT);
/// The same with `step` in place of a frame: none, for a thread that the frames do not drive, or a journey's frame.
[[nodiscard]] bool WaitInTime(const std::function<bool()>& done, std::chrono::milliseconds within = REAL_TIME_WAIT,
                              const std::function<void()>& step = {});

/// Whose waits for a processor a `SpanLessQueueing` leaves out.
enum class Queueing {
    /// The calling thread's: for a span in which it does the work or waits for it alone.
    ThisThread,
    /// The longest that any one thread of this process waited: for a span in which the work passes from thread to
    /// thread (a request handed to the network's thread). The shorter waits of the other threads on the way stay in
    /// the span; added up, the waits would take out as well what threads busy beside the work waited meanwhile. A
    /// thread busy beside the work and never on its way (a server of other traffic) is named as such: on a loaded
    /// machine it waits for a processor while the work runs on another, and its wait would take the work itself out
    /// of the span.
    LongestOfAnyThread,
};

/// A span on the clock less the time that the threads it names spent in it ready to run and waiting for a processor:
/// what they ran, and what they slept or were blocked. A machine loaded with other work lengthens a span on the clock
/// by those waits alone, so that a bound on this one fails on a wait that the code does (a turn too long, a deadline
/// missed, a call that blocks) and not on one that the machine makes. Where the system does not tell the waits, it is
/// the span on the clock.
class SpanLessQueueing {
public:
    /// `besides`: the threads, by their ids, whose waits are left out.
    explicit SpanLessQueueing(Queueing whose = Queueing::ThisThread, std::set<pid_t> besides = {});

    std::chrono::nanoseconds Elapsed() const;
    /// What the threads waited for a processor since the span began, as `Queueing` takes it.
    std::chrono::nanoseconds Queued() const;

private:
    Queueing m_Whose;
    std::set<pid_t> m_Besides;
    std::chrono::steady_clock::time_point m_Start;
    /// By thread: a thread begun since waits from its start, one that has ended is left out.
    std::map<std::string, std::chrono::nanoseconds> m_QueuedAtStart;
};

/// What the first thread of another process has waited for a processor since it started; zero once it is gone or where
/// the system does not tell it.
std::chrono::nanoseconds QueuedTimeOf(int process);
