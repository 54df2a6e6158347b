#include "platform/web/NameResolver.h"

#include <ares.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Threads.h"
#include "platform/device/ThreadPolicy.h"

namespace {

constexpr uint16_t TYPE_A = 1;
constexpr uint16_t TYPE_CNAME = 5;
constexpr uint16_t TYPE_AAAA = 28;
constexpr uint16_t CLASS_IN = 1;
constexpr size_t HEADER_SIZE = 12;
/// The asked name and the aliases that it leads to. A chain longer than this, or one that loops, is followed no
/// further: its addresses are those of the names already reached.
constexpr size_t MAX_NAMES = 16;
/// Where the system's settings give no order: the hosts file first, then the name servers, as the C library looks.
constexpr const char* FILE_THEN_SERVERS = "fb";

/// The resolver's sockets are its thread's alone: none goes along to a process that the game starts.
ares_socket_t OpenSocket(int domain, int type, int protocol, void*) {
    return socket(domain, type | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol);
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

/// An address as the transfer library takes it: an IPv6 one in its brackets.
std::string AddressText(int family, const void* bytes) {
    char text[INET6_ADDRSTRLEN] = {};
    if (!inet_ntop(family, bytes, text, sizeof text))
        return {};
    return family == AF_INET6 ? fmt::format("[{}]", text) : std::string(text);
}

uint16_t Read16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

uint32_t Read32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{Read16(bytes, at)} << 16 | Read16(bytes, at + 2);
}

/// The name at `at` of a message, folded, with `at` left past it; none when it cannot be read. The library's reading
/// follows the message's pointers, and ends on one that loops.
std::optional<std::string> ReadName(std::span<const uint8_t> message, size_t& at) {
    char* name = nullptr;
    long length = 0;
    if (at >= message.size() || ares_expand_name(message.data() + at, message.data(), static_cast<int>(message.size()),
                                                 &name, &length) != ARES_SUCCESS)
        return std::nullopt;
    std::string folded = Folded(name);
    ares_free_string(name);
    at += static_cast<size_t>(length);
    return folded;
}

/// What one family's answer gave.
struct Family {
    std::vector<std::string> addresses;
    /// Of the records that they came from, and of the aliases that led to them.
    uint32_t leastTimeToLive = UINT32_MAX;
    int status = ARES_SUCCESS;
};

/// The addresses of the name asked in an answer, with those of the aliases that it leads to, read no further than
/// `MAX_RECORDS_READ` records and `MAX_ADDRESSES` addresses: an answer of thousands costs what a fair one does.
void ReadAnswer(std::span<const uint8_t> message, uint16_t type, Family& into) {
    if (message.size() < HEADER_SIZE || Read16(message, 4) != 1)
        return;
    const size_t count = Read16(message, 6);
    size_t at = HEADER_SIZE;
    const std::optional<std::string> asked = ReadName(message, at);
    if (!asked || at + 4 > message.size())
        return;
    at += 4;
    struct Record {
        std::string owner;
        uint16_t type;
        uint32_t timeToLive;
        size_t data;
        size_t size;
    };
    std::vector<Record> records;
    for (size_t read = 0; read < count && read < NameResolver::MAX_RECORDS_READ; ++read) {
        std::optional<std::string> owner = ReadName(message, at);
        if (!owner || at + 10 > message.size())
            break;
        const uint32_t timeToLive = Read32(message, at + 4);
        // One whose highest bit is set is read as 0, as the standard asks.
        Record record{.owner = std::move(*owner),
                      .type = Read16(message, at),
                      .timeToLive = timeToLive > INT32_MAX ? 0 : timeToLive,
                      .data = at + 10,
                      .size = Read16(message, at + 8)};
        if (record.data + record.size > message.size())
            break;
        at = record.data + record.size;
        if (Read16(message, record.data - 8) == CLASS_IN)
            records.push_back(std::move(record));
    }

    std::vector<std::string> names{*asked};
    const auto isNamed = [&](const std::string& name) { return std::ranges::find(names, name) != names.end(); };
    uint32_t least = UINT32_MAX;
    // The aliases in whatever order the answer gives them.
    for (bool isGrown = true; isGrown && names.size() < MAX_NAMES;) {
        isGrown = false;
        for (const Record& record : records) {
            if (record.type != TYPE_CNAME || !isNamed(record.owner))
                continue;
            size_t target = record.data;
            if (std::optional<std::string> alias = ReadName(message, target); alias && !isNamed(*alias)) {
                names.push_back(std::move(*alias));
                least = std::min(least, record.timeToLive);
                isGrown = true;
                if (names.size() == MAX_NAMES)
                    break;
            }
        }
    }
    const int family = type == TYPE_A ? AF_INET : AF_INET6;
    const size_t size = type == TYPE_A ? 4 : 16;
    for (const Record& record : records) {
        if (into.addresses.size() == NameResolver::MAX_ADDRESSES)
            break;
        if (record.type != type || record.size != size || !isNamed(record.owner))
            continue;
        if (std::string address = AddressText(family, message.data() + record.data); !address.empty()) {
            into.addresses.push_back(std::move(address));
            into.leastTimeToLive = std::min({into.leastTimeToLive, least, record.timeToLive});
        }
    }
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

/// The hosts file, read once and again only when it has changed: a player's may hold hundreds of thousands of lines,
/// as lists of blocked hosts do, which the resolver's library read whole for each lookup.
class HostsFile {
public:
    explicit HostsFile(std::string path) : m_Path(std::move(path)) {}

    /// The addresses that the file gives a folded name, each family in the file's order.
    std::pair<std::vector<std::string>, std::vector<std::string>> Find(const std::string& name) {
        ReadIfChanged();
        std::pair<std::vector<std::string>, std::vector<std::string>> found;
        const auto [first, last] = std::ranges::equal_range(m_Entries, std::string_view(name), {}, &Entry::name);
        for (auto entry = first; entry != last; ++entry) {
            const std::string address(entry->address);
            std::array<uint8_t, 16> bytes{};
            std::vector<std::string>* into = nullptr;
            std::string text;
            if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1) {
                into = &found.first;
                text = AddressText(AF_INET, bytes.data());
            } else if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1) {
                into = &found.second;
                text = AddressText(AF_INET6, bytes.data());
            }
            if (into && !text.empty() && std::ranges::find(*into, text) == into->end() &&
                into->size() < NameResolver::MAX_ADDRESSES)
                into->push_back(std::move(text));
        }
        return found;
    }

