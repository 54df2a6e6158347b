/*
 * Answers DNS queries on a loopback port, over UDP and TCP, from what a test's callback returns
 * for each name. The constructor binds both sockets, points WebRequest at them and starts a thread
 * that runs Serve. Each query goes through AnswerTo, which notes the name, asks the callback and
 * builds the reply; Serve sends it at once, keeps it in m_Later until it is due, or sends nothing
 * when it is empty. The records of what was asked are shared with the test under m_Mutex, while
 * the clients and late answers belong to the thread until the destructor has joined it.
 */
#include "support/TestNameServer.h"

#include "platform/web/WebRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <span>
#include <stdexcept>

namespace {

constexpr size_t HEADER_SIZE = 12;
constexpr uint16_t TYPE_A = 1;
constexpr uint16_t TYPE_AAAA = 28;
/// Of an answer over UDP, without extensions; over TCP its length takes two bytes.
constexpr size_t MOST_OVER_UDP = 512;
constexpr size_t MOST_OVER_TCP = 65535;

uint16_t Read16(std::span<const uint8_t> bytes, size_t at) {
    // The high byte comes first: 1, 2 reads as 258. The caller makes sure that both bytes exist.
    return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

/// The name of a query's first question, as "picture0.never.test"; `at` is left past it.
std::string QueriedName(std::span<const uint8_t> query, size_t& at) {
    std::string name;
    // Each label is a length byte and that many characters. For 3 "www" 4 "test" 0 from 12 on,
    // `at` goes 12, 16, 21, and past the closing zero to 22.
    for (; at < query.size() && query[at] != 0; at += query[at] + 1) {
        const size_t length = query[at];
        // Lengths above 63 do not mark plain labels, and a label that runs past the query cannot
        // be read; either gives an empty name.
        if (length > 63 || at + 1 + length > query.size())
            return {};
        name += (name.empty() ? "" : ".") + std::string(query.begin() + at + 1, query.begin() + at + 1 + length);
    }
    // In a query that ends without the closing zero this lands past its end, and AnswerTo then
    // drops it for want of a type and class.
    ++at;
    return name;
}

/// A name as a message writes it, label by label.
std::vector<uint8_t> Encoded(const std::string& name) {
    std::vector<uint8_t> encoded;
    for (const std::string_view label : Strings::Split(name, '.')) {
        // "a.test" becomes 1 'a' 4 "test" 0. Labels have to be 1 to 63 bytes long, since a zero
        // ends the name and the top two bits mark a pointer.
        encoded.push_back(static_cast<uint8_t>(label.size()));
        encoded.insert(encoded.end(), label.begin(), label.end());
    }
    encoded.push_back(0);
    return encoded;
}

/// A record of `owner`, or of the question's name, by its place in the answer, when none is given.
void AppendRecord(std::vector<uint8_t>& answer, uint16_t type, uint32_t timeToLive, std::span<const uint8_t> data,
                  const std::string& owner = {}) {
    if (owner.empty()) {
        // The top two bits mark a pointer and the rest is the offset 12, where the question's name
        // starts right after the header.
        answer.push_back(0xc0);
        answer.push_back(0x0c);
    } else {
        const std::vector<uint8_t> name = Encoded(owner);
        answer.insert(answer.end(), name.begin(), name.end());
    }
    // Type, class 1 for internet, time to live and data length, high bytes first; 300 seconds are
    // written 0, 0, 1, 44. The upper length byte is fixed at 0, so the data can take at most 255
    // bytes.
    const uint8_t head[] = {static_cast<uint8_t>(type >> 8),
                            static_cast<uint8_t>(type),
                            0,
                            1,
                            static_cast<uint8_t>(timeToLive >> 24),
                            static_cast<uint8_t>(timeToLive >> 16),
                            static_cast<uint8_t>(timeToLive >> 8),
                            static_cast<uint8_t>(timeToLive),
                            0,
                            static_cast<uint8_t>(data.size())};
    answer.insert(answer.end(), std::begin(head), std::end(head));
    answer.insert(answer.end(), data.begin(), data.end());
}

} // namespace

TestNameServer::TestNameServer(std::set<std::string> answered)
    : TestNameServer(Answer([answered = std::move(answered)](const std::string& name) -> std::optional<Records> {
          // A name outside the set gets no records at all, which leaves its query unanswered; a
          // name in it gets a default Records.
          if (!answered.contains(name))
              return std::nullopt;
          return Records{};
      })) {}

TestNameServer::TestNameServer(Answer answer)
    : m_Answer(std::move(answer)), m_Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
      m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Room for the queries of a thousand lookups at once.
    constexpr int RECEIVE_BUFFER = 8 << 20;
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &RECEIVE_BUFFER, sizeof RECEIVE_BUFFER);
    // The same port for both protocols, as the resolver asks at one address.
    for (int tried = 0; m_Port == 0 && tried < 20; ++tried) {
        sockaddr_in local{};
        // The port stays 0, so the system picks a free one for UDP.
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof local;
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        if (bind(m_Socket, generic, size) != 0)
            break;
        // Puts the picked port into `local`, and the TCP bind below asks for that same one.
        getsockname(m_Socket, generic, &size);
        if (bind(m_Listener, generic, size) == 0 && listen(m_Listener, SOMAXCONN) == 0) {
            m_Port = ntohs(local.sin_port);
        } else {
            // Something else holds that port for TCP. A bound socket cannot be bound again, so
            // both are made anew for the next try.
            close(m_Socket);
            close(m_Listener);
            m_Socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &RECEIVE_BUFFER, sizeof RECEIVE_BUFFER);
        }
    }
    if (m_Port == 0)
        throw std::runtime_error("Cannot bind a name server on the loopback interface");
    WebRequest::SetNameServers(Address());
    m_Thread = std::jthread([this](const std::stop_token& stop) {
        m_ThreadId = gettid();
        m_ThreadId.notify_all();
        Serve(stop);
    });
    // Returns once the thread has stored its id, so the id is known as soon as the constructor is
    // done.
    m_ThreadId.wait(0);
}

