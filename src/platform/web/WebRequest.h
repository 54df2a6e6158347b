#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DownloadHandler;

/// One HTTP or HTTPS exchange. It never blocks: Send hands it to the network's thread, which runs every exchange of the
/// program on one set of connections, with the trust store loaded once and TLS sessions kept, and has the names of
/// their hosts looked up on the resolver's thread, and IsDone tells whether it has ended. The certificate and host name
/// of an HTTPS peer are always verified. Destroying a request aborts it, its name's lookup included, at once.
class WebRequest {
public:
    explicit WebRequest(std::string url);
    ~WebRequest();

    /// Makes the request a POST of these bytes; without this it is a GET.
    void SetPostBody(std::vector<uint8_t> body);
    /// A name or value with a line break makes the request fail unsent.
    void SetRequestHeader(std::string_view name, std::string_view value);
    /// For the whole exchange from Send: every lookup and every hop of it. 0, the default, waits for ever.
    void SetTimeout(int seconds);
    /// Up to 20 redirects, as browsers follow; the 21st fails the request. Off by default, because the request's
    /// headers go along to the new address, but for its Authorization and Cookie when it leaves the first hop's origin
    /// (scheme, host and port), as browsers keep them. A 301 or 302 after a POST, and any 303, go on as a GET without
    /// the body and its Content- headers; a 307 or 308 keeps the method and the body. Of a redirect's own body no more
    /// than a network buffer is read: its hop ends there. A Location that names a user or a password before its host is
    /// followed without them, which are neither sent nor shown in an error or the final address.
    void FollowRedirects();
    /// Every hop of the exchange, its first and each that a redirect leads to, goes over HTTPS: one that would go over
    /// anything else fails the request before it is sent, as browsers keep what an HTTPS page refers to.
    void KeepToHttps();
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    /// Fails the request, with its address and the limit in the error, as soon as the server announces a longer
    /// body or sends more, so that what arrives never takes more memory or disk than this. Also with a handler. Every
    /// byte received counts against it: the bodies of the redirects followed too.
    void SetMaxBodySize(int64_t bytes);

    void Send();
    /// Never waits. Once it is true the exchange and its handler's calls have all ended, and what follows may be read.
    bool IsDone() const;

    /// Empty on success. A status of 400 or more is an error too.
    const std::string& Error() const;
    /// No complete answer arrived.
    bool IsNetworkError() const;
    /// The exchange ended because its timeout passed, in a lookup, a connection or the transfer: a network error too.
    bool IsTimedOut() const;
    int ResponseCode() const;
    /// Where the exchange ended: the address of its last hop, after the redirects that it followed. The address asked
    /// for until it is done, and when it never reached a server.
    const std::string& FinalAddress() const;
    /// The name's case does not matter. Empty when the answer has no such header.
    std::string GetResponseHeader(const std::string& name) const;
    /// The body; empty when a download handler took it.
    const std::vector<uint8_t>& Data() const;
    std::string Text() const;
    /// From 0 to 1; 0 until the end when the server announces no length. Also while the exchange runs.
    float DownloadProgress() const;
    /// Every byte of a body that came over the network, of every hop, the redirects' own included, and the one buffer
    /// that passed the limit: what the exchange cost. Also while it runs.
    int64_t BytesReceived() const;
    /// Whether a socket has been opened for it yet, to connect to a server. Also while the exchange runs.
    bool HasOpenedASocket() const;

    /// Trusts the authorities of this PEM file in place of the system's. Lasts until the run is reset.
    static void SetTrustedAuthorities(std::string path);
    /// How many requests have been sent since the run began: what shows that a program talks to nobody.
    static int SentCount();
    /// Has the requests made from now on look names up at these name servers, "127.0.0.1:5353" or several separated by
    /// commas, in place of the system's, for tests. Lasts until the run is reset; the game never sets it.
    static void SetNameServers(std::string servers);
    /// An address as a log line or an error may show it: without its query, which may carry what was asked, its
    /// fragment, which may carry a token, nor the user information before its host, which may carry a password.
    static std::string Shown(std::string_view address);

private:
    struct Transfer;
    class Network;
    /// Shared with the network's thread from Send until that thread has let go of the exchange.
    std::shared_ptr<Transfer> m_Transfer;
    bool m_IsSent = false;
};