    int Readings() const { return m_Readings; }

private:
    /// What tells one version of the file from another without reading it.
    struct Version {
        dev_t device = 0;
        ino_t node = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};

        bool operator==(const Version& other) const {
            return device == other.device && node == other.node && size == other.size &&
                   modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
                   changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
        }
    };
    struct Entry {
        std::string_view name;
        std::string_view address;
    };

    void ReadIfChanged() {
        struct stat status {};
        std::optional<Version> now;
        if (stat(m_Path.c_str(), &status) == 0)
            now = Version{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
        if (m_HasLooked && now == m_Seen)
            return;
        m_HasLooked = true;
        m_Seen = now;
        m_Entries.clear();
        m_Text.clear();
        if (!now)
            return;
        ++m_Readings;
        if (FILE* file = std::fopen(m_Path.c_str(), "re")) {
            char bytes[1 << 16];
            for (size_t read = 0; (read = std::fread(bytes, 1, sizeof bytes, file)) > 0;)
                m_Text.append(bytes, read);
            std::fclose(file);
        }
        m_Text = Folded(m_Text + '\n');
        const std::string_view text = m_Text;
        constexpr std::string_view SPACE = " \t\r";
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find('\n', start);
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            line = line.substr(0, line.find('#'));
            std::string_view address;
            for (size_t at = line.find_first_not_of(SPACE); at != std::string_view::npos;
                 at = line.find_first_not_of(SPACE, at)) {
                const size_t after = std::min(line.find_first_of(SPACE, at), line.size());
                std::string_view word = line.substr(at, after - at);
                at = after;
                if (address.empty()) {
                    address = word;
                } else {
                    if (word.ends_with('.'))
                        word.remove_suffix(1);
                    m_Entries.push_back({word, address});
                }
            }
        }
        std::ranges::stable_sort(m_Entries, {}, &Entry::name);
    }

    const std::string m_Path;
    bool m_HasLooked = false;
    std::optional<Version> m_Seen;
    /// In lower case: its names are compared so, and its addresses read either way.
    std::string m_Text;
    /// By name, and for each name in the file's order.
    std::vector<Entry> m_Entries;
    std::atomic<int> m_Readings = 0;
};

} // namespace

class NameResolver::State {
public:
    State(std::function<void()> wake, std::string hostsFile)
        : m_Wake(std::move(wake)), m_Hosts(std::move(hostsFile)), m_Woken(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        ares_library_init(ARES_LIB_INIT_ALL);
    }
    ~State() {
        End();
        close(m_Woken);
    }

