#include "platform/device/Files.h"

#include "platform/device/FileWriter.h"
#include "platform/device/ReadTally.h"

#include "platform/core/PerRun.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace fs = std::filesystem;

namespace Files {
namespace {

using Writer::Descriptor;
using Writer::FolderOf;
using Writer::SyncFolder;

/// The changes of each folder, and the removals of folders, which may take any folder below with them.
struct Changes {
    /// Files share these slots by their paths' hashes: a fixed table, however many files the game writes, whose only
    /// cost of sharing is a count that moves for another file's change.
    static constexpr size_t FILE_SLOTS = 1024;

    std::mutex mutex;
    std::unordered_map<std::string, uint64_t> ofFolder;
    std::array<uint64_t, FILE_SLOTS> ofFile{};
    uint64_t folderRemovals = 0;

    static size_t SlotOf(const std::string& path) {
        return std::hash<std::string>{}(fs::path(path).lexically_normal().string()) % FILE_SLOTS;
    }
};
Changes& ChangesMade() {
    static auto* const changes = new Changes;
    return *changes;
}

/// What the looks of this run found at each path, with the changes beside it as they were before the look.
struct Seen {
    bool isThere = false;
    uint64_t changes = 0;
};
struct SeenPaths {
    std::mutex mutex;
    std::unordered_map<std::string, Seen> files;
};
SeenPaths& Looked() {
    static auto* const seen = new SeenPaths;
    return *seen;
}

} // namespace

// What a run has seen goes with it: between two runs another program (or a test) may change the disk unseen, and a
// run begins by looking. The counts of changes go on growing, as versions do: whatever remembers one only asks whether
// it is still the same, and counts begun anew could come back to a number that it holds.
ON_RUN_RESET {
    SeenPaths& looked = Looked();
    const std::scoped_lock lock(looked.mutex);
    looked.files.clear();
}

namespace {

/// The last look's answer at the path while nothing beside it has changed since; else `look`'s, which is kept.
bool AsLastSeen(std::unordered_map<std::string, Seen>& seen, const std::string& path, const auto& look) {
    SeenPaths& looked = Looked();
    const uint64_t changes = ChangesBeside(path);
    {
        const std::scoped_lock lock(looked.mutex);
        if (const auto found = seen.find(path); found != seen.end() && found->second.changes == changes)
            return found->second.isThere;
    }
    const bool isThere = look();
    const std::scoped_lock lock(looked.mutex);
    seen[path] = {isThere, changes};
    return isThere;
}

/// The folder whose writes its claim keeps, and the claim.
struct Guard {
    std::mutex mutex;
    std::string folder;
    std::shared_ptr<const std::function<Status()>> claim;
};
Guard& Guarded() {
    static auto* const guard = new Guard;
    return *guard;
}

/// The claim's answer for a file in the guarded folder or below it; nothing to ask elsewhere.
Status AskClaim(const std::string& path) {
    Guard& guard = Guarded();
    std::shared_ptr<const std::function<Status()>> claim;
    {
        const std::scoped_lock lock(guard.mutex);
        if (!guard.claim || !fs::path(path).lexically_normal().string().starts_with(guard.folder + "/"))
            return {};
        claim = guard.claim;
    }
    return (*claim)();
}

/// The folder of a file as the changes know it.
std::string FolderKey(const std::string& path) {
    return fs::path(path).lexically_normal().parent_path().string();
}

struct ThreadTally {
    bool isKept = false;
    ReadTally tally;
    ReadTally writes;
    ReadTally looks;
};
thread_local ThreadTally t_Tally;
/// Kept apart from the tally, which starts afresh: this one only adds up.
thread_local int t_WorkersPlaces = 0;
thread_local std::chrono::nanoseconds t_TimeInWorkersPlaces{};

/// Opens the draft of a file, alone. Its name is fixed so that the next write sweeps up after a crash; the lock keeps
/// two writers apart, and the one that waited starts again because the draft that it opened has been handed over.
Descriptor LockDraft(const std::string& path, mode_t mode) {
    while (true) {
        Descriptor draft(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode));
        struct stat opened;
        if (!draft.IsOpen() || TEMP_FAILURE_RETRY(flock(draft.Number(), LOCK_EX)) != 0 ||
            fstat(draft.Number(), &opened) != 0)
            return Descriptor(-1);
        struct stat named;
        if (stat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino)
            return draft;
    }
}

bool WriteAll(const Descriptor& file, ByteView contents) {
    while (!contents.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), contents.data(), contents.size()));
        if (written <= 0)
            return false;
        contents = contents.subspan(written);
    }
    return true;
}

