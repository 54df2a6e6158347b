#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// Binds a listening socket to a free port of the loopback interface and listens on it, with this many connections
/// waiting at most; gives the port, or throws.
int ListenOnLoopback(int listener, int waiting);

/// An HTTPS server on the loopback interface, with a self-signed certificate made for this one run.
class TlsServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::map<std::string, std::string> headers = {};
        std::string body = {};
        /// The body is sent this many times over, without being held more than once.
        size_t repeat = 1;
        /// Without a length, the body ends where the connection does.
        bool isLengthAnnounced = true;
        /// Sent in chunks, each repeat one, without a length.
        bool isChunked = false;
    };

    /// `answer` runs on the server's thread. The certificate is made out to `address`, or to each of a list of names
    /// and addresses separated by commas.
    explicit TlsServer(std::function<Reply(const Request&)> answer, const std::string& address = "127.0.0.1");
    ~TlsServer();

    /// "https://127.0.0.1:port"
    std::string Origin() const;
    /// Has web requests accept this server's certificate until the test ends.
    void Trust() const;
    /// The same, with the system's authorities beside it: a trust store as large as the one that the game reads.
    void TrustWithTheSystems() const;
    std::vector<Request> Received() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
