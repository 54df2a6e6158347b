#pragma once

/// How the system schedules the game's own threads beside the one that runs the frames.
namespace ThreadPolicy {

/// For a thread whose work the frame takes up once it is done (the job workers, the bundle openers, the file writer,
/// the network thread): it gets its share of the processors as before, but when it wakes it waits for the running
/// thread's turn to end rather than taking the processor from it, so that a frame under way is not put aside for it.
void Background();

/// The calling thread's policy (`SCHED_OTHER`, `SCHED_BATCH` and so on), as the system reads it back; -1 where it
/// cannot.
int OfThisThread();

} // namespace ThreadPolicy
