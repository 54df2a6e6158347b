#include "platform/device/ThreadPolicy.h"

#include "platform/core/Log.h"

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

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

bool Read(Attributes& attributes) {
    return syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) == 0;
}

} // namespace

void Background() {
    // Batch work keeps its niceness and its share of the processors; it only gives up taking the processor from a
    // running thread as it wakes. Neither needs a privilege. Beside a full build of another program, the job workers
    // and the bundle openers waking in a frame put the frame's thread aside often enough to push the frames' 99th
    // percentile past its aim; see docs/speed-and-endurance.md.
    Attributes attributes;
    if (!Read(attributes))
        attributes = {};
    attributes.size = sizeof attributes;
    attributes.policy = SCHED_BATCH;
    attributes.flags = 0;
    attributes.runtime = 0;
    if (syscall(SYS_sched_setattr, 0, &attributes, 0) != 0)
        Log::Warning("a background thread keeps its scheduling as it was: {}", std::strerror(errno));
}

int OfThisThread() {
    Attributes attributes;
    return Read(attributes) ? static_cast<int>(attributes.policy) : -1;
}

} // namespace ThreadPolicy
