#pragma once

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
    };
    /// Called on the server's thread for each query: the records of the name, or none to leave it unanswered.
    using Answer = std::function<std::optional<Records>(const std::string& name)>;

    /// Answers these names with 127.0.0.1 and no IPv6 address.
    explicit TestNameServer(std::set<std::string> answered = {});
    explicit TestNameServer(Answer answer);
    TestNameServer(const TestNameServer&) = delete;
    ~TestNameServer();

    /// As the resolver takes it: "127.0.0.1:port".
    std::string Address() const;
    /// Waits until each of these names has been asked for. False when one has not in time.
    bool WaitForQueries(const std::set<std::string>& names) const;
    /// Names asked for.
    size_t AskedCount() const;
    /// How many times the IPv4 addresses of this name have been asked for, over either protocol.
    int TimesAsked(const std::string& name) const;

private:
    struct Client {
        int socket;
        std::vector<uint8_t> received;
    };

    void Serve(const std::stop_token& stop);
    void Read(Client& client);
    /// The answer to a query; empty when it goes unanswered.
    std::vector<uint8_t> AnswerTo(std::span<const uint8_t> query, bool isOverTcp);

    Answer m_Answer;
    int m_Socket;
    int m_Listener;
    uint16_t m_Port = 0;
    std::vector<Client> m_Clients;
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::set<std::string> m_Asked;
    std::map<std::string, int> m_TimesAsked;
    std::jthread m_Thread;
};
