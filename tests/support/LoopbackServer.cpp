/*
 * Runs a small HTTP server on one background thread, which accepts connections, gathers each
 * request and writes replies back. A request whose target has a body gets a reply with a due time,
 * and a later round of the loop sends it; any other is held open until the client closes. Only
 * that thread touches the connections while it runs, so just the list of held targets needs the
 * lock, and the counts are atomic.
 */
#include "support/LoopbackServer.h"

#include "support/TlsServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

LoopbackServer::LoopbackServer(std::map<std::string, std::string> bodies, std::chrono::milliseconds answerAfter)
    : m_Bodies(std::move(bodies)), m_AnswerAfter(answerAfter),
      m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    m_Port = ListenOnLoopback(m_Listener, MAX_WAITING);
    // Started last, since the loop uses the listener as soon as it runs.
    m_Thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
    // The thread must have ended before the sockets that it polls are closed.
    m_Thread.request_stop();
    m_Thread.join();
    for (const Client& client : m_Clients) {
        close(client.socket);
    }
    close(m_Listener);
}

void LoopbackServer::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::vector<pollfd> watched{{.fd = m_Listener, .events = POLLIN}};
        for (const Client& client : m_Clients) {
            watched.push_back({.fd = client.socket, .events = POLLIN});
        }
        // Closes sockets but leaves their entries, so that `watched[at]` still matches
        // `m_Clients[at - 1]` below.
        AnswerThoseDue();
        // The 10 ms limit lets a due answer or a stop be noticed when no socket stirs.
        if (poll(watched.data(), watched.size(), 10) <= 0) {
            continue;
        }
        for (size_t at = 1; at < watched.size(); ++at) {
            if (watched[at].revents & (POLLIN | POLLHUP | POLLERR)) {
                Read(m_Clients[at - 1]);
            }
        }
        std::erase_if(m_Clients, [](const Client& client) { return client.socket < 0; });
        if (watched[0].revents & POLLIN) {
            if (const int client = accept(m_Listener, nullptr, nullptr); client >= 0) {
                m_Clients.push_back({.socket = client});
            }
        }
    }
}

void LoopbackServer::Read(Client& client) {
    char piece[4096];
    const ssize_t got = read(client.socket, piece, sizeof piece);
    if (got <= 0) {
        // Takes off 1 for a held request, 0 otherwise.
        m_HeldNow -= client.isHeld;
        close(std::exchange(client.socket, -1));
        return;
    }
    if (client.isHeld || !client.reply.empty()) {
        return;
    }
    client.request.append(piece, static_cast<size_t>(got));
    // A request may come in pieces; nothing is decided before the blank line that ends its
    // headers.
    if (!Strings::Contains(client.request, "\r\n\r\n")) {
        return;
    }
    std::istringstream line(client.request);
    std::string method, target;
    // "GET /a HTTP/1.1" gives the target "/a", which must equal a key in full, query included.
    line >> method >> target;
    const auto found = m_Bodies.find(target);
    if (found == m_Bodies.end()) {
        const std::scoped_lock lock(m_Mutex);
        m_Held.push_back(target);
        client.isHeld = true;
        m_MostHeld = std::max<size_t>(m_MostHeld, ++m_HeldNow);
        return;
    }
    client.reply = fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                               found->second.size(), found->second);
    client.answerAt = std::chrono::steady_clock::now() + m_AnswerAfter;
}

void LoopbackServer::AnswerThoseDue() {
    const auto now = std::chrono::steady_clock::now();
    for (Client& client : m_Clients) {
        if (client.socket < 0 || client.reply.empty() || now < client.answerAt)
            continue;
        (void)!write(client.socket, client.reply.data(), client.reply.size());
        close(std::exchange(client.socket, -1));
    }
}
