#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// An address and port of the loopback interface that takes no connection and refuses none: its listener's queue is
/// full, so that the system drops what comes to it, as a network that loses every packet to an address.
class BlackHole {
public:
    /// "::1" or "127.0.0.2", say.
    BlackHole(const std::string& address, uint16_t port) {
        sockaddr_storage place{};
        socklen_t size = 0;
        int family = AF_INET;
        if (auto* ipv4 = reinterpret_cast<sockaddr_in*>(&place); inet_pton(AF_INET, address.c_str(), &ipv4->sin_addr)) {
            ipv4->sin_family = AF_INET;
            ipv4->sin_port = htons(port);
            size = sizeof *ipv4;
        } else {
            auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&place);
            inet_pton(AF_INET6, address.c_str(), &ipv6->sin6_addr);
            ipv6->sin6_family = family = AF_INET6;
            ipv6->sin6_port = htons(port);
            size = sizeof *ipv6;
        }
        const auto* generic = reinterpret_cast<const sockaddr*>(&place);
        m_Listener = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bind(m_Listener, generic, size) != 0 || listen(m_Listener, 0) != 0)
            throw std::runtime_error("Cannot listen at " + address);
        // Connections that the listener never takes, until one is no longer answered.
        for (int tried = 0; tried < 8; ++tried) {
            const int filler = socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            m_Fillers.push_back(filler);
            if (connect(filler, generic, size) != 0 && errno != EINPROGRESS)
                throw std::runtime_error("Cannot connect to " + address);
            pollfd connected{.fd = filler, .events = POLLOUT, .revents = 0};
            if (poll(&connected, 1, 200) == 0)
                return;
        }
        throw std::runtime_error("The listener at " + address + " takes every connection");
    }
    BlackHole(const BlackHole&) = delete;
    ~BlackHole() {
        for (const int filler : m_Fillers)
            close(filler);
        close(m_Listener);
    }

private:
    int m_Listener = -1;
    std::vector<int> m_Fillers;
};
