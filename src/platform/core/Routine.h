#pragma once

#include "platform/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>

/// Work that ends on a later frame.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    /// 0 to 1.
    virtual float Progress() const { return IsDone() ? 1 : 0; }
};

/// What a routine waits for; made by the functions below.
struct RoutineWait {
    std::function<bool()> isOver;
    bool atEndOfFrame = false;
};

RoutineWait NextFrame();
/// After this frame is drawn.
RoutineWait EndOfFrame();
RoutineWait WaitSeconds(float seconds);
RoutineWait WaitRealSeconds(float seconds);
/// Asked once a frame, from the next frame on.
RoutineWait WaitUntil(std::function<bool()> condition);
RoutineWait WaitFor(Ref<AsyncOperation> operation);

/// Work across frames: a coroutine that may `co_await` the waits above, or another Routine, which starts at once.
/// Start one with Component::StartRoutine. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const;
    /// Runs up to the next wait, if the present one is over. Rethrows what the body threw.
    void Step(bool atEndOfFrame = false);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(RoutineWait next);
    std::suspend_always await_transform(Routine nested);

    RoutineWait wait;
    /// The frame in which the wait began; negative when there is none.
    int64_t waitFrame = -1;
    Routine inner;
    std::exception_ptr error;
};
