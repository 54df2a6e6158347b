#pragma once

#include "platform/core/Result.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Whole-file access. Paths are UTF-8 with forward slashes. Nothing here throws, and any thread may call it.
///
/// A write does not wait for the disk: the file writer, a thread of its own, takes each written draft to the disk.
/// Until it has, every call here that looks at the file (a read, its size, a listing, a link, a move or a removal)
/// finds what was written last, and so does another start of the program after a crash.
namespace Files {

enum class Access { Everyone, OwnerOnly };

/// True for a regular file.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
/// The same as Exists, answered from this run's last look at the path while this program has changed nothing beside
/// it since (`ChangesBeside`), so that a frame that asks again looks at nothing on the disk. For files that only this
/// program changes.
bool ExistsAsLastSeen(const std::string& path);
std::optional<int64_t> Size(const std::string& path);

/// The whole file, however long. What the game reads of its own files goes through ReadWithin, with the bound of their
/// kind.
std::optional<Bytes> Read(const std::string& path);
/// The first `count` bytes, or all of a shorter file.
std::optional<Bytes> ReadHead(const std::string& path, size_t count);
std::optional<std::string> ReadText(const std::string& path);

/// Why a read has nothing to give.
enum class ReadFault {
    /// Nothing is at the path, nor a folder on its way there.
    Missing,
    /// Something is there that cannot be read: the permission is refused, it is no regular file, the disk failed, or
    /// the program or the system has too many files open.
    Unreadable,
    /// A file larger than any of its kind.
    TooLarge,
};

/// A read's contents, or why there are none. The failure's cause is the real one (`Cause::Kind::Read` with the
/// system's error, or the file's size or kind), for the player and the log;
/// `Fault` tells a file that is not there from one that is there and cannot be read, which must not be written over.
template <class T>
class [[nodiscard]] ReadResult : public Result<T> {
public:
    ReadResult(T value) : Result<T>(std::move(value)) {}
    ReadResult(Failure failure, ReadFault fault) : Result<T>(std::move(failure)), m_Fault(fault) {}