/// The newest contents of a file: those still waiting for the writer, else the file's own.
Descriptor OpenNewest(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    constexpr int FLAGS = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    for (const std::string& pending : {Writer::ReadyName(path), Writer::SyncingName(path)}) {
        Descriptor file(open(pending.c_str(), FLAGS | O_NOFOLLOW));
        if (file.IsOpen()) {
            Writer::Adopt(path);
            return file;
        }
    }
    return Descriptor(open(path.c_str(), FLAGS));
}

bool StatNewest(const std::string& path, struct stat& status) {
    const TalliedLook tallied(path);
    for (const std::string& pending : {Writer::ReadyName(path), Writer::SyncingName(path)}) {
        if (lstat(pending.c_str(), &status) == 0) {
            Writer::Adopt(path);
            return true;
        }
    }
    return stat(path.c_str(), &status) == 0;
}

/// The first `count` bytes of a file that holds at most `limit`. Its size is known from the opened file before anything
/// is allocated, and the read takes no more than that, so a file that grows meanwhile costs nothing more either.
ReadResult<Bytes> ReadPart(const std::string& path, size_t count, size_t limit) {
    TalliedRead tallied(path);
    const Descriptor file = OpenNewest(path);
    struct stat status;
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0) {
        const int error = errno;
        const bool isMissing = error == ENOENT || error == ENOTDIR;
        return {Failure{Cause(Cause::Kind::Read, error)}, isMissing ? ReadFault::Missing : ReadFault::Unreadable};
    }
    if (!S_ISREG(status.st_mode)) {
        return {
            Failure{S_ISDIR(status.st_mode) ? Cause(Cause::Kind::Read, EISDIR) : Cause::Of(Cause::Kind::NotRegular)},
            ReadFault::Unreadable};
    }
    const auto size = static_cast<uint64_t>(status.st_size);
    if (size > limit) {
        return {Failure{Cause::WithNumbers(Cause::Kind::TooLarge,
                                           {static_cast<int64_t>(size), static_cast<int64_t>(limit)})},
                ReadFault::TooLarge};
    }

    Bytes contents(std::min<uint64_t>(count, size));
    size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t got = TEMP_FAILURE_RETRY(read(file.Number(), &contents[filled], contents.size() - filled));
        if (got < 0)
            return {Failure{Cause(Cause::Kind::Read, errno)}, ReadFault::Unreadable};
        if (got == 0)
            break;
        filled += got;
    }
    contents.resize(filled);
    tallied.Add(static_cast<int64_t>(filled));
    return contents;
}

/// Gives the draft the ready name of `path`, where the writer finds it. Renaming a file over another makes the system
/// write the renamed one out to the disk there and then, and free the blocks of the one replaced, both of which wait
/// for a busy disk: where a draft that the writer has not begun holds the ready name, the two swap names in one step
/// instead, and the older one goes to its dropped name for the writer to delete. A crash in between leaves the older
/// one as the draft, which the next write empties. Only where the dropped name is taken still, or the system cannot
/// swap, does a name go in this call.
bool PutInPlace(const std::string& draftPath, const std::string& path) {
    const std::string ready = Writer::ReadyName(path);
    if (renameat2(AT_FDCWD, draftPath.c_str(), AT_FDCWD, ready.c_str(), RENAME_EXCHANGE) == 0) {
        const std::string dropped = Writer::DroppedName(path);
        // Renamed over an older dropped draft, it would be written out; the writer deletes that one at its next turn.
        if (renameat2(AT_FDCWD, draftPath.c_str(), AT_FDCWD, dropped.c_str(), RENAME_NOREPLACE) != 0)
            unlink(draftPath.c_str());
        return true;
    }
    return rename(draftPath.c_str(), ready.c_str()) == 0;
}

/// The writer's longest name for a file must fit where the file's own does: a draft that it could not rename would be
/// found by every read of this run and lost to the next boot, after a write that said it was saved.
bool HasRoomForWritersNames(const std::string& path) {
    return fs::path(Writer::SyncingName(path)).filename().string().size() <= NAME_MAX;
}

