#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// Looks the names of hosts up on a thread of its own, so that what a name server answers, however long, costs the
/// transfers nothing: they hand a name over, go on, and take the addresses found when their thread is woken. Names are
/// found in the hosts file first, or at the name servers first, as the system's settings order them; the hosts file is
/// read ahead on a thread of its own, and again when it changes (`HostsFile`). Of an answer no more than a bounded
/// number of records is read, and of each of its names no more than the 255 bytes that a name may have.
///
/// Both families are asked at once. Once one has answered with addresses, the other is waited for no longer than
/// `RESOLUTION_DELAY`: some home routers answer the question of IPv4 addresses at once and never that of IPv6 ones, and
/// a lookup that waited for both failed every request at its timeout with the first answer in hand.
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
        /// The addresses are of the family that answered first, the other not having answered within
        /// `RESOLUTION_DELAY`: the lookup goes on asking for it until it is cancelled, and once it has ended hands
        /// both families' again in a `Found` marked `isAddition`.
        bool isOtherFamilyAsked = false;
        /// Both families' addresses, in turn as in the first, the other's having ended after the first were handed: the
        /// first family's alone when the other found none.
        bool isAddition = false;
    };

    /// The addresses of one name that the transfer library is given, which it tries in turn. A UDP answer holds some
    /// 30; a name that has more is tried at its first 16.
    static constexpr size_t MAX_ADDRESSES = 16;
    /// However long its answer says, as the transfer library's own cache kept names.
    static constexpr std::chrono::seconds MAX_TIME_TO_LIVE{60};
    /// Records read of one answer: a chain of aliases and the addresses after it fit many times over. An answer of
    /// thousands of records is read no further, so that it costs no more than a fair one.
    static constexpr size_t MAX_RECORDS_READ = 256;
    /// Aliases followed from the name asked. A chain longer than this, or one that loops, is followed no further: its
    /// addresses are those of the names already reached.
    static constexpr size_t MAX_ALIASES = 16;
    /// How long the family that has not answered is waited for once the other has, as connections across families are
    /// raced: long enough for the later of two answers sent together, short enough to pass unseen when none comes.
    static constexpr std::chrono::milliseconds RESOLUTION_DELAY{50};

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

    /// What one answer of a name server, to the question of a name's IPv6 addresses or of its IPv4 ones, gives that
    /// name: its addresses of that family, as a lookup reads them, and how long they may be kept. Also for the
    /// coverage-guided run of this reader of what a name server sends.
    static Found ReadAnswer(std::span<const uint8_t> answer, bool isIpv6);

    /// How many readings of the hosts file have ended.
    int HostsFileReadings() const;

private:
    class State;
    std::unique_ptr<State> m_State;
};
