#pragma once

#include <netinet/in.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

/// A name server on a port of its own of the loopback interface, over UDP and TCP, which the web requests made after
/// it are pointed at. It answers each name that it is given records for, and reads every other query and answers none,
/// as a name server that never answers. An answer too long for a datagram goes out truncated over UDP and whole over
/// TCP, as name servers send it.
class TestNameServer {
public:
    struct Records {
        /// As "127.0.0.1" and "::ffff:127.0.0.1", in their order.
        std::vector<std::string> ipv4 = {"127.0.0.1"};
        std::vector<std::string> ipv6 = {};
        uint32_t timeToLive = 60;
        /// The aliases that the name leads to, in turn, each a record of its own before the addresses, which are
        /// those of the last. Each alias is kept for `aliasTimeToLive`.
        std::vector<std::string> aliases = {};
        uint32_t aliasTimeToLive = 60;
        /// After those, as many records of other loopback addresses as the longest answer holds (64 KiB over TCP):
        /// some 4,000 of IPv4 and 2,300 of IPv6, where the family has any.
        bool isFilled = false;
        /// How long the answer over UDP to the question of each family's addresses waits; none where that question
        /// goes unanswered, as some home routers leave that of IPv6 addresses.
        std::optional<std::chrono::milliseconds> ipv4After = std::chrono::milliseconds(0);
        std::optional<std::chrono::milliseconds> ipv6After = std::chrono::milliseconds(0);
        /// When not 0, the question of IPv4 addresses is answered with `CostliestAnswer` of this many aliases and the
        /// first of `ipv4`.
        size_t costliestAliases = 0;
    };
    /// Called on the server's thread for each query: the records of the name, or none to leave it unanswered.
    using Answer = std::function<std::optional<Records>(const std::string& name)>;

    /// Answers these names with 127.0.0.1 and no IPv6 address.
    explicit TestNameServer(std::set<std::string> answered = {});
    explicit TestNameServer(Answer answer);
    TestNameServer(const TestNameServer&) = delete;
    ~TestNameServer();

    /// The answer to the question of `name`'s IPv4 addresses that costs a reader most for its size: its 256 records all
    /// point into names of 255 bytes, each behind 126 pointers that each go back. The name has `255 - aliases` aliases,
    /// all the first of a chain of `aliases` listed from its end, whose last has the address `ipv4`.
    static std::vector<uint8_t> CostliestAnswer(const std::string& name, size_t aliases, const std::string& ipv4);

    /// As the resolver takes it: "127.0.0.1:port".
    std::string Address() const;
    /// Waits until each of these names has been asked for. False when one has not in time.
    bool WaitForQueries(const std::set<std::string>& names) const;
    /// Names asked for.
    size_t AskedCount() const;
    /// How many times the IPv4 addresses of this name have been asked for, over either protocol.
    int TimesAsked(const std::string& name) const;
    /// The id of the thread that serves it, for a span that its work is beside.
    pid_t ThreadId() const { return m_ThreadId; }

private:
    struct Client {
        int socket;
        std::vector<uint8_t> received;
    };
    /// An answer over UDP that waits.
    struct Later {
        std::chrono::steady_clock::time_point due;
        std::vector<uint8_t> answer;
        sockaddr_in to;
    };

    void Serve(const std::stop_token& stop);
    void Read(Client& client);
    /// The answer to a query, and how long it waits; empty when it goes unanswered.
    std::vector<uint8_t> AnswerTo(std::span<const uint8_t> query, bool isOverTcp,
                                  std::chrono::milliseconds* after = nullptr);

    Answer m_Answer;
    int m_Socket;
    int m_Listener;
    uint16_t m_Port = 0;
    std::vector<Client> m_Clients;
    std::vector<Later> m_Later;
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::set<std::string> m_Asked;
    std::map<std::string, int> m_TimesAsked;
    std::atomic<pid_t> m_ThreadId = 0;
    std::jthread m_Thread;
};
