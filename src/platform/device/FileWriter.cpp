#include "platform/device/FileWriter.h"

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"
#include "platform/device/ThreadPolicy.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace Files::Writer {
namespace {

constexpr size_t MARK_LENGTH = 16;
constexpr std::string_view READY = ".ready";
constexpr std::string_view SYNCING = ".syncing";
/// As long as the syncing name's ending, so that a name with room for that one has room for this.
constexpr std::string_view DROPPED = ".dropped";
static_assert(DROPPED.size() <= SYNCING.size());

/// Where the system cannot say which boot this is, each process has a mark of its own: a crash then loses the drafts
/// that the writer had not taken to the disk, rather than trusting a draft that a power cut may have torn.
std::string ReadBootMark() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string mark;
    for (char c; mark.size() < MARK_LENGTH && file.get(c);) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            mark += c;
    }
    if (mark.size() == MARK_LENGTH)
        return mark;
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

const std::string& BootMark() {
    static const std::string mark = ReadBootMark();
    return mark;
}

bool IsMark(std::string_view text) {
    return text.size() == MARK_LENGTH &&
           std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    /// Files handed over that the writer has not begun, oldest first; each once.
    std::deque<std::string> waiting;
    std::optional<std::string> underWay;
    bool hasThread = false;
    /// Once the exit has waited for every file: the writer's thread ends, and what is handed over then is written
    /// at once.
    bool isEnding = false;
    /// Made without a state of its own on the heap, which a child process would find nothing to account for.
    pthread_t thread{};
    /// The parent's, in a child process: kept where it can be found, though the child never uses it.
    State* parents = nullptr;
    bool isLockstep = false;
    std::function<bool(WriterStep, const std::string&)> hook;
    /// The threads in `WaitForAll` now.
    int waitersForAll = 0;
    /// The folders in which this run has deleted the names of other boots.
    std::unordered_set<std::string> swept;
    /// The files whose last hand-over the disk refused, with the system's error; a new hand-over forgets it.
    std::unordered_map<std::string, int> refused;

    bool Has(const std::string& path) const {
        return underWay == path || std::ranges::find(waiting, path) != waiting.end();
    }
};

void TakeBeforeFork();
void GiveBackAfterFork();
void ForgetInChild();

/// Made once and never destroyed, so that the writer's thread and the exit's wait can use it to the end.
State*& Current() {
    static State* state = [] {
        pthread_atfork(&TakeBeforeFork, &GiveBackAfterFork, &ForgetInChild);
        return new State;
    }();
    return state;
}

State& Shared() {
    return *Current();
}

ON_RUN_RESET {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    state.swept.clear();
}

void TakeBeforeFork() {
    Shared().mutex.lock();
}

void GiveBackAfterFork() {
    Shared().mutex.unlock();
}

/// A child has no writer's thread, and the turns of the parent's are the parent's. It starts with a state of its own:
/// the parent's condition may count waiters that the child does not have.
void ForgetInChild() {
    State* const parents = Current();
    auto* const own = new State;
    own->parents = parents;
    own->isLockstep = parents->isLockstep;
    own->hook = parents->hook;
    Current() = own;
}

/// For a name that the writer gives: where the dot before its mark is, with its mark and its ending.
struct PendingName {
    size_t dot;
    std::string_view mark;
    std::string_view ending;
};
std::optional<PendingName> ParsePendingName(std::string_view name) {
    for (const std::string_view ending : {READY, SYNCING, DROPPED}) {
        if (!name.ends_with(ending) || name.size() < ending.size() + MARK_LENGTH + 2)
            continue;
        const size_t dot = name.size() - ending.size() - MARK_LENGTH - 1;
        const std::string_view mark = name.substr(dot + 1, MARK_LENGTH);
        if (name[dot] == '.' && IsMark(mark))
            return PendingName{dot, mark, ending};
    }
    return std::nullopt;
}

