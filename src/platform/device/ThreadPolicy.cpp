#include "platform/device/ThreadPolicy.h"

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace ThreadPolicy {
namespace {

/// The system's own layout of a thread's scheduling attributes; the C library has no wrapper for them.
struct Attributes {
    uint32_t size = sizeof(Attributes);
    uint32_t policy = 0;
    uint64_t flags = 0;
    int32_t nice = 0;
    uint32_t priority = 0;
    uint64_t runtime = 0;
    uint64_t deadline = 0;
    uint64_t period = 0;
    uint32_t utilMin = 0;
    uint32_t utilMax = 0;
};

/// The system's `SCHED_FLAG_RESET_ON_FORK`: a thread or process started by this one begins at niceness 0 rather than
/// with this one's raised niceness.
constexpr uint64_t RESET_ON_FORK = 0x01;

/// Whether this run has said that the frames' thread was not raised. Each window of a run asks on its own thread.
std::atomic<bool> s_IsRefusalLogged = false;

ON_RUN_RESET {
    s_IsRefusalLogged = false;
}

bool Read(Attributes& attributes) {
    return syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) == 0;
}

/// Gives the calling thread `policy` with `flags` and a slice of `runtime` (zero: the system's own), and `nice` where
/// it is given, keeping its niceness otherwise. False where the system refuses, the thread then as it was.
bool Set(uint32_t policy, uint64_t flags, std::optional<int32_t> nice, std::chrono::nanoseconds runtime) {
    Attributes attributes;
    if (!Read(attributes))
        attributes = {};
    attributes.size = sizeof attributes;
    attributes.policy = policy;
    attributes.flags = flags;
    attributes.nice = nice.value_or(attributes.nice);
    attributes.runtime = static_cast<uint64_t>(runtime.count());
    return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0;
}

} // namespace

void Background() {
    // Batch work keeps its niceness and its share of the processors; it only gives up taking the processor from a
    // running thread as it wakes. Neither needs a privilege. Beside a full build of another program, the job workers
    // and the bundle openers waking in a frame put the frame's thread aside often enough to push the frames' 99th
    // percentile past its aim; see docs/speed-and-endurance.md.
    if (!Set(SCHED_BATCH, 0, std::nullopt, {}))
        Log::Warning("a background thread keeps its scheduling as it was: {}", std::strerror(errno));
}

void Frames() {
    // Beside a full build of another program, the frames' own work stays within its aims, but the frame's thread waits
    // among some 20 to 30 runnable tasks for a processor, and those waits push the frames' 99th percentile and their
    // worst past their aims; see docs/speed-and-endurance.md. A raised thread is picked ahead of ordinary work, and
    // a slice of several frames' work keeps it running through a frame once picked: a longer slice alone would have
    // it picked later as it wakes, which the raise makes up for. A frame that it spends waiting, as for the next
    // frame, ends its turn all the same. A system older than slices of a thread's own choosing takes the niceness
    // and leaves the slice its own.
    // Raising a thread needs a privilege (CAP_SYS_NICE, or RLIMIT_NICE allowing it): a player's desktop usually
    // refuses it, and the game then runs as before; the bench and CI run as root, where it is granted.
    // The niceness and the flag are set in one call rather than with setpriority: with the flag, the threads that
    // this one starts afterwards (the rasterizer's among them) and the processes that it starts (the page process, the
    // bench's busy work) begin as ordinary work instead of inheriting the raise.
    if (!Set(SCHED_OTHER, RESET_ON_FORK, FRAMES_NICENESS, FRAMES_SLICE)) {
        if (!s_IsRefusalLogged.exchange(true))
            Log::Info("the frames run at the thread's niceness as it was, not raised: {}", std::strerror(errno));
    }
}

int OfThisThread() {
    Attributes attributes;
    return Read(attributes) ? static_cast<int>(attributes.policy) : -1;
}

std::chrono::nanoseconds SliceOfThisThread() {
    Attributes attributes;
    return std::chrono::nanoseconds(Read(attributes) ? attributes.runtime : 0);
}

} // namespace ThreadPolicy
