#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Looks the names of hosts up on a thread of its own, so that what a name server answers, however long, costs the
/// transfers nothing: they hand a name over, go on, and take the addresses found when their thread is woken. Names are
/// found in the hosts file first, or at the name servers first, as the system's settings order them; the hosts file is
/// read once, and again only when it changes. Of an answer no more than a bounded number of records is read.
class NameResolver {
public:
    using Id = uint64_t;

    /// What a lookup found.
    struct Found {
        /// As the transfer library takes them, an IPv6 address in its brackets: at most `MAX_ADDRESSES`, the family
        /// that this host reaches best first, the two families in turn.
        std::vector<std::string> addresses;
        /// How long they may be kept: the least time to live of the records that they came from, at most
        /// `MAX_TIME_TO_LIVE`. 0 for those of the hosts file, which is looked at again for each lookup.
        std::chrono::seconds timeToLive{0};
        /// Why there are none; empty when addresses were found.
        std::string error;
    };

    /// The addresses of one name that the transfer library is given, which it tries in turn. A UDP answer holds some
    /// 30; a name that has more is tried at its first 16.
    static constexpr size_t MAX_ADDRESSES = 16;
    /// However long its answer says, as the transfer library's own cache kept names.
    static constexpr std::chrono::seconds MAX_TIME_TO_LIVE{60};
    /// Records read of one answer: a chain of aliases and the addresses after it fit many times over. An answer of
    /// thousands of records is read no further, so that it costs no more than a fair one.
    static constexpr size_t MAX_RECORDS_READ = 256;

    /// `wake` is called on the resolver's thread each time lookups have ended, for their owner to take them.
    explicit NameResolver(std::function<void()> wake, std::string hostsFile = "/etc/hosts");
    ~NameResolver();
    NameResolver(const NameResolver&) = delete;
    NameResolver& operator=(const NameResolver&) = delete;

    /// Begins looking `name` up, at these name servers ("127.0.0.1:5353", or several separated by commas) or at the
    /// system's when empty. A lookup that cannot begin ends at once, with its reason, as any other does.
    Id Start(const std::string& name, const std::string& nameServers);
    /// Ends the lookup, its sockets closed, and drops what it found if it has ended: it is never taken.
    void Cancel(Id id);
    /// The lookups that have ended since the last call, with what each found.
    std::vector<std::pair<Id, Found>> TakeFound();
    /// Ends the thread and every lookup; a lookup started after it fails at once.
    void End();

    /// How many times the hosts file has been read.
    int HostsFileReadings() const;

private:
    class State;
    std::unique_ptr<State> m_State;
};