    /// Meaningful only for a failure.
    ReadFault Fault() const { return m_Fault; }
    bool IsMissing() const { return !*this && m_Fault == ReadFault::Missing; }

private:
    ReadFault m_Fault = ReadFault::Missing;
};

/// The whole file, when it holds at most `limit` bytes. A longer one is refused from its size, before anything is
/// allocated or read: a file that has outgrown every real one of its kind is damaged, and a sparse one can claim
/// gigabytes on a few kilobytes of disk. The failure says which it was, for a warning.
ReadResult<Bytes> ReadWithin(const std::string& path, size_t limit);
/// The first `count` bytes, or all of a shorter file, with the cause of a failure.
ReadResult<Bytes> ReadHeadOf(const std::string& path, size_t count);
ReadResult<std::string> ReadTextWithin(const std::string& path, size_t limit);

/// Replaces the file in one step and creates its folder. True means that the contents were written whole and handed to
/// the writer, which syncs them, renames them over the file and syncs the folder, in that order, on its own thread; a
/// later write of the file that comes before the writer has begun on this one takes its place. A crash of the program
/// loses nothing that was handed over, and a power cut only what the writer had not yet synced. After a failure, a
/// crash or a power cut the file holds all of its old contents or all of the new ones. The disk's refusal once the
/// call has returned is logged as a warning, and the file then keeps its old contents.
///
/// The file's own name has room for 230 bytes: the writer's names for its newest contents add 25 to it, and the
/// system allows 255. A longer name is refused, with nothing written, rather than kept where only this run finds it.
[[nodiscard]] bool Write(const std::string& path, ByteView contents, Access access = Access::Everyone);
/// Write, with the real cause of a refusal: a full disk, a file where the folder should be, a disk mounted
/// read-only, ...
Status Store(const std::string& path, ByteView contents, Access access = Access::Everyone);
/// Store, then waits until the writer has taken the file to the disk: a success means that the disk holds it. For a
/// file that others depend on, such as a key, whose refusal after the call would leave them sealed with nothing.
Status StoreOnDisk(const std::string& path, ByteView contents, Access access = Access::Everyone);
[[nodiscard]] bool WriteText(const std::string& path, std::string_view text, Access access = Access::Everyone);
[[nodiscard]] bool Copy(const std::string& from, const std::string& to);
[[nodiscard]] bool Move(const std::string& from, const std::string& to);
/// Gives the file's newest contents a second name, replacing what had that name in one step, without copying them: a
/// later Write of either name gives that name a file of its own and leaves the other as it was. The writer takes the
/// new name to the disk, after what was handed to it before. False where the file system has no such names or the two
/// lie in different folders; nothing has then changed.
[[nodiscard]] bool Link(const std::string& from, const std::string& to);

bool CreateFolder(const std::string& path);
/// CreateFolder, with the real cause of a refusal. A folder is looked for on the disk at each call, so that one deleted
/// or moved away while the game runs is made again.
Status MakeFolder(const std::string& path);
/// Makes `claim` the keeper of `folder`: every write or link of a file in it or below it asks it, once the file's
/// folder is made, and a refusal is the write's, with nothing written. So the rule that only a game that holds a folder
/// writes there is kept here, and no writer asks on its own. One folder at a time; an empty `claim` ends it.
void GuardFolder(std::string folder, std::function<Status()> claim);

/// The cause of a write into `folder` that the system refused with `error`. A full disk with bytes free and no entry
/// left for another file is told as such, from a look at the disk then.
Cause WriteRefusal(int error, const std::string& folder);
/// What a disk has left: bytes for the program, and the entries that name files, of all and for the program.
struct DiskRoom {
    uint64_t bytesFree = 0;
    uint64_t files = 0;
    uint64_t filesFree = 0;
};
/// The room left on the disk that holds `folder`, if it can be looked at.
std::optional<DiskRoom> LookAtDisk(const std::string& folder);
/// For tests: answers every look at a disk in place of the system; an empty one removes it.
void SetDiskLook(std::function<std::optional<DiskRoom>(const std::string& folder)> look);
/// These two are true when nothing is left, also when there was nothing to remove. Remove takes what the writer holds
/// of the file with it, without waiting; RemoveFolder waits for every write.
bool Remove(const std::string& path);
bool RemoveFolder(const std::string& path);

/// Sorted names, without the folder.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

/// `folder`/`name` for a name that comes from outside (a manifest, a table, a script). Nothing when the name is
/// empty, absolute or could reach out of the folder.
std::optional<std::string> Confine(std::string_view folder, std::string_view name);

/// A count of the changes that this program has made to the files of the folder that holds `path`: each write, link,
/// move or removal of one through Files, each draft that the writer puts in place there, each file that the program
/// wrote there by other means and counted, and each removal of a folder anywhere. While it stands still, what a look
/// found of a file there holds, unless another program changed it, which nothing in the game's own folders allows for:
/// a look that would ask the system whether a file is still as it was, which waits for the disk where the folder's
/// entries have left the system's cache, can keep its answer.
uint64_t ChangesBeside(const std::string& path);
/// Counts a change of the file at `path` made by other means than Files.
void CountChange(const std::string& path);
/// A count that moves with every change that this program makes to what a read of the file at `path` finds: a write,
/// link, move or removal of it, a refusal by the disk that takes its newest contents away, a change counted by
/// CountChange, and each removal of a folder. The writer's putting a draft in place is not one, since a read finds
/// the same contents before and after. It may also move with changes of other files, never less: while it stands
/// still, contents read from the file, or handed over to it, are still what a read would find, unless another program
/// changed the file, which nothing in the game's own folders allows for.
uint64_t ChangesOf(const std::string& path);

/// Waits until the writer has taken every write handed to it so far to the disk, or failed. The program's exit and the
/// run's reset wait so, and so must whatever copies or deletes a folder that files are written into.
void WaitForWrites();

/// Without waiting: whether the writer has the file still, handed over and not yet on the disk or refused.
bool IsWithWriter(const std::string& path);
/// Without waiting: the system's error where the disk refused the file's last hand-over, else nothing.
std::optional<int> RefusalOnDisk(const std::string& path);

/// In lockstep every write reaches the disk before it returns, as the other workers' tasks run in their caller's place,
/// so that a test finds its files on the disk at each step.
void SetLockstep(bool lockstep);
bool IsLockstep();

/// The writer's steps for each file, in their order.
enum class WriterStep { Sync, Rename, SyncFolder };
/// For tests: called before each of the writer's steps, on the thread that takes it, with the file's path; false fails
/// the step. An empty one removes it.
void SetWriterHook(std::function<bool(WriterStep step, const std::string& path)> hook);

} // namespace Files