std::function<std::optional<DiskRoom>(const std::string&)>& DiskLook() {
    static auto* const look = new std::function<std::optional<DiskRoom>(const std::string&)>;
    return *look;
}

std::vector<std::string> List(const std::string& folder, fs::file_type type) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->status(ignored).type() == type)
            names.push_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

} // namespace

Cause WriteRefusal(int error, const std::string& folder) {
    if (error != ENOSPC)
        return Cause(Cause::Kind::Write, error);
    // A disk can run out of the entries that name its files before it runs out of room: the player, whose disk shows
    // room, is told which it is. Asked of the nearest folder that is there, as the failure's may not be yet; a file
    // system that counts no entries (it makes them as it needs them) reports none of either.
    std::string nearest = folder.empty() ? std::string(".") : folder;
    std::optional<DiskRoom> room;
    while (!(room = LookAtDisk(nearest))) {
        const std::string parent = fs::path(nearest).parent_path().string();
        if (parent.empty() || parent == nearest)
            break;
        nearest = parent;
    }
    if (room && room->files > 0 && room->filesFree == 0 && room->bytesFree > 0)
        return Cause::OutOfInodes();
    return Cause(Cause::Kind::Write, error);
}

std::optional<DiskRoom> LookAtDisk(const std::string& folder) {
    if (const auto& look = DiskLook())
        return look(folder);
    struct statvfs disk;
    if (statvfs(folder.c_str(), &disk) != 0)
        return std::nullopt;
    return DiskRoom{.bytesFree = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize,
                    .files = static_cast<uint64_t>(disk.f_files),
                    .filesFree = static_cast<uint64_t>(disk.f_favail)};
}

void SetDiskLook(std::function<std::optional<DiskRoom>(const std::string& folder)> look) {
    DiskLook() = std::move(look);
}

bool Exists(const std::string& path) {
    return Size(path).has_value();
}

bool ExistsAsLastSeen(const std::string& path) {
    return AsLastSeen(Looked().files, path, [&] { return Exists(path); });
}

