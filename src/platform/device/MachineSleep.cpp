// A machine that was suspended, a laptop's lid closed for instance, comes back into the frame after it as though no
// time had passed: the frames' clock is a steady one, which leaves the suspend out. The world is told of it as of a
// phone's app sent to the background and brought back, a pause and a resume, so that what mends itself after a return
// (the server's clock, asked again of the server) does so here too.
#include "platform/device/Device.h"
#include "platform/scene/FrameAccount.h"

namespace {

/// A shorter suspend leaves no clock far enough behind to matter; the two clocks behind it are read a little apart.
constexpr std::chrono::seconds LEAST_SLEEP{1};

/// The machine's time asleep at the last frame, none before the run's first.
PerRun<std::optional<std::chrono::nanoseconds>> s_AsleepBefore;

} // namespace

EVERY_FRAME_AS(Input, "machine's sleep") {
    const std::chrono::nanoseconds asleep = Device::Services().TimeAsleep();
    const std::optional<std::chrono::nanoseconds> before = std::exchange(*s_AsleepBefore, asleep);
    if (!before || asleep - *before < LEAST_SLEEP) {
        return;
    }
    Log::Info("The machine was suspended for {:.0f} s: the game takes it as a pause",
              std::chrono::duration<double>(asleep - *before).count());
    World::SetPaused(true);
    World::SetPaused(false);
}
