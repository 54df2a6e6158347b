#include "platform/device/ProgramPages.h"

#include "platform/core/Threads.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

namespace {

/// Locked piece by piece, so that a limit on locked memory leaves as much of the code locked as it allows.
constexpr size_t LOCKED_PIECE = 1024 * 1024;

struct Span {
    uintptr_t start;
    uintptr_t end;
};

/// The program's own executable mappings, from the system's list of this process's mappings.
std::vector<Span> ProgramCode() {
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::vector<Span> spans;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; !program.empty() && std::getline(maps, line);) {
        // start-end perms offset device inode path
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode;
        std::getline(fields >> std::ws, path);
        const size_t dash = range.find('-');
        if (path != program || permissions.size() < 3 || permissions[2] != 'x' || dash == std::string::npos)
            continue;
        spans.push_back(
            {std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16)});
    }
    return spans;
}

} // namespace

ProgramPages::Kept ProgramPages::KeepResidentNow() {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // A process that may lock without limit, as one run by the administrator may, still keeps to the limit that a
    // player's would have, so that the memory that it holds does not depend on who runs it.
    rlimit limit{};
    getrlimit(RLIMIT_MEMLOCK, &limit);
    const size_t lockable = limit.rlim_cur == RLIM_INFINITY ? SIZE_MAX : static_cast<size_t>(limit.rlim_cur);
    Kept kept;
    bool mayLock = true;
    for (const Span& span : ProgramCode()) {
        auto* const start = reinterpret_cast<char*>(span.start);
        const size_t size = span.end - span.start;
        madvise(start, size, MADV_WILLNEED);
        // Read at once, a byte of each page.
        for (size_t at = 0; at < size; at += page)
            static_cast<void>(*static_cast<volatile const char*>(start + at));
        kept.bytes += size;
        // Where the limit refuses a piece, the rest stays read in, unlocked, until the system needs the memory.
        for (size_t at = 0; mayLock && at < size; at += LOCKED_PIECE) {
            const size_t piece = std::min(LOCKED_PIECE, size - at);
            mayLock = kept.lockedBytes + piece <= lockable && mlock(start + at, piece) == 0;
            if (mayLock)
                kept.lockedBytes += piece;
        }
    }
    return kept;
}

void ProgramPages::KeepResident() {
    static std::atomic<bool> s_IsStarted = false;
    if (s_IsStarted.exchange(true))
        return;
    try {
        Threads::Start([] { KeepResidentNow(); }).detach();
    } catch (const std::system_error& error) {
        // The game runs as well without it: only a frame that meets a page of code read back waits longer. The next
        // call tries again.
        s_IsStarted = false;
        Log::Warning("The program's code is not kept in memory: no thread can be started for it ({})", error.what());
    }
}
