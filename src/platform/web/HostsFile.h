#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <vector>

/// A hosts file, read on a thread of its own: ahead, from the game's start, and again as soon as a lookup sees that it
/// has changed, so that no lookup waits for a reading but one that comes before the first has ended. A player's may
/// hold hundreds of thousands of lines, as lists of blocked hosts do, a third of a second's reading; the resolver's
/// library read it whole on the resolver's thread for each lookup. Every resolver of the process shares the reading of
/// a file.
class HostsFile {
public:
    /// The addresses that the file gives a name, each family in the file's order, the transfer library's way.
    struct Addresses {
        std::vector<std::string> ipv4;
        std::vector<std::string> ipv6;
    };

    /// The one of this path, made the first time that it is asked for.
    static std::shared_ptr<HostsFile> Of(const std::string& path);
    /// Begins reading the system's, so that it has been read by the time the game first looks a name up.
    static void ReadAhead();

    explicit HostsFile(std::string path);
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
    /// What tells one version of the file from another without reading it.
    struct Version {
        dev_t device = 0;
        ino_t node = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};

        bool operator==(const Version& other) const;
    };
    /// The file as one reading found it.
    struct Reading {
        struct Entry {
            std::string_view name;
            std::string_view address;
        };
        /// In lower case: its names are compared so, and its addresses read either way.
        std::string text;
        /// By name, and for each name in the file's order.
        std::vector<Entry> entries;
    };

    static std::shared_ptr<const Reading> Read(const std::string& path, const std::atomic<bool>& isEnding);
    /// Reads the file until it is the version last seen, and tells the watchers.
    void ReadUntilSeen();

    const std::string m_Path;
    std::atomic<bool> m_IsEnding = false;
    /// Guards the readings and the thread.
    mutable std::mutex m_Mutex;
    /// The version that the last reading began with, or that was missing; none before the first look.
    std::optional<std::optional<Version>> m_Seen;
    /// The version the running reading is of has been seen changed since it began: it reads again.
    bool m_IsReadAgain = false;
    bool m_IsReading = false;
    std::shared_ptr<const Reading> m_Last;
    int m_Readings = 0;
    std::thread m_Thread;
    pid_t m_ThreadsProcess = 0;
    /// Called outside the readings' guard, so that a watcher may look up as it is told.
    std::mutex m_WatchersMutex;
    std::map<const void*, std::function<void()>> m_Watchers;
};
