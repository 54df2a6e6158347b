#pragma once

#include <chrono>

/// How the system schedules the game's own threads beside the one that runs the frames.
namespace ThreadPolicy {

/// The niceness that the thread running the frames asks for.
inline constexpr int FRAMES_NICENESS = -10;
/// How long the thread running the frames asks to run, once picked, before the others' turns.
inline constexpr std::chrono::milliseconds FRAMES_SLICE{12};

/// For the thread that runs the frames: raised above ordinary work, as a phone's system raises the thread of the app
/// in front, and given a long slice, so that on a busy machine it waits less for a processor and, once picked,
/// finishes its frame's work. The threads that it starts begin as ordinary work. Where the system refuses, the thread
/// stays as it was and the log says so once.
void Frames();

/// For a thread whose work the frame takes up once it is done (the job workers, the bundle openers, the file writer,
/// the network thread): it gets its share of the processors as before, but when it wakes it waits for the running
/// thread's turn to end rather than taking the processor from it, so that a frame under way is not put aside for it.
void Background();

/// The calling thread's policy (`SCHED_OTHER`, `SCHED_BATCH` and so on), as the system reads it back; -1 where it
/// cannot.
int OfThisThread();

/// How long the calling thread runs once picked, as the system reads it back; zero where it cannot.
std::chrono::nanoseconds SliceOfThisThread();

} // namespace ThreadPolicy
