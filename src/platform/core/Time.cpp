/*
 * Keeps the one frame clock behind the Time functions. Advance moves it on by a frame, the getters
 * read what it left, and TakeFixedStep pays out the scaled time in equal steps. The sums are
 * doubles, so that small frames still count after a long run.
 */
#include "platform/core/Time.h"

#include <time.h>

namespace {

struct FrameClock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double real = 0;
    double sceneLoadedAt = 0;
    double owedToFixedSteps = 0;
    int64_t frame = 0;
};

FrameClock s_Clock;

} // namespace

ON_RUN_RESET {
    s_Clock = {};
}

float Time::Delta() {
    return s_Clock.delta;
}
float Time::UnscaledDelta() {
    return s_Clock.unscaledDelta;
}
float Time::Now() {
    return static_cast<float>(s_Clock.now);
}
float Time::UnscaledNow() {
    return static_cast<float>(s_Clock.real);
}
double Time::Real() {
    return s_Clock.real;
}
float Time::SinceSceneLoad() {
    return static_cast<float>(s_Clock.now - s_Clock.sceneLoadedAt);
}
int64_t Time::FrameCount() {
    return s_Clock.frame;
}
float Time::Scale() {
    return s_Clock.scale;
}
void Time::SetScale(float scale) {
    // A negative scale becomes 0, so game time cannot be scaled backwards.
    s_Clock.scale = std::max(scale, 0.0f);
}
void Time::MarkSceneLoad() {
    s_Clock.sceneLoadedAt = s_Clock.now;
}

void Time::Advance(float realSeconds) {
    ++s_Clock.frame;
    s_Clock.unscaledDelta = realSeconds;
    // The cap comes before the scale: a frame of 1 s at scale 2 gives a delta of 2/3, while the
    // real time grows by 1.
    s_Clock.delta = std::min(realSeconds, MAX_DELTA) * s_Clock.scale;
    s_Clock.real += realSeconds;
    s_Clock.now += s_Clock.delta;
    s_Clock.owedToFixedSteps += s_Clock.delta;
}

// Takes one step per call, so a caller repeats it until false. The remainder stays owed to later
// frames.
bool Time::TakeFixedStep() {
    if (s_Clock.owedToFixedSteps < FIXED_STEP) {
        return false;
    }
    s_Clock.owedToFixedSteps -= FIXED_STEP;
    return true;
}

std::chrono::nanoseconds Time::ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
