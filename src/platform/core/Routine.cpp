/*
 * Runs coroutines piece by piece across frames. An awaited RoutineWait or Routine is stored in the
 * promise and the body suspends; Step then decides when to resume it. Step drives the nested
 * routine first, and only when that is done asks the wait, which an ordinary step can find over
 * from the next frame on. It loops, so a body whose nested routine ends goes on in the same call.
 */
#include "platform/core/Routine.h"

namespace {

RoutineWait CountDown(float seconds, float (*elapsed)()) {
    // Thirty frames of 1/30 s must make a second, whatever the rounding.
    constexpr double SLACK = 1e-6;
    return {[left = double{seconds}, elapsed]() mutable { return (left -= elapsed()) <= SLACK; }};
}

} // namespace

RoutineWait NextFrame() {
    return {};
}
RoutineWait EndOfFrame() {
    return {{}, true};
}
RoutineWait WaitSeconds(float seconds) {
    return CountDown(seconds, Time::Delta);
}
RoutineWait WaitRealSeconds(float seconds) {
    return CountDown(seconds, Time::UnscaledDelta);
}
RoutineWait WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

RoutineWait WaitFor(Ref<AsyncOperation> operation) {
    return {[operation] { return !operation || operation->IsDone(); }};
}

std::suspend_always Routine::promise_type::await_transform(RoutineWait next) {
    wait = std::move(next);
    waitFrame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine nested) {
    inner = std::move(nested);
    return {};
}

Routine::Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed on return, after the new one is in place; moving a routine onto
    // itself keeps its frame.
    Routine dropped(std::exchange(m_Frame, std::exchange(other.m_Frame, {})));
    return *this;
}

Routine::~Routine() {
    if (m_Frame) {
        m_Frame.destroy();
    }
}

bool Routine::IsDone() const {
    return !m_Frame || m_Frame.done();
}

void Routine::Step(bool atEndOfFrame) {
    while (!IsDone()) {
        promise_type& state = m_Frame.promise();
        state.inner.Step(atEndOfFrame);
        if (!state.inner.IsDone()) {
            return;
        }
        if (state.waitFrame >= 0) {
            const bool isDue =
                state.wait.atEndOfFrame ? atEndOfFrame : !atEndOfFrame && Time::FrameCount() > state.waitFrame;
            if (!isDue || (state.wait.isOver && !state.wait.isOver())) {
                return;
            }
        }
        // Cleared before resuming, so that a value of 0 or more afterwards means the body has
        // begun a new wait.
        state.waitFrame = -1;
        m_Frame.resume();
        if (state.error) {
            std::rethrow_exception(state.error);
        }
        if (state.waitFrame >= 0) {
            return;
        }
    }
}