TestNameServer::~TestNameServer() {
    // Asks the thread to stop and joins it, before the sockets it uses are closed. An idle Serve
    // notices within about 20 milliseconds.
    m_Thread = {};
    for (const Client& client : m_Clients)
        close(client.socket);
    close(m_Socket);
    close(m_Listener);
}

// Builds an answer of 256 records whose names are as long as DNS allows and are reached through
// long chains of pointers. It needs at least one alias: the loops below count from aliases - 1.
std::vector<uint8_t> TestNameServer::CostliestAnswer(const std::string& name, size_t aliases, const std::string& ipv4) {
    constexpr uint16_t TYPE_TEXT = 16;
    constexpr uint16_t QUESTION = HEADER_SIZE;
    // AnswerTo overwrites the first two bytes, the id, with those of the query. The record count
    // in bytes 6 and 7 is filled in at the end.
    std::vector<uint8_t> answer{0x12, 0x34, 0x81, 0x80, 0, 1, 0, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> asked = Encoded(name);
    answer.insert(answer.end(), asked.begin(), asked.end());
    answer.insert(answer.end(), {0, TYPE_A, 0, 1});
    const auto pointer = [](size_t at) {
        // A pointer holds 14 bits, so offsets have to stay below 16384. Offset 300 is written
        // 0xC1, 0x2C.
        return std::vector<uint8_t>{static_cast<uint8_t>(0xC0 | at >> 8), static_cast<uint8_t>(at)};
    };
    size_t count = 0;
    const auto add = [&](const std::vector<uint8_t>& owner, uint16_t type, const std::vector<uint8_t>& data) {
        answer.insert(answer.end(), owner.begin(), owner.end());
        // Here the data length uses both bytes, as the record with the names holds more than 500
        // bytes of data.
        answer.insert(answer.end(), {0, static_cast<uint8_t>(type), 0, 1, 0, 0, 0, 60,
                                     static_cast<uint8_t>(data.size() >> 8), static_cast<uint8_t>(data.size())});
        answer.insert(answer.end(), data.begin(), data.end());
        ++count;
    };
    // The names, in the data of a record of their own: 126 labels, each followed by a pointer back to the one before,
    // and after them the chain's, each a label and a pointer to the 125th.
    const size_t region = answer.size() + 12;
    // The first label takes 3 bytes with its closing zero, the others 4 with their pointer. So
    // label 1 is at region + 3, label 2 at region + 7, and the aliases begin at region + 507.
    const auto labelAt = [&](size_t k) { return k == 0 ? region : region + 3 + (k - 1) * 4; };
    const auto aliasAt = [&](size_t alias) { return labelAt(127) + alias * 4; };
    std::vector<uint8_t> names{1, 'a', 0};
    for (size_t k = 1; k <= 126; ++k) {
        names.insert(names.end(), {1, 'b'});
        const std::vector<uint8_t> back = pointer(labelAt(k - 1));
        names.insert(names.end(), back.begin(), back.end());
    }
    for (size_t alias = 0; alias < aliases; ++alias) {
        // The aliases differ in their first letter, 'c', 'd' and so on. Followed to its end, each
        // has 127 labels of one letter, which makes 255 bytes with the closing zero, the most a
        // name may have.
        names.insert(names.end(), {1, static_cast<uint8_t>('c' + alias)});
        const std::vector<uint8_t> back = pointer(labelAt(125));
        names.insert(names.end(), back.begin(), back.end());
    }
    add(pointer(QUESTION), TYPE_TEXT, names);
    constexpr uint16_t TYPE_CNAME = 5;
    // Repeats the link from the question to the first alias until all records add up to 256. With
    // 5 aliases that is 250 of these, 4 links, 1 address and the record with the names.
    for (size_t alias = 0; alias + aliases < 255; ++alias)
        add(pointer(QUESTION), TYPE_CNAME, pointer(aliasAt(0)));
    // The chain is written backwards: with 5 aliases the link from the fourth to the fifth comes
    // first, and the one from the first to the second last.
    for (size_t alias = aliases - 1; alias > 0; --alias)
        add(pointer(aliasAt(alias - 1)), TYPE_CNAME, pointer(aliasAt(alias)));
    std::vector<uint8_t> address(4);
    inet_pton(AF_INET, ipv4.c_str(), address.data());
    add(pointer(aliasAt(aliases - 1)), TYPE_A, address);
    answer[6] = static_cast<uint8_t>(count >> 8);
    answer[7] = static_cast<uint8_t>(count);
    return answer;
}

std::string TestNameServer::Address() const {
    return fmt::format("127.0.0.1:{}", m_Port);
}

bool TestNameServer::WaitForQueries(const std::set<std::string>& names) const {
    std::unique_lock lock(m_Mutex);
    // Gives up after 20 seconds and then returns false if a name is still missing. An empty set is
    // met at once.
    return m_Changed.wait_for(lock, std::chrono::seconds(20), [&] {
        return std::ranges::all_of(names, [&](const std::string& name) { return m_Asked.contains(name); });
    });
}

size_t TestNameServer::AskedCount() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Asked.size();
}

