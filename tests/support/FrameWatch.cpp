#include "support/FrameWatch.h"

#include "platform/device/ReadTally.h"
#include "platform/scene/World.h"
#include "support/ProcessCosts.h"
#include "support/ScriptedServer.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TSUDOI_FRAMES_SANITIZED 1
#endif
#endif

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Watching {
    bool isOn = false;
    /// Since the start of this frame: a frame that began before the watch is not counted.
    bool isTiming = false;
    std::chrono::nanoseconds start{};
    std::chrono::nanoseconds worst{};
    int frames = 0;
    std::chrono::nanoseconds inWorkersPlacesAtStart{};
};

Watching s_Watching;

ON_RUN_RESET {
    s_Watching = {};
}

/// The frame's own time: the thread's, less the workers' jobs run in its place and what the tests' server does.
std::chrono::nanoseconds FrameTime() {
    return ThreadTime() - Files::TimeInWorkersPlaces() - ScriptedServer::ServersTime();
}

} // namespace

EVERY_FRAME(Input) {
    s_Watching.isTiming = s_Watching.isOn;
    if (s_Watching.isTiming) {
        s_Watching.start = FrameTime();
    }
}

EVERY_FRAME(End) {
    if (std::exchange(s_Watching.isTiming, false) && s_Watching.isOn) {
        s_Watching.worst = std::max(s_Watching.worst, FrameTime() - s_Watching.start);
        ++s_Watching.frames;
    }
}

FrameWatch::FrameWatch() {
    s_Watching = {.isOn = true, .inWorkersPlacesAtStart = Files::TimeInWorkersPlaces()};
}

FrameWatch::~FrameWatch() {
    s_Watching.isOn = false;
}

std::chrono::nanoseconds FrameWatch::Worst() const {
    return s_Watching.worst;
}

int FrameWatch::Frames() const {
    return s_Watching.frames;
}

std::chrono::nanoseconds FrameWatch::InWorkersPlaces() const {
    return Files::TimeInWorkersPlaces() - s_Watching.inWorkersPlacesAtStart;
}

bool UnderTheSanitizers() {
#ifdef TSUDOI_FRAMES_SANITIZED
    return true;
#else
    return false;
#endif
}

testing::AssertionResult WithinAFrame(std::chrono::nanoseconds cost) {
#ifdef TSUDOI_FRAMES_SANITIZED
    return testing::AssertionSuccess();
#else
    if (cost < std::chrono::milliseconds(100)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("{:.0f} ms in one frame", Milliseconds(cost).count());
#endif
}

testing::AssertionResult WithinTheReading(std::chrono::nanoseconds cost, std::chrono::nanoseconds reading,
                                          double times) {
#ifdef TSUDOI_FRAMES_SANITIZED
    return testing::AssertionSuccess();
#else
    if (cost < reading * times) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format(
               "the frame kept {:.1f} ms of what a worker read in {:.1f} ms: more than {} times that",
               Milliseconds(cost).count(), Milliseconds(reading).count(), times);
#endif
}

testing::AssertionResult WithinTheGrowth(int64_t bytes) {
#ifdef TSUDOI_FRAMES_SANITIZED
    return testing::AssertionSuccess();
#else
    if (bytes < int64_t{64} << 20) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("the peak rose by {} MiB", bytes >> 20);
#endif
}

testing::AssertionResult GrowsInProportion(int small, std::chrono::nanoseconds smallCost, int large,
                                           std::chrono::nanoseconds largeCost, int times) {
    // Under 20 ms the proportion of two short costs is the machine's noise more than the work's; a search of a list for
    // each record costs far more than that at every count that these tests use.
    const auto most =
        std::max<std::chrono::nanoseconds>(smallCost * times * large / small, std::chrono::milliseconds(20));
    if (largeCost < most) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format(
               "{} records took {:.0f} ms, {} took {:.0f} ms: more than {:.0f} ms", small,
               Milliseconds(smallCost).count(), large, Milliseconds(largeCost).count(), Milliseconds(most).count());
}
