#include "support/RealThreads.h"

#include "support/WorldTest.h"

#include <thread>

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