int TestNameServer::TimesAsked(const std::string& name) const {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_TimesAsked.find(name);
    // Counts queries for IPv4 addresses alone, so a lookup that asks for both families counts
    // once.
    return found == m_TimesAsked.end() ? 0 : found->second;
}

void TestNameServer::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // Built anew each round: UDP at 0, the listener at 1, and client i at i + 2.
        std::vector<pollfd> watched{{.fd = m_Socket, .events = POLLIN, .revents = 0},
                                    {.fd = m_Listener, .events = POLLIN, .revents = 0}};
        for (const Client& client : m_Clients)
            watched.push_back({.fd = client.socket, .events = POLLIN, .revents = 0});
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(m_Later, [&](const Later& later) {
            if (now < later.due)
                return false;
            sendto(m_Socket, later.answer.data(), later.answer.size(), 0, reinterpret_cast<const sockaddr*>(&later.to),
                   sizeof later.to);
            return true;
        });
        // At most 20 milliseconds, so that a stop request is noticed, and less when a late answer
        // is due sooner. Rounding up, as from 3.2 to 4, keeps poll from waking just before the
        // time and spinning.
        int timeout = 20;
        for (const Later& later : m_Later)
            timeout = std::min<int>(
                timeout, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(later.due - now).count()));
        if (poll(watched.data(), watched.size(), timeout) <= 0)
            continue;
        // Clients are read before any is removed or accepted, as the offset of 2 holds only while
        // m_Clients is unchanged. Any event counts, a hang-up too, so that Read can close the
        // socket.
        for (size_t at = 2; at < watched.size(); ++at) {
            if (watched[at].revents != 0)
                Read(m_Clients[at - 2]);
        }
        std::erase_if(m_Clients, [](const Client& client) { return client.socket < 0; });
        if (watched[1].revents & POLLIN) {
            if (const int client = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
                m_Clients.push_back({.socket = client, .received = {}});
        }
        if (watched[0].revents & POLLIN) {
            uint8_t query[512];
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t read =
                recvfrom(m_Socket, query, sizeof query, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &size);
            // MSG_DONTWAIT makes a datagram that vanished after poll end up here and not block the
            // thread.
            if (read <= 0)
                continue;
            std::chrono::milliseconds after{0};
            std::vector<uint8_t> answer = AnswerTo(std::span(query, static_cast<size_t>(read)), false, &after);
            // A delayed answer is parked with its sender's address, so other queries are served in
            // the meantime.
            if (!answer.empty() && after > std::chrono::milliseconds(0))
                m_Later.push_back({std::chrono::steady_clock::now() + after, std::move(answer), from});
            else if (!answer.empty())
                sendto(m_Socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), size);
        }
    }
}

