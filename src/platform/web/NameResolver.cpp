#include "platform/web/NameResolver.h"

#include <ares.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Threads.h"
#include "platform/core/Waker.h"
#include "platform/device/ThreadPolicy.h"
#include "platform/web/HostsFile.h"
#include "platform/web/NameAnswer.h"

namespace {

using NameAnswer::CLASS_IN;
using NameAnswer::TYPE_A;
using NameAnswer::TYPE_AAAA;
using SteadyClock = std::chrono::steady_clock;
/// Where the system's settings give no order: the hosts file first, then the name servers, as the C library looks.
constexpr const char* FILE_THEN_SERVERS = "fb";

/// Why a lookup's sockets could not be opened, where none was: c-ares says only that it could not contact the name
/// servers, as of servers that are down, when the game has no descriptor to spare.
struct SocketsOpened {
    int error = 0;
    bool isAnyOpened = false;
};

/// The resolver's sockets are its thread's alone: none goes along to a process that the game starts.
ares_socket_t OpenSocket(int domain, int type, int protocol, void* opened) {
    const int made = socket(domain, type | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol);
    auto& sockets = *static_cast<SocketsOpened*>(opened);
    if (made < 0)
        sockets.error = errno;
    else
        sockets.isAnyOpened = true;
    return made;
}
int CloseSocket(ares_socket_t socket, void*) {
    return close(socket);
}
int Connect(ares_socket_t socket, const sockaddr* address, ares_socklen_t size, void*) {
    return connect(socket, address, size);
}
ares_ssize_t ReceiveFrom(ares_socket_t socket, void* bytes, size_t size, int flags, sockaddr* from,
                         ares_socklen_t* fromSize, void*) {
    return recvfrom(socket, bytes, size, flags, from, fromSize);
}
ares_ssize_t SendVector(ares_socket_t socket, const iovec* parts, int count, void*) {
    return writev(socket, parts, count);
}
constexpr ares_socket_functions SOCKET_FUNCTIONS{&OpenSocket, &CloseSocket, &Connect, &ReceiveFrom, &SendVector};

/// A name as names are compared: in lower case, without the dot that may end it.
std::string Folded(std::string_view name) {
    if (name.ends_with('.'))
        name.remove_suffix(1);
    std::string folded(name);
    for (char& letter : folded)
        letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    return folded;
}

/// Whether this host reaches an IPv6 address better than it does IPv4 ones: it has a route to it, from an address of
/// more than its link. One socket, which sends nothing; a name's answer was sorted so by connecting one to each.
bool ReachesIpv6Well(const std::string& address) {
    sockaddr_in6 to{};
    to.sin6_family = AF_INET6;
    to.sin6_port = htons(53);
    if (inet_pton(AF_INET6, address.substr(1, address.size() - 2).c_str(), &to.sin6_addr) != 1)
        return false;
    const int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    sockaddr_in6 from{};
    socklen_t size = sizeof from;
    const bool isRouted = connect(probe, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
                          getsockname(probe, reinterpret_cast<sockaddr*>(&from), &size) == 0;
    close(probe);
    return isRouted && (!IN6_IS_ADDR_LINKLOCAL(&from.sin6_addr) || IN6_IS_ADDR_LINKLOCAL(&to.sin6_addr));
}

/// Both families in turn, the one reached better first, `MAX_ADDRESSES` at most, as connections are tried.
std::vector<std::string> InTurn(const std::vector<std::string>& ipv4, const std::vector<std::string>& ipv6) {
    const bool isIpv6First = !ipv6.empty() && (ipv4.empty() || ReachesIpv6Well(ipv6.front()));
    const std::vector<std::string>& first = isIpv6First ? ipv6 : ipv4;
    const std::vector<std::string>& second = isIpv6First ? ipv4 : ipv6;
    std::vector<std::string> addresses;
    for (size_t at = 0; addresses.size() < NameResolver::MAX_ADDRESSES && at < std::max(first.size(), second.size());
         ++at) {
        if (at < first.size())
            addresses.push_back(first[at]);
        if (at < second.size() && addresses.size() < NameResolver::MAX_ADDRESSES)
            addresses.push_back(second[at]);
    }
    return addresses;
}

/// What one family's answer gave, and how it ended.
struct Family : NameAnswer::Family {
    int status = ARES_SUCCESS;
};

} // namespace

class NameResolver::State {
public:
    State(std::function<void()> wake, const std::string& hostsFile)
        : m_Wake(std::move(wake)), m_Hosts(HostsFile::Of(hostsFile)) {
        ares_library_init(ARES_LIB_INIT_ALL);
        // A lookup that came before the file's first reading ended goes on once it has.
        m_Hosts->Watch(this, [this] { Wake(); });
    }
    ~State() {
        End();
        m_Hosts->Unwatch(this);
    }

