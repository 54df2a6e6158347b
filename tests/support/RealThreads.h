#pragma once

#include <chrono>
#include <functional>

// In the tests' lockstep the workers, the file writer and the bundles' threads run in the frame's place, so a wait
// for them is a count of frames (RunUntil). A test that lets a real thread do the work (a worker outside lockstep,
// the network thread, the file writer's thread, the page process, a server) waits for it in time instead: frames that
// take no time run out long before a machine busy with other work gets to that thread.

/// How long a test waits for what a real thread does: many times what the work takes on a loaded machine, so that
/// only a fault runs it out.
inline constexpr std::chrono::seconds REAL_TIME_WAIT{30};

/// Runs frames until `done`, with a short sleep after each so that they leave the machine to the thread that does the
/// work; false once `within` has passed.
[[nodiscard]] bool RunUntilInTime(const std::function<bool()>& done, std::chrono::milliseconds within = REAL_TIME_WAIT);
/// The same with `step` in place of a frame: none, for a thread that the frames do not drive, or a journey's frame.
[[nodiscard]] bool WaitInTime(const std::function<bool()>& done, std::chrono::milliseconds within = REAL_TIME_WAIT,
                              const std::function<void()>& step = {});