/// Names marked with another boot are never read: drafts that a power cut may have torn, and dropped ones that a crash
/// left. The first turn in a folder in each run deletes them there, off the frame, so that crashes do not leave them
/// on the disk for good.
void SweepOtherBoots(const std::string& folder) {
    {
        State& state = Shared();
        const std::scoped_lock lock(state.mutex);
        if (!state.swept.insert(folder).second)
            return;
    }
    DIR* const listing = opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing)) {
        const std::optional<PendingName> pending = ParsePendingName(entry->d_name);
        if (pending && pending->mark != BootMark())
            unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
}

void Refuse(const std::string& path, const std::string& syncing, int error) {
    unlink(syncing.c_str());
    {
        State& state = Shared();
        const std::scoped_lock lock(state.mutex);
        state.refused[path] = error;
    }
    // The newest contents are gone: a file that only they held is no longer there for a look that found them.
    CountChange(path);
    Log::Warning("{} was not saved: the disk refused it ({}); it keeps its former contents", path,
                 std::strerror(error));
}

/// The writer's steps for one file. A draft that a later turn has taken already, or a removal has dropped, leaves
/// nothing to do.
void Install(const std::string& path, const std::function<bool(WriterStep, const std::string&)>& hook) {
    const std::string ready = ReadyName(path);
    const std::string syncing = SyncingName(path);
    SweepOtherBoots(FolderOf(path));
    // A draft that a newer one replaced waits here to be deleted, off the thread that wrote them.
    unlink(DroppedName(path).c_str());
    // A step that the hook fails reads as the disk's refusal, whatever the hook's own calls left in errno.
    const auto take = [&](WriterStep step) {
        if (!hook || hook(step, path))
            return true;
        errno = EIO;
        return false;
    };
    if (rename(ready.c_str(), syncing.c_str()) != 0 && errno != ENOENT)
        return Refuse(path, syncing, errno);
    const Descriptor draft(open(syncing.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!draft.IsOpen())
        return;
    if (!take(WriterStep::Sync) || fsync(draft.Number()) != 0)
        return Refuse(path, syncing, errno);
    if (!take(WriterStep::Rename) || rename(syncing.c_str(), path.c_str()) != 0) {
        // The file was removed meanwhile, or another process that took the same draft after a crash has put it in
        // place.
        if (errno != ENOENT)
            Refuse(path, syncing, errno);
        return;
    }
    // The file's own name holds another file from now on, with the contents that a read found already.
    Writer::CountPutInPlace(path);
    if (!take(WriterStep::SyncFolder) || !SyncFolder(FolderOf(path)))
        Log::Warning("{} is saved, but a power cut may still give back its former contents", path);
}

void Run() {
    ThreadPolicy::Background();
    State& state = Shared();
    std::unique_lock lock(state.mutex);
    while (true) {
        state.changed.wait(lock, [&] { return !state.waiting.empty() || state.isEnding; });
        if (state.waiting.empty())
            return;
        state.underWay = std::move(state.waiting.front());
        state.waiting.pop_front();
        const auto hook = state.hook;
        lock.unlock();
        Install(*state.underWay, hook);
        lock.lock();
        state.underWay.reset();
        state.changed.notify_all();
    }
}

void WaitUntil(std::unique_lock<std::mutex>& lock, const std::string& path, const auto& done) {
    State& state = Shared();
    if (done())
        return;
    // A frame that has to wait for the writer waits for the disk, and its account says so.
    TalliedWrite tallied(path);
    state.changed.wait(lock, done);
}

bool HasPendingNames(const std::string& path) {
    struct stat status;
    return lstat(ReadyName(path).c_str(), &status) == 0 || lstat(SyncingName(path).c_str(), &status) == 0;
}

} // namespace