    Id Start(const std::string& name, const std::string& nameServers) {
        std::unique_lock lock(m_Mutex);
        const Id id = ++m_LastId;
        const std::string refusal = m_IsEnding ? "the program is ending" : m_Thread.IsStarted() ? "" : StartThread();
        if (!refusal.empty()) {
            m_Found.emplace_back(id, Found{.error = fmt::format("The lookup of {} cannot start: {}", name, refusal)});
            lock.unlock();
            m_Wake();
            return id;
        }
        m_Starting.push_back({id, name, nameServers});
        lock.unlock();
        Wake();
        return id;
    }

    void Cancel(Id id) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Cancelling.push_back(id);
            std::erase_if(m_Found, [&](const auto& found) { return found.first == id; });
        }
        Wake();
    }

    std::vector<std::pair<Id, Found>> TakeFound() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Found, {});
    }

    void End() {
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_IsEnding)
                return;
            m_IsEnding = true;
        }
        Wake();
        m_Thread.Join();
    }

    int HostsFileReadings() const { return m_Hosts->Readings(); }

private:
    /// One name's lookup, at the hosts file and the name servers in the system's order.
    struct Lookup;
    /// One family's question to the name servers.
    struct Query {
        Lookup& lookup;
        uint16_t type;
        Family found;
    };
    struct Lookup {
        ~Lookup() {
            if (channel)
                ares_destroy(channel);
        }

        State* owner = nullptr;
        std::string name;
        ares_channel channel = nullptr;
        /// Of the sources: 'f' for the hosts file, 'b' for the name servers.
        std::string order;
        size_t next = 0;
        Query ipv4{*this, TYPE_A, {}};
        Query ipv6{*this, TYPE_AAAA, {}};
        /// Families asked and not ended.
        int waiting = 0;
        /// Why the name servers found nothing, once asked.
        std::optional<int> serversStatus;
        SocketsOpened sockets;
        /// Until its first reading ends, the hosts file cannot be asked.
        bool isWaitingForHostsFile = false;
        /// Until when the family not ended is waited for, once the other has found addresses.
        std::optional<SteadyClock::time_point> otherAwaitedUntil;
        /// What one family found has been handed before the other ended.
        bool isHandedEarly = false;
        /// What is to be handed next.
        std::optional<Found> found;
        /// Nothing is handed after `found`: the lookup is let go of with it.
        bool isEnded = false;
    };
    struct Starting {
        Id id;
        std::string name;
        std::string nameServers;
    };

    /// Under the lock. Empty once the thread runs, else why it cannot.
    std::string StartThread() {
        try {
            m_Thread.Start([this] { Run(); });
        } catch (const std::system_error& error) {
            return fmt::format("no thread can be started for it ({})", error.what());
        }
        return {};
    }

    void Wake() const { m_Waker.Wake(); }

    void Run() {
        ThreadPolicy::Background();
        for (;;) {
            // A resolver made when the game had no descriptor to spare turns by its bound until one is free.
            m_Waker.Open();
            std::vector<Starting> starting;
            std::vector<Id> cancelling;
            {
                const std::scoped_lock lock(m_Mutex);
                if (m_IsEnding)
                    break;
                starting.swap(m_Starting);
                cancelling.swap(m_Cancelling);
            }
            // Those started first, since a lookup may be cancelled before this thread has taken it.
            for (Starting& start : starting) {
                auto lookup = std::make_unique<Lookup>();
                lookup->owner = this;
                lookup->name = std::move(start.name);
                Lookup& begun = *m_Lookups.emplace(start.id, std::move(lookup)).first->second;
                Begin(begun, start.nameServers);
            }
            // Its resolver destroyed, which closes its sockets.
            for (const Id id : cancelling)
                m_Lookups.erase(id);
            for (const auto& [id, lookup] : m_Lookups) {
                if (std::exchange(lookup->isWaitingForHostsFile, false))
                    Next(*lookup);
            }
            Hand();
            Wait();
            Hand();
        }
        m_Lookups.clear();
    }

    void Begin(Lookup& lookup, const std::string& nameServers) {
        ares_options options{};
        if (const int result = ares_init_options(&lookup.channel, &options, 0); result != ARES_SUCCESS) {
            lookup.channel = nullptr;
            lookup.found =
                Found{.error = fmt::format("The lookup of {} cannot start: {}", lookup.name, ares_strerror(result))};
            lookup.isEnded = true;
            return;
        }
        ares_set_socket_functions(lookup.channel, &SOCKET_FUNCTIONS, &lookup.sockets);
        if (!nameServers.empty())
            ares_set_servers_ports_csv(lookup.channel, nameServers.c_str());
        ares_options saved{};
        int mask = 0;
        if (ares_save_options(lookup.channel, &saved, &mask) == ARES_SUCCESS) {
            lookup.order = saved.lookups ? saved.lookups : "";
            ares_destroy_options(&saved);
        }
        if (lookup.order.empty())
            lookup.order = FILE_THEN_SERVERS;
        Next(lookup);
    }

    /// Asks the next source, or ends the lookup when none is left.
    void Next(Lookup& lookup) {
        while (lookup.next < lookup.order.size()) {
            const char source = lookup.order[lookup.next++];
            if (source == 'f') {
                const std::optional<HostsFile::Addresses> found = m_Hosts->Find(Folded(lookup.name), MAX_ADDRESSES);
                if (!found) {
                    --lookup.next;
                    lookup.isWaitingForHostsFile = true;
                    return;
                }
                if (!found->ipv4.empty() || !found->ipv6.empty()) {
                    lookup.found = Found{.addresses = InTurn(found->ipv4, found->ipv6)};
                    lookup.isEnded = true;
                    return;
                }
            } else if (source == 'b') {
                // Each of the name's search domains in turn, as the system's settings give them.
                lookup.waiting = 2;
                ares_search(lookup.channel, lookup.name.c_str(), CLASS_IN, TYPE_A, &OnAnswer, &lookup.ipv4);
                ares_search(lookup.channel, lookup.name.c_str(), CLASS_IN, TYPE_AAAA, &OnAnswer, &lookup.ipv6);
                return;
            }
        }
        const int status = lookup.serversStatus.value_or(ARES_ENOTFOUND);
        const bool isUnasked = status == ARES_ECONNREFUSED && !lookup.sockets.isAnyOpened && lookup.sockets.error != 0;
        lookup.found =
            Found{.error = fmt::format("Could not resolve host: {}: {}", lookup.name,
                                       isUnasked ? fmt::format("no socket can be opened to ask the name servers ({})",
                                                               std::strerror(lookup.sockets.error))
                                       : status == ARES_SUCCESS ? "no address"
                                                                : ares_strerror(status))};
        lookup.isEnded = true;
    }

    /// The addresses that both families have found so far.
    static Found Both(const Lookup& lookup) {
        const Family& ipv4 = lookup.ipv4.found;
        const Family& ipv6 = lookup.ipv6.found;
        const uint32_t least = std::min(ipv4.leastTimeToLive, ipv6.leastTimeToLive);
        return Found{.addresses = InTurn(ipv4.addresses, ipv6.addresses),
                     .timeToLive = std::min(std::chrono::seconds(least), MAX_TIME_TO_LIVE)};
    }

    static void OnAnswer(void* opaque, int status, int, unsigned char* answer, int size) {
        // Its resolver is being destroyed: its request has let go of it.
        if (status == ARES_EDESTRUCTION || status == ARES_ECANCELLED)
            return;
        Query& query = *static_cast<Query*>(opaque);
        query.found.status = status;
        if (status == ARES_SUCCESS && answer && size > 0)
            static_cast<NameAnswer::Family&>(query.found) =
                NameAnswer::Read(std::span(answer, static_cast<size_t>(size)), query.type);
        Lookup& lookup = query.lookup;
        if (--lookup.waiting > 0) {
            // The other family is waited for a short while only, from the first addresses found.
            if (!query.found.addresses.empty() && !lookup.otherAwaitedUntil)
                lookup.otherAwaitedUntil = SteadyClock::now() + RESOLUTION_DELAY;
            return;
        }
        lookup.otherAwaitedUntil.reset();
        if (lookup.isHandedEarly) {
            // The late family's addresses, with the first's, for an owner that tries them or keeps them for the next
            // request; none of its own tells an owner whose first addresses all failed that nothing more will come.
            lookup.isEnded = true;
            lookup.found = Both(lookup);
            lookup.found->isAddition = true;
            return;
        }
        const Family& ipv4 = lookup.ipv4.found;
        const Family& ipv6 = lookup.ipv6.found;
        if (ipv4.addresses.empty() && ipv6.addresses.empty()) {
            lookup.serversStatus = ipv4.status != ARES_SUCCESS && ipv4.status != ARES_ENODATA ? ipv4.status
                                   : ipv6.status != ARES_ENODATA                              ? ipv6.status
                                                                                              : ipv4.status;
            // The hosts file, where the system's order puts it after the name servers.
            lookup.owner->Next(lookup);
            return;
        }
        lookup.found = Both(lookup);
        lookup.isEnded = true;
    }

    /// Whether the lookup's name servers are still asked.
    static bool IsAsking(const Lookup& lookup) {
        return lookup.channel && !lookup.isEnded && !lookup.isWaitingForHostsFile && lookup.waiting > 0;
    }

    /// Until a socket of a lookup has something, a timer of one passes, or the thread is woken.
    void Wait() {
        std::vector<pollfd> sockets{{.fd = m_Waker.Descriptor(), .events = POLLIN, .revents = 0}};
        std::vector<Lookup*> owners{nullptr};
        int64_t timeout = -1;
        const SteadyClock::time_point now = SteadyClock::now();
        for (const auto& [id, lookup] : m_Lookups) {
            if (!IsAsking(*lookup))
                continue;
            if (lookup->otherAwaitedUntil) {
                const int64_t milliseconds = std::max<int64_t>(
                    0, std::chrono::ceil<std::chrono::milliseconds>(*lookup->otherAwaitedUntil - now).count());
                timeout = timeout < 0 ? milliseconds : std::min(timeout, milliseconds);
            }
            std::array<ares_socket_t, ARES_GETSOCK_MAXNUM> found{};
            const int bits = ares_getsock(lookup->channel, found.data(), ARES_GETSOCK_MAXNUM);
            for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
                const short events = static_cast<short>((ARES_GETSOCK_READABLE(bits, i) ? POLLIN : 0) |
                                                        (ARES_GETSOCK_WRITABLE(bits, i) ? POLLOUT : 0));
                if (events != 0) {
                    sockets.push_back({.fd = found[i], .events = events, .revents = 0});
                    owners.push_back(lookup.get());
                }
            }
            timeval next{};
            if (ares_timeout(lookup->channel, nullptr, &next)) {
                const int64_t milliseconds = int64_t{next.tv_sec} * 1000 + (next.tv_usec + 999) / 1000;
                timeout = timeout < 0 ? milliseconds : std::min(timeout, milliseconds);
            }
        }
        poll(sockets.data(), sockets.size(), m_Waker.Bound(timeout));
        if (sockets[0].revents != 0)
            m_Waker.Take();
        std::unordered_set<Lookup*> moved;
        for (size_t i = 1; i < sockets.size(); ++i) {
            const short ready = sockets[i].revents;
            if (ready == 0)
                continue;
            const bool isReadable = (ready & (POLLIN | POLLERR | POLLHUP)) != 0;
            ares_process_fd(owners[i]->channel, isReadable ? sockets[i].fd : ARES_SOCKET_BAD,
                            (ready & POLLOUT) != 0 ? sockets[i].fd : ARES_SOCKET_BAD);
            moved.insert(owners[i]);
        }
        // Their timers: a query that is asked again, or a name server given up on.
        for (const auto& [id, lookup] : m_Lookups) {
            if (IsAsking(*lookup) && !moved.contains(lookup.get()))
                ares_process_fd(lookup->channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
        }
        // One family found, and the other not in time: what there is goes to be connected to.
        const SteadyClock::time_point after = SteadyClock::now();
        for (const auto& [id, lookup] : m_Lookups) {
            if (!IsAsking(*lookup) || !lookup->otherAwaitedUntil || after < *lookup->otherAwaitedUntil)
                continue;
            lookup->otherAwaitedUntil.reset();
            lookup->isHandedEarly = true;
            lookup->found = Both(*lookup);
            lookup->found->isOtherFamilyAsked = true;
        }
    }

    /// Hands what the ended lookups found to their owner, and lets go of them and their resolvers.
    void Hand() {
        std::vector<std::pair<Id, Found>> ended;
        for (auto it = m_Lookups.begin(); it != m_Lookups.end();) {
            if (it->second->found)
                ended.emplace_back(it->first, *std::exchange(it->second->found, std::nullopt));
            if (it->second->isEnded)
                it = m_Lookups.erase(it);
            else
                ++it;
        }
        if (ended.empty())
            return;
        {
            const std::scoped_lock lock(m_Mutex);
            for (auto& [id, found] : ended) {
                // Cancelled since: never taken.
                if (std::ranges::find(m_Cancelling, id) == m_Cancelling.end())
                    m_Found.emplace_back(id, std::move(found));
            }
        }
        m_Wake();
    }

    const std::function<void()> m_Wake;
    const std::shared_ptr<HostsFile> m_Hosts;
    Waker m_Waker;
    /// Guards what is handed over and the end.
    mutable std::mutex m_Mutex;
    Id m_LastId = 0;
    std::vector<Starting> m_Starting;
    std::vector<Id> m_Cancelling;
    std::vector<std::pair<Id, Found>> m_Found;
    bool m_IsEnding = false;
    /// The thread's own.
    std::unordered_map<Id, std::unique_ptr<Lookup>> m_Lookups;
    /// Last, so that it is ended before what it uses goes.
    OnDemandThread m_Thread;
};

NameResolver::Found NameResolver::ReadAnswer(std::span<const uint8_t> answer, bool isIpv6) {
    NameAnswer::Family family = NameAnswer::Read(answer, isIpv6 ? TYPE_AAAA : TYPE_A);
    if (family.addresses.empty())
        return {};
    return {.addresses = std::move(family.addresses),
            .timeToLive = std::min(std::chrono::seconds(family.leastTimeToLive), MAX_TIME_TO_LIVE)};
}

NameResolver::NameResolver(std::function<void()> wake, std::string hostsFile)
    : m_State(std::make_unique<State>(std::move(wake), hostsFile)) {}

NameResolver::~NameResolver() = default;

NameResolver::Id NameResolver::Start(const std::string& name, const std::string& nameServers) {
    return m_State->Start(name, nameServers);
}

void NameResolver::Cancel(Id id) {
    m_State->Cancel(id);
}

std::vector<std::pair<NameResolver::Id, NameResolver::Found>> NameResolver::TakeFound() {
    return m_State->TakeFound();
}

void NameResolver::End() {
    m_State->End();
}

int NameResolver::HostsFileReadings() const {
    return m_State->HostsFileReadings();
}
