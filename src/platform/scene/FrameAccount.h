#pragma once

#include "platform/scene/World.h"

/// One step of a frame in its account: what ran, how long it took, and how many it handled. Where the step walks
/// many, `slowest` names the one that took longest and `slowestMs` gives its time.
struct FrameStep {
    std::string_view name;
    double milliseconds = 0;
    int count = 0;
    std::string_view slowest;
    double slowestMs = 0;
};

/// Where each frame's time went, step by step, for a program that looks into its slow frames. While it is off, a frame
/// reads no clock for it.
namespace FrameAccount {

void SetOn(bool on);
bool IsOn();
/// The last frame's steps in order while the account is on: each service, each walk of the components with the
/// slowest of them, the routines, the drawing, and the sweep with the objects and nodes that it freed; last, when
/// this thread read files in the frame, "file reads": how many, the time from their opening to the end of their
/// reading, and the slowest of them; the same of the files that it wrote, "file writes", and of those that it looked at
/// (whether one is there, its size), "file looks".
const std::vector<FrameStep>& LastSteps();

/// Registers a service of the frame under a name that the account gives it.
bool AddService(FramePhase phase, void (*step)(), std::string_view name);
/// The name that a service was registered under, or "service".
std::string_view NameOf(void (*step)());

} // namespace FrameAccount

/// `EVERY_FRAME_AS(Audio, "mixer") { ... }` at namespace scope: a service that the account of a frame names.
#define EVERY_FRAME_AS(phase, label) EVERY_FRAME_AS_NAMED(phase, label, UNIQUE_NAME(StepService))
#define EVERY_FRAME_AS_NAMED(phase, label, name)                                                                       \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool UNIQUE_NAME(s_Service) =                                                        \
        FrameAccount::AddService(FramePhase::phase, &name, label);                                                     \
    static void name()
