#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A plain HTTP server on the loopback interface. It answers each target that it has a body for, `answerAfter` once the
/// request has come (at once, or as a slow server does), and holds every other request unanswered, as a server that
/// has stopped does, noting its target.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> bodies = {},
                            std::chrono::milliseconds answerAfter = std::chrono::milliseconds(0));
    ~LoopbackServer();

    std::string Origin() const { return fmt::format("http://127.0.0.1:{}", m_Port); }
    /// The targets asked for and held, in the order that they came.
    std::vector<std::string> Held() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Held;
    }
    /// The requests that it holds now, each on its connection until the client lets go of it.
    size_t HeldNow() const { return m_HeldNow; }
    /// The most requests that it held at once, each on its connection until the client let go of it.
    size_t MostHeldAtOnce() const { return m_MostHeld; }
    size_t HeldUnder(std::string_view prefix) const {
        const std::vector<std::string> held = Held();
        return std::ranges::count_if(held, [&](const std::string& target) { return target.starts_with(prefix); });
    }

private:
    static constexpr int MAX_WAITING = 128;

    struct Client {
        int socket;
        std::string request;
        bool isHeld = false;
        /// The answer, and when it is due, once the request has come.
        std::string reply;
        std::chrono::steady_clock::time_point answerAt;
    };

    void Serve(const std::stop_token& stop);
    void Read(Client& client);
    void AnswerThoseDue();

    const std::map<std::string, std::string> m_Bodies;
    const std::chrono::milliseconds m_AnswerAfter;
    int m_Listener;
    int m_Port = 0;
    std::vector<Client> m_Clients;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Held;
    std::atomic<size_t> m_HeldNow = 0;
    std::atomic<size_t> m_MostHeld = 0;
    std::jthread m_Thread;
};
