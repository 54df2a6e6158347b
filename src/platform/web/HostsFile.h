#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A hosts file, read on a thread of its own: ahead, from the game's start, and again as soon as a lookup sees that it
/// has changed, so that no lookup waits for a reading but one that comes before the first has ended. A player's may
/// hold millions of lines, as lists of blocked hosts do; the resolver's library read it whole on the resolver's thread
/// for each lookup. Every resolver of the process shares the reading of a file.
///
/// Only a regular file is read, of no more than `MAX_BYTES`: anything else in its place (a FIFO, a device, a folder)
/// gives no name, with a line in the log, as does a file past the limit. Its names are kept as keyed digests of 64
/// bits beside an index into the file's few distinct addresses, 12 bytes a name: a list of 2,000,000 lines, 79 MiB,
/// is kept in 24 MiB. Two names share a digest with odds of one in some ten billion billion for each name looked up
/// in such a list, and the key, drawn for each run, keeps a page from choosing names that do.
///
/// Nothing waits for the reading thread: the thread owns what it reads into, and the exit or an owner that lets go
/// leaves it to end at its next look, however long the system holds it in a read.
class HostsFile {
public:
    /// The addresses that the file gives a name, each family in the file's order, the transfer library's way.
    struct Addresses {
        std::vector<std::string> ipv4;
        std::vector<std::string> ipv6;
    };

    /// Past this, the file is not read: three times the largest lists of blocked hosts.
    static constexpr int64_t MAX_BYTES = int64_t{256} << 20;
    /// A file changed again while it was read is read again after resting this many times as long as the reading took,
    /// so that a file that a tool rewrites every second keeps the thread reading a fifth of its time at most.
    static constexpr int REST_FACTOR = 4;

    /// The one of this path, made the first time that it is asked for.
    static std::shared_ptr<HostsFile> Of(const std::string& path);
    /// Begins reading the system's, so that it has been read by the time the game first looks a name up.
    static void ReadAhead();

    explicit HostsFile(std::string path);
    /// Never waits for the reading thread.
    ~HostsFile();
    HostsFile(const HostsFile&) = delete;
    HostsFile& operator=(const HostsFile&) = delete;

    /// What the last reading gives a folded name, at most `most` of each family; none while no reading has ended yet,
    /// when the caller waits for `Watch`'s call. Begins another reading when the file has changed since the last one
    /// began: until it ends, what the last one read is found.
    std::optional<Addresses> Find(const std::string& name, size_t most);
    /// Begins a reading when the file has changed since the last one began, or when none has. On a system that starts
    /// no thread for it, the file is read here when `mayReadHere`, else left for the next call.
    void Look(bool mayReadHere);
    /// `wake` is called, on the reading's thread, each time a reading ends, until `Unwatch` of the same key.
    void Watch(const void* key, std::function<void()> wake);
    void Unwatch(const void* key);
    /// Readings of the file that have ended.
    int Readings() const;

private:
    /// What the file's readings and their thread share, which the thread keeps as long as it runs.
    struct State;
    std::shared_ptr<State> m_State;
};
