/*
 * Wakes a sleeping thread through an eventfd counter, which any thread may raise and the waiting
 * thread polls and then empties. Several wake-ups before a read merge into one, and one that comes
 * before the poll makes it return at once. While the counter is not open, or a write to it has
 * failed, sleeps are cut into short turns instead.
 */
#include "platform/core/Waker.h"

#include "platform/core/PerRun.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

std::atomic<int> s_Refusals = 0;

ON_RUN_RESET {
    s_Refusals = 0;
}

} // namespace

Waker::Waker(bool isOpenedNow) {
    if (isOpenedNow)
        Open();
}

Waker::~Waker() {
    if (const int descriptor = m_Descriptor; descriptor >= 0)
        close(descriptor);
}

bool Waker::Open() {
    if (m_Descriptor >= 0)
        return true;
    // Claims one pending refusal, so that two threads opening at once never use up the same one. A
    // failed exchange reloads `left`, and the loop ends when none is left.
    for (int left = s_Refusals; left > 0;) {
        if (s_Refusals.compare_exchange_weak(left, left - 1))
            return false;
    }
    const int made = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (made < 0)
        return false;
    m_Descriptor = made;
    return true;
}

void Waker::Wake() const {
    const int descriptor = m_Descriptor;
    if (descriptor < 0)
        return;
    const uint64_t one = 1;
    // A counter already at its most is set: the thread is woken all the same.
    if (write(descriptor, &one, sizeof one) != sizeof one && errno != EAGAIN)
        m_IsBroken = true;
}

void Waker::Take() const {
    uint64_t count = 0;
    if (const int descriptor = m_Descriptor; descriptor >= 0)
        (void)!read(descriptor, &count, sizeof count);
}

int Waker::Bound(int64_t milliseconds) const {
    // With an open waker, -1 stays -1 and 3,000,000,000 becomes 2,147,483,647, the most that poll
    // takes. Without one, -1 and 200 both become 50, while 20 stays 20.
    constexpr int64_t MOST = std::numeric_limits<int>::max();
    if (m_Descriptor < 0 || m_IsBroken)
        return static_cast<int>(milliseconds < 0 ? UNWOKEN_TURN_MS : std::min<int64_t>(milliseconds, UNWOKEN_TURN_MS));
    return static_cast<int>(milliseconds < 0 ? -1 : std::min(milliseconds, MOST));
}

void Waker::Wait(int64_t milliseconds) const {
    pollfd woken{.fd = m_Descriptor, .events = POLLIN, .revents = 0};
    // A negative descriptor is skipped: the poll sleeps out its bound.
    if (poll(&woken, 1, Bound(milliseconds)) > 0)
        Take();
}

void Waker::RefuseNext(int count) {
    s_Refusals = count;
}