bool FolderExists(const std::string& path) {
    const TalliedLook tallied(path);
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<int64_t> Size(const std::string& path) {
    struct stat status;
    if (!StatNewest(path, status) || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

std::optional<Bytes> Read(const std::string& path) {
    return ReadHead(path, SIZE_MAX);
}

std::optional<Bytes> ReadHead(const std::string& path, size_t count) {
    Result<Bytes> contents = ReadPart(path, count, SIZE_MAX);
    if (!contents)
        return std::nullopt;
    return std::move(*contents);
}

std::optional<std::string> ReadText(const std::string& path) {
    const std::optional<Bytes> contents = Read(path);
    if (!contents)
        return std::nullopt;
    return std::string(contents->begin(), contents->end());
}

ReadResult<Bytes> ReadWithin(const std::string& path, size_t limit) {
    return ReadPart(path, SIZE_MAX, limit);
}

ReadResult<Bytes> ReadHeadOf(const std::string& path, size_t count) {
    return ReadPart(path, count, SIZE_MAX);
}

ReadResult<std::string> ReadTextWithin(const std::string& path, size_t limit) {
    const ReadResult<Bytes> contents = ReadWithin(path, limit);
    if (!contents)
        return {contents.Failed(), contents.Fault()};
    return std::string(contents->begin(), contents->end());
}

bool Write(const std::string& path, ByteView contents, Access access) {
    return static_cast<bool>(Store(path, contents, access));
}

Status Store(const std::string& path, ByteView contents, Access access) {
    const std::string folder = FolderOf(path);
    if (!HasRoomForWritersNames(path))
        return Failure{Cause(Cause::Kind::Write, ENAMETOOLONG)};
    if (Status made = MakeFolder(folder); !made)
        return made;
    if (Status claimed = AskClaim(path); !claimed)
        return claimed;

    const std::string draftPath = path + ".draft";
    TalliedWrite tallied(path);
    tallied.Add(static_cast<int64_t>(contents.size()));
    const Descriptor draft = LockDraft(draftPath, access == Access::OwnerOnly ? 0600 : 0666);
    if (!draft.IsOpen())
        return Failure{WriteRefusal(errno, folder)};
    // Emptying a file has the system write it out to the disk as it is closed, which waits for a busy disk; only a
    // crash leaves a draft that is not empty.
    struct stat status;
    if ((fstat(draft.Number(), &status) != 0 || status.st_size > 0) && ftruncate(draft.Number(), 0) != 0) {
        const int error = errno;
        unlink(draftPath.c_str());
        return Failure{WriteRefusal(error, folder)};
    }
    // Only a draft written whole takes the ready name, so a crash of the program before then loses only this write.
    errno = 0;
    if (!WriteAll(draft, contents) || !PutInPlace(draftPath, path)) {
        // A write that took nothing and said nothing found no room.
        const int error = errno != 0 ? errno : ENOSPC;
        unlink(draftPath.c_str());
        return Failure{WriteRefusal(error, folder)};
    }
    CountChange(path);
    Writer::HandOver(path);
    return {};
}

Status StoreOnDisk(const std::string& path, ByteView contents, Access access) {
    if (Status stored = Store(path, contents, access); !stored)
        return stored;
    if (const std::optional<int> refusal = Writer::SettleAndRefusal(path))
        return Failure{Cause::Of(Cause::Kind::DiskRefused, {}, WriteRefusal(*refusal, FolderOf(path)))};
    return {};
}

bool WriteText(const std::string& path, std::string_view text, Access access) {
    return Write(path, Strings::AsBytes(text), access);
}

bool Copy(const std::string& from, const std::string& to) {
    const std::optional<Bytes> contents = Read(from);
    return contents && Write(to, *contents);
}

bool Move(const std::string& from, const std::string& to) {
    const std::string folder = FolderOf(to);
    if (!CreateFolder(folder))
        return false;
    Writer::Settle(from);
    Writer::Settle(to);
    if (rename(from.c_str(), to.c_str()) == 0) {
        CountChange(from);
        CountChange(to);
        return SyncFolder(folder);
    }
    return errno == EXDEV && Copy(from, to) && Remove(from);
}

bool Link(const std::string& from, const std::string& to) {
    if (FolderOf(from) != FolderOf(to) || !HasRoomForWritersNames(to) || !AskClaim(to))
        return false;
    // A rename between two names of one file does nothing, so a draft left from before goes first.
    const std::string draftPath = to + ".link";
    if (unlink(draftPath.c_str()) != 0 && errno != ENOENT)
        return false;
    // The newest contents first. Each name gives way to the next only once the writer has moved them on, so the one
    // linked holds the newest contents at that moment.
    const auto linked = [&](const std::string& name) { return link(name.c_str(), draftPath.c_str()) == 0; };
    if (!linked(Writer::ReadyName(from)) && !linked(Writer::SyncingName(from)) && !linked(from))
        return false;
    if (!PutInPlace(draftPath, to)) {
        unlink(draftPath.c_str());
        return false;
    }
    CountChange(to);
    Writer::HandOver(to);
    return true;
}

bool CreateFolder(const std::string& path) {
    return static_cast<bool>(MakeFolder(path));
}

Status MakeFolder(const std::string& path) {
    // Looked for at each write, which costs the system one look at a folder that it has at hand: a folder deleted or
    // moved away while the game runs is made again by the next save, rather than refused for good.
    struct stat status;
    if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return {};
    std::error_code error;
    fs::create_directories(path, error);
    if (FolderExists(path))
        return {};
    struct stat named;
    if (lstat(path.c_str(), &named) == 0) {
        struct stat target;
        if (S_ISLNK(named.st_mode) && stat(path.c_str(), &target) != 0)
            return Failure{Cause::Of(Cause::Kind::DanglingFolder)};
        return Failure{Cause(Cause::Kind::Write, EEXIST)};
    }
    return Failure{WriteRefusal(error ? error.value() : ENOENT, path)};
}

void GuardFolder(std::string folder, std::function<Status()> claim) {
    Guard& guard = Guarded();
    const std::scoped_lock lock(guard.mutex);
    guard.folder = fs::path(folder).lexically_normal().string();
    guard.claim = claim ? std::make_shared<const std::function<Status()>>(std::move(claim)) : nullptr;
}

bool Remove(const std::string& path) {
    // Newest first, so that a draft that the writer is taking to the disk meanwhile finds its name gone, or has put it
    // in place by the time that this removes it: nothing comes back, and nothing waits for the disk.
    if (!AskClaim(path))
        return false;
    bool isGone = true;
    for (const std::string& name : {Writer::ReadyName(path), Writer::SyncingName(path), path})
        isGone &= unlink(name.c_str()) == 0 || errno == ENOENT;
    unlink(Writer::DroppedName(path).c_str());
    CountChange(path);
    return isGone;
}

bool RemoveFolder(const std::string& path) {
    Writer::WaitForAll();
    std::error_code error;
    fs::remove_all(path, error);
    {
        Changes& changes = ChangesMade();
        const std::scoped_lock lock(changes.mutex);
        ++changes.folderRemovals;
    }
    return !error;
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (std::string& name : List(folder, fs::file_type::regular)) {
        std::optional<std::string> file = Writer::FileOfPendingName(name);
        if (!file || !file->empty())
            names.push_back(file ? std::move(*file) : std::move(name));
    }
    std::ranges::sort(names);
    const auto [end, last] = std::ranges::unique(names);
    names.erase(end, last);
    return names;
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return List(folder, fs::file_type::directory);
}

std::optional<std::string> Confine(std::string_view folder, std::string_view name) {
    if (name.find('\0') != name.npos || name.find('\\') != name.npos)
        return std::nullopt;
    const fs::path relative(name);
    if (relative.is_absolute() || std::ranges::find(relative, "..") != relative.end())
        return std::nullopt;
    if (relative.empty() || relative.lexically_normal() == ".")
        return std::nullopt;
    return (fs::path(folder) / relative).string();
}

uint64_t ChangesBeside(const std::string& path) {
    Changes& changes = ChangesMade();
    const std::string key = FolderKey(path);
    const std::scoped_lock lock(changes.mutex);
    const auto found = changes.ofFolder.find(key);
    return changes.folderRemovals + (found == changes.ofFolder.end() ? 0 : found->second);
}

void CountChange(const std::string& path) {
    Changes& changes = ChangesMade();
    std::string key = FolderKey(path);
    const size_t slot = Changes::SlotOf(path);
    const std::scoped_lock lock(changes.mutex);
    ++changes.ofFolder[std::move(key)];
    ++changes.ofFile[slot];
}

uint64_t ChangesOf(const std::string& path) {
    Changes& changes = ChangesMade();
    const size_t slot = Changes::SlotOf(path);
    const std::scoped_lock lock(changes.mutex);
    return changes.folderRemovals + changes.ofFile[slot];
}

void Writer::CountPutInPlace(const std::string& path) {
    Changes& changes = ChangesMade();
    std::string key = FolderKey(path);
    const std::scoped_lock lock(changes.mutex);
    ++changes.ofFolder[std::move(key)];
}

void StartTally() {
    t_Tally = {.isKept = true};
}

const ReadTally& Tally() {
    return t_Tally.tally;
}

const ReadTally& WriteTally() {
    return t_Tally.writes;
}

const ReadTally& LookTally() {
    return t_Tally.looks;
}

void StopTally() {
    t_Tally = {};
}

TalliedRead::TalliedRead(const std::string& path, Kind kind) : m_Kind(kind) {
    if (!t_Tally.isKept)
        return;
    m_Path = &path;
    m_Start = std::chrono::steady_clock::now();
}

TalliedRead::~TalliedRead() {
    if (!m_Path || !t_Tally.isKept)
        return;
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_Start).count();
    ReadTally& tally = m_Kind == Kind::Write ? t_Tally.writes : m_Kind == Kind::Look ? t_Tally.looks : t_Tally.tally;
    ++tally.files;
    tally.bytes += m_Bytes;
    tally.milliseconds += milliseconds;
    tally.paths.push_back(*m_Path);
    if (tally.slowest.empty() || milliseconds > tally.slowestMs) {
        tally.slowest = *m_Path;
        tally.slowestMs = milliseconds;
    }
}

UntalliedReads::UntalliedReads()
    : m_WasKept(std::exchange(t_Tally.isKept, false)), m_IsOutermost(t_WorkersPlaces++ == 0) {
    if (m_IsOutermost) {
        m_Start = Time::ThreadTime();
    }
}

UntalliedReads::~UntalliedReads() {
    t_Tally.isKept = m_WasKept;
    --t_WorkersPlaces;
    if (m_IsOutermost) {
        t_TimeInWorkersPlaces += Time::ThreadTime() - m_Start;
    }
}

std::chrono::nanoseconds TimeInWorkersPlaces() {
    return t_TimeInWorkersPlaces;
}

} // namespace Files