Descriptor::~Descriptor() {
    if (IsOpen())
        close(m_Number);
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

bool SyncFolder(const std::string& path) {
    const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.IsOpen() && (fsync(folder.Number()) == 0 || errno == EINVAL);
}

std::string ReadyName(const std::string& path) {
    return fmt::format("{}.{}{}", path, BootMark(), READY);
}

std::string SyncingName(const std::string& path) {
    return fmt::format("{}.{}{}", path, BootMark(), SYNCING);
}

std::string DroppedName(const std::string& path) {
    return fmt::format("{}.{}{}", path, BootMark(), DROPPED);
}

std::optional<std::string> FileOfPendingName(const std::string& name) {
    const std::optional<PendingName> pending = ParsePendingName(name);
    if (!pending)
        return std::nullopt;
    return pending->mark == BootMark() && pending->ending != DROPPED ? name.substr(0, pending->dot) : std::string();
}

void EndAtExit();

void HandOver(const std::string& path) {
    State& state = Shared();
    std::unique_lock lock(state.mutex);
    state.refused.erase(path);
    if (state.isLockstep || state.isEnding) {
        const auto hook = state.hook;
        lock.unlock();
        return Install(path, hook);
    }
    std::erase(state.waiting, path);
    state.waiting.push_back(path);
    if (!state.hasThread) {
        static const bool EXIT_WAITS = std::atexit(&EndAtExit) == 0;
        (void)EXIT_WAITS;
        state.hasThread = pthread_create(
                              &state.thread, nullptr, [](void*) -> void* { return Run(), nullptr; }, nullptr) == 0;
        // Without a thread of its own, the writer takes the file's steps here.
        if (!state.hasThread) {
            state.waiting.pop_back();
            const auto hook = state.hook;
            lock.unlock();
            return Install(path, hook);
        }
    }
    state.changed.notify_all();
}

void Adopt(const std::string& path) {
    State& state = Shared();
    {
        const std::scoped_lock lock(state.mutex);
        if (!state.isLockstep && state.Has(path))
            return;
    }
    HandOver(path);
}

void Settle(const std::string& path) {
    if (HasPendingNames(path))
        Adopt(path);
    State& state = Shared();
    std::unique_lock lock(state.mutex);
    WaitUntil(lock, path, [&] { return !state.Has(path); });
}

std::optional<int> SettleAndRefusal(const std::string& path) {
    Settle(path);
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    const auto found = state.refused.find(path);
    return found == state.refused.end() ? std::nullopt : std::optional<int>(found->second);
}

void WaitForAll() {
    static const std::string EVERY_FILE = "every file being written";
    State& state = Shared();
    std::unique_lock lock(state.mutex);
    ++state.waitersForAll;
    WaitUntil(lock, EVERY_FILE, [&] { return state.waiting.empty() && !state.underWay; });
    --state.waitersForAll;
}

int WaitersForAll() {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    return state.waitersForAll;
}

/// Waits for every file, then ends the writer's thread and waits for that too: a thread still running as the program
/// ends holds what it was made with where nothing can account for it, and the leak checker reports it.
void EndAtExit() {
    WaitForAll();
    State& state = Shared();
    bool hasThread = false;
    {
        const std::scoped_lock lock(state.mutex);
        state.isEnding = true;
        hasThread = std::exchange(state.hasThread, false);
        state.changed.notify_all();
    }
    if (hasThread)
        pthread_join(state.thread, nullptr);
}

} // namespace Files::Writer

namespace Files {

void WaitForWrites() {
    Writer::WaitForAll();
}

bool IsWithWriter(const std::string& path) {
    Writer::State& state = Writer::Shared();
    const std::scoped_lock lock(state.mutex);
    return state.Has(path);
}

std::optional<int> RefusalOnDisk(const std::string& path) {
    Writer::State& state = Writer::Shared();
    const std::scoped_lock lock(state.mutex);
    const auto found = state.refused.find(path);
    return found == state.refused.end() ? std::nullopt : std::optional<int>(found->second);
}

void SetLockstep(bool lockstep) {
    const std::scoped_lock lock(Writer::Shared().mutex);
    Writer::Shared().isLockstep = lockstep;
}

bool IsLockstep() {
    const std::scoped_lock lock(Writer::Shared().mutex);
    return Writer::Shared().isLockstep;
}

void SetWriterHook(std::function<bool(WriterStep step, const std::string& path)> hook) {
    const std::scoped_lock lock(Writer::Shared().mutex);
    Writer::Shared().hook = std::move(hook);
}

} // namespace Files
