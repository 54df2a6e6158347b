/*
 * Works out from the process's limit of descriptors, and from the list of those open, what may
 * still be opened. Limit asks the system at each call, but TransferBudget keeps its first answer
 * for the run, so RaiseLimit has to come before it. Allow only compares counts and reserves
 * nothing.
 */
#include "platform/device/OpenFiles.h"

#include <dirent.h>
#include <sys/resource.h>

#include <cstring>

void OpenFiles::RaiseLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    const rlim_t before = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        Log::Warning("The limit of open files stays at {}: the system refused {} ({})", before, limit.rlim_max,
                     std::strerror(errno));
}

int OpenFiles::Limit() {
    rlimit limit{};
    // An unlimited or unreadable limit becomes INT_MAX, which the subtractions made from it can't
    // overflow.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur > static_cast<rlim_t>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(limit.rlim_cur);
}

namespace {

/// The budget of pages' transfers, once it has been worked out this run.
PerRun<std::optional<int>> s_TransferBudget;

} // namespace

int OpenFiles::TransferBudget(int most) {
    std::optional<int>& budget = *s_TransferBudget;
    // With `most` at 64, a limit of 1,024 leaves 968 and gives 64, while one of 58 leaves 2 and
    // gives 4. Later calls get the first result, whatever their `most`.
    if (!budget)
        budget = std::clamp(Limit() - GAME_FILES - PAGE_PROCESSES_FILES, TRANSFER_FILES, most);
    return *budget;
}

int OpenFiles::KeptFree() {
    return Limit() >= LEAST ? 0 : SAVE_FILES;
}

int OpenFiles::CountOpen() {
    DIR* folder = opendir("/proc/self/fd");
    // With no descriptor left even for the listing, all count as taken.
    if (!folder)
        return errno == EMFILE || errno == ENFILE ? Limit() : 0;
    int count = 0;
    while (const dirent* entry = readdir(folder))
        count += entry->d_name[0] != '.';
    closedir(folder);
    // The listing's own.
    return count - 1;
}

Status OpenFiles::Allow(std::string_view what, int needed, int kept, std::optional<int> open) {
    const int limit = Limit();
    const int held = open ? *open : CountOpen();
    // At a limit of 50 with 4 kept, 5 more are allowed beside 41 open, and refused beside 42.
    if (held + needed <= limit - kept)
        return {};
    return Failure{Cause::WithNumbers(Cause::Kind::FilesKept, {held, limit, needed, kept}, std::string(what))};
}
