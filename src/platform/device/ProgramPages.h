#pragma once

#include <cstddef>

/// The program's own code, kept in memory. A frame that runs a piece of code for the first time in a while would
/// otherwise wait for the disk to read its page back, once a machine busy writing large files has taken the page for
/// its cache.
namespace ProgramPages {

struct Kept {
    /// The program's code, all of it read in.
    size_t bytes = 0;
    /// Of that, what is locked in memory: as much as the system lets the process lock, from the start of the code.
    size_t lockedBytes = 0;
};

/// Does it on a worker of its own, once in a process; the worker ends when it is done. Where the system has no thread
/// to give, it is left undone until the next call.
void KeepResident();
/// Does it on this thread.
Kept KeepResidentNow();

} // namespace ProgramPages