void TestNameServer::Read(Client& client) {
    uint8_t bytes[4096];
    const ssize_t read = recv(client.socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (read <= 0) {
        // Only marked with -1 here, because Serve is still going through the clients by index; it
        // removes them afterwards.
        close(std::exchange(client.socket, -1));
        return;
    }
    client.received.insert(client.received.end(), bytes, bytes + read);
    // Each query over TCP comes after its length, and several may come on one connection.
    while (client.received.size() >= 2) {
        const size_t length = Read16(client.received, 0);
        // The rest of the query is still on its way. With a length of 30 and 22 bytes received, 32
        // are needed, so the bytes wait for the next read.
        if (client.received.size() < 2 + length)
            return;
        const std::vector<uint8_t> query(client.received.begin() + 2,
                                         client.received.begin() + 2 + static_cast<ptrdiff_t>(length));
        client.received.erase(client.received.begin(), client.received.begin() + 2 + static_cast<ptrdiff_t>(length));
        // No place for a delay is passed, so answers over TCP go out at once.
        std::vector<uint8_t> answer = AnswerTo(query, true);
        if (answer.empty())
            continue;
        const uint8_t prefix[] = {static_cast<uint8_t>(answer.size() >> 8), static_cast<uint8_t>(answer.size())};
        answer.insert(answer.begin(), std::begin(prefix), std::end(prefix));
        for (size_t sent = 0; sent < answer.size();) {
            // send may take just a part, hence the loop. MSG_NOSIGNAL turns a connection closed by
            // the other side into an error and not a SIGPIPE that ends the process.
            const ssize_t wrote = send(client.socket, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0)
                break;
            sent += static_cast<size_t>(wrote);
        }
    }
}

std::vector<uint8_t> TestNameServer::AnswerTo(std::span<const uint8_t> query, bool isOverTcp,
                                              std::chrono::milliseconds* after) {
    if (query.size() < HEADER_SIZE)
        return {};
    size_t end = HEADER_SIZE;
    const std::string name = QueriedName(query, end);
    // The name is followed by two bytes of type and two of class.
    if (end + 4 > query.size())
        return {};
    const uint16_t type = Read16(query, end);
    {
        // Noted before the callback is asked, so names that get no answer count as well. The lock
        // ends with this block, which leaves the callback free to call TimesAsked or AskedCount.
        const std::scoped_lock lock(m_Mutex);
        m_Asked.insert(name);
        if (type == TYPE_A)
            ++m_TimesAsked[name];
    }
    m_Changed.notify_all();
    const std::optional<Records> records = m_Answer(name);
    if (!records)
        return {};
    // Each family has its own delay, and one without a delay is never answered. Other types get an
    // immediate answer without records.
    const std::optional<std::chrono::milliseconds> wait = type == TYPE_A      ? records->ipv4After
                                                          : type == TYPE_AAAA ? records->ipv6After
                                                                              : std::chrono::milliseconds(0);
    if (!wait)
        return {};
    if (after)
        *after = *wait;
    if (type == TYPE_A && records->costliestAliases > 0) {
        std::vector<uint8_t> answer = CostliestAnswer(name, records->costliestAliases, records->ipv4.front());
        std::copy_n(query.begin(), 2, answer.begin());
        if (!isOverTcp && answer.size() > MOST_OVER_UDP) {
            // The answer repeats the same question, so cutting at the query's `end` keeps header
            // and question whole. The 0x83 is 0x81 with the truncation bit, and the record count
            // drops to 0.
            answer.resize(end + 4);
            answer[2] = 0x83;
            answer[6] = answer[7] = 0;
        }
        return answer;
    }

    // Starts from the query's own header and question, which keeps its id. Anything after the
    // question is left out, so the counts of the last two sections are cleared.
    std::vector<uint8_t> answer(query.begin(), query.begin() + static_cast<ptrdiff_t>(end + 4));
    answer[2] = 0x81; // an answer, recursion desired
    answer[3] = 0x80; // recursion available, no error
    answer[8] = answer[9] = answer[10] = answer[11] = 0;
    const std::vector<std::string>& listed = type == TYPE_A ? records->ipv4 : records->ipv6;
    const bool isOfAFamily = type == TYPE_A || type == TYPE_AAAA;
    constexpr uint16_t TYPE_CNAME = 5;
    size_t count = 0;
    std::string owner;
    // Each alias is owned by the one before it and the first by the question's name. Aliases b and
    // c give question to b, b to c, and the addresses then belong to c.
    for (const std::string& alias : isOfAFamily ? records->aliases : std::vector<std::string>{}) {
        AppendRecord(answer, TYPE_CNAME, records->aliasTimeToLive, Encoded(alias), owner);
        owner = alias;
        ++count;
    }
    const size_t size = type == TYPE_A ? 4 : 16;
    const size_t recordSize = 12 + size;
    for (const std::string& address : isOfAFamily ? listed : std::vector<std::string>{}) {
        uint8_t bytes[16] = {};
        // An address that does not parse for the asked family is skipped and not counted.
        if (inet_pton(type == TYPE_A ? AF_INET : AF_INET6, address.c_str(), bytes) == 1) {
            AppendRecord(answer, type, records->timeToLive, std::span(bytes, size), owner);
            ++count;
        }
    }
    // Adds records under the question's name while they fit. For "a.test" with one IPv4 address
    // the answer is 40 bytes long, so 4093 fillers of 16 bytes bring it to 65528; the last is
    // 127.1.15.253.
    for (uint32_t filler = 1; isOfAFamily && records->isFilled && !listed.empty() &&
                              answer.size() + recordSize <= MOST_OVER_TCP && filler < 65536;
         ++filler) {
        // 127.1.x.y, or as IPv6 ::ffff:127.1.x.y: loopback addresses on which nothing listens.
        uint8_t bytes[16] = {};
        uint8_t* v4 = type == TYPE_A ? bytes : bytes + 12;
        if (type == TYPE_AAAA)
            bytes[10] = bytes[11] = 0xff;
        v4[0] = 127;
        v4[1] = 1;
        v4[2] = static_cast<uint8_t>(filler >> 8);
        v4[3] = static_cast<uint8_t>(filler);
        AppendRecord(answer, type, records->timeToLive, std::span(bytes, size));
        ++count;
    }
    if (!isOverTcp && answer.size() > MOST_OVER_UDP) {
        // Truncated: the question alone, with the flag that sends the resolver to TCP.
        answer.resize(end + 4);
        answer[2] = 0x83;
        count = 0;
    }
    // High byte first: 4094 records are written 15, 254.
    answer[6] = static_cast<uint8_t>(count >> 8);
    answer[7] = static_cast<uint8_t>(count);
    return answer;
}
