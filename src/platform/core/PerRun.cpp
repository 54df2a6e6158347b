/*
 * Runs the resets that put statics back: plain functions stay registered and run in every RunAll,
 * and after them the function objects are used up, newest first.
 */
#include "platform/core/PerRun.h"

namespace {

struct Resets {
    std::mutex mutex;
    std::vector<void (*)()> everyRun;
    std::vector<std::function<void()>> thisRun;
};

Resets& GetResets() {
    // Made on first call, so static initialisers in any file can register, whatever their order.
    static Resets& resets = *new Resets;
    return resets;
}

/// Last made, first dropped. Dropping one may make another.
void DropThisRun() {
    Resets& resets = GetResets();
    std::unique_lock lock(resets.mutex);
    while (!resets.thisRun.empty()) {
        const std::function<void()> reset = std::move(resets.thisRun.back());
        resets.thisRun.pop_back();
        // A reset may call Register, which takes the same mutex.
        lock.unlock();
        reset();
        lock.lock();
    }
}

} // namespace

bool RunReset::Register(void (*reset)()) {
    GetResets().everyRun.push_back(reset);
    return true;
}

void RunReset::Register(std::function<void()> reset) {
    const std::lock_guard lock(GetResets().mutex);
    GetResets().thisRun.push_back(std::move(reset));
}

void RunReset::RunAll() {
    for (const auto reset : GetResets().everyRun) {
        reset();
    }
    DropThisRun();
}
