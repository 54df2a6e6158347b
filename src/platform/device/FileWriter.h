#pragma once

#include <optional>
#include <string>
#include <utility>

/// What Files shares with its writer, the thread that takes written drafts to the disk. Nothing else uses it.
///
/// A file's draft, once written whole, is renamed to its ready name and handed over; the writer renames it to its
/// syncing name as it begins, syncs it, renames it over the file and syncs the folder. So the newest contents of a file
/// are under its ready name, else its syncing name, else its own. Both names carry the boot's mark: after a crash of
/// the program, the draft that the system still holds is the file's newest contents, but after a power cut a draft that
/// was never synced may be torn, and a mark of another boot leaves it unread. The writer's first turn in a folder in
/// each run deletes the names of other boots there.
namespace Files::Writer {

class Descriptor {
public:
    explicit Descriptor(int number) : m_Number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

std::string FolderOf(const std::string& path);
/// Makes a rename durable. Some file systems cannot sync a folder, which is no failure of the write.
bool SyncFolder(const std::string& path);

std::string ReadyName(const std::string& path);
std::string SyncingName(const std::string& path);
/// Where a draft that a newer one replaced before the writer began on it waits for the writer to delete it. Dropping
/// the last name of a file makes the system free its blocks, which on a disk that is told of freed blocks waits for the
/// disk, so the writer does it on its own thread, at the file's next turn.
std::string DroppedName(const std::string& path);
/// For a name in a listing: the file that it holds the newest contents of, empty for one of another boot or a dropped
/// draft, which is not shown; nothing for any other name.
std::optional<std::string> FileOfPendingName(const std::string& name);

/// Gives the writer the file whose ready name holds its newest draft, after the files handed over before; one that
/// waits already goes to the back. In lockstep the writer's steps are taken before it returns.
void HandOver(const std::string& path);
/// Hands over a file found with newest contents of its own, as a program that crashed leaves them, unless the writer
/// has it already.
void Adopt(const std::string& path);
/// Waits until the file, with whatever a crash left of it, has no turn waiting or under way.
void Settle(const std::string& path);
/// Settle, then the system's error where the disk refused the file's last hand-over, else nothing.
std::optional<int> SettleAndRefusal(const std::string& path);
void WaitForAll();
/// For tests: how many threads wait in `WaitForAll` now (the program's exit, the run's reset, `Files::WaitForWrites`),
/// so that a writer's hook can hold a step until the program waits for it.
int WaitersForAll();
/// Counts a draft put in place over the file: a change beside it (`ChangesBeside`), but not of what a read of it
/// finds (`ChangesOf`).
void CountPutInPlace(const std::string& path);

} // namespace Files::Writer
