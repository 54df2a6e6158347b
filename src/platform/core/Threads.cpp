#include "platform/core/Threads.h"

#include <atomic>
#include <cerrno>
#include <system_error>

namespace {

/// Threads start from other threads: a page's own starts its writer.
std::atomic<int> s_Refusals = 0;

ON_RUN_RESET {
    s_Refusals = 0;
}

} // namespace

void Threads::RefuseIfAsked() {
    for (int left = s_Refusals; left > 0;) {
        if (s_Refusals.compare_exchange_weak(left, left - 1)) {
            // What the standard library throws when the system has no thread to give.
            throw std::system_error(EAGAIN, std::generic_category());
        }
    }
}

void Threads::RefuseNext(int count) {
    s_Refusals = count;
}