    Id Start(const std::string& name, const std::string& nameServers) {
        std::unique_lock lock(m_Mutex);
        const Id id = ++m_LastId;
        const char* refusal = m_IsEnding                               ? "the program is ending"
                              : !m_Thread.joinable() && !StartThread() ? "no thread can be started for it"
                                                                       : nullptr;
        if (refusal) {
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
        if (!m_Thread.joinable())
            return;
        // A forked child has no such thread to wait for.
        if (getpid() == m_ThreadsProcess)
            m_Thread.join();
        else
            m_Thread.detach();
    }

    int HostsFileReadings() const { return m_Hosts.Readings(); }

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
        int waiting = 0;
        /// Why the name servers found nothing, once asked.
        std::optional<int> serversStatus;
        std::optional<Found> found;
    };
    struct Starting {
        Id id;
        std::string name;
        std::string nameServers;
    };

    /// Under the lock.
    bool StartThread() {
        try {
            m_Thread = Threads::Start([this] { Run(); });
        } catch (const std::system_error&) {
            return false;
        }
        m_ThreadsProcess = getpid();
        return true;
    }

    void Wake() const {
        const uint64_t one = 1;
        (void)!write(m_Woken, &one, sizeof one);
    }

    void Run() {
        ThreadPolicy::Background();
        for (;;) {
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
            return;
        }
        ares_set_socket_functions(lookup.channel, &SOCKET_FUNCTIONS, nullptr);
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
                const auto [ipv4, ipv6] = m_Hosts.Find(Folded(lookup.name));
                if (!ipv4.empty() || !ipv6.empty()) {
                    lookup.found = Found{.addresses = InTurn(ipv4, ipv6)};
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
        lookup.found = Found{.error = fmt::format("Could not resolve host: {}: {}", lookup.name,
                                                  status == ARES_SUCCESS ? "no address" : ares_strerror(status))};
    }

    static void OnAnswer(void* opaque, int status, int, unsigned char* answer, int size) {
        // Its resolver is being destroyed: its request has let go of it.
        if (status == ARES_EDESTRUCTION || status == ARES_ECANCELLED)
            return;
        Query& query = *static_cast<Query*>(opaque);
        query.found.status = status;
        if (status == ARES_SUCCESS && answer && size > 0)
            ReadAnswer(std::span(answer, static_cast<size_t>(size)), query.type, query.found);
        Lookup& lookup = query.lookup;
        if (--lookup.waiting > 0)
            return;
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
        const uint32_t least = std::min(ipv4.leastTimeToLive, ipv6.leastTimeToLive);
        lookup.found = Found{.addresses = InTurn(ipv4.addresses, ipv6.addresses),
                             .timeToLive = std::min(std::chrono::seconds(least), MAX_TIME_TO_LIVE)};
    }

    /// Until a socket of a lookup has something, a timer of one passes, or the thread is woken.
    void Wait() {
        std::vector<pollfd> sockets{{.fd = m_Woken, .events = POLLIN, .revents = 0}};
        std::vector<Lookup*> owners{nullptr};
        int64_t timeout = -1;
        for (const auto& [id, lookup] : m_Lookups) {
            if (!lookup->channel || lookup->found)
                continue;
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
        poll(sockets.data(), sockets.size(), static_cast<int>(timeout));
        if (sockets[0].revents != 0) {
            uint64_t count = 0;
            (void)!read(m_Woken, &count, sizeof count);
        }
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
            if (lookup->channel && !lookup->found && !moved.contains(lookup.get()))
                ares_process_fd(lookup->channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
        }
    }

    /// Hands what the ended lookups found to their owner, and lets go of them and their resolvers.
    void Hand() {
        std::vector<std::pair<Id, Found>> ended;
        for (auto it = m_Lookups.begin(); it != m_Lookups.end();) {
            if (!it->second->found) {
                ++it;
                continue;
            }
            ended.emplace_back(it->first, std::move(*it->second->found));
            it = m_Lookups.erase(it);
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
    HostsFile m_Hosts;
    const int m_Woken;
    /// Guards what is handed over and the end.
    mutable std::mutex m_Mutex;
    Id m_LastId = 0;
    std::vector<Starting> m_Starting;
    std::vector<Id> m_Cancelling;
    std::vector<std::pair<Id, Found>> m_Found;
    bool m_IsEnding = false;
    /// The thread's own.
    std::unordered_map<Id, std::unique_ptr<Lookup>> m_Lookups;
    std::thread m_Thread;
    pid_t m_ThreadsProcess = 0;
};

NameResolver::NameResolver(std::function<void()> wake, std::string hostsFile)
    : m_State(std::make_unique<State>(std::move(wake), std::move(hostsFile))) {}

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
