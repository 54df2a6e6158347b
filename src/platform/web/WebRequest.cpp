#include "platform/web/WebRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/core/Threads.h"
#include "platform/core/Waker.h"
#include "platform/device/ThreadPolicy.h"
#include "platform/web/DownloadHandler.h"
#include "platform/web/NameResolver.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int FIRST_ERROR_STATUS = 400;
/// As browsers follow them: the 21st fails the request.
constexpr int MAX_REDIRECTS = 20;
/// Of a redirect's own body, which nobody reads, no more than one buffer of the library's: a short one keeps its
/// connection for the next hop, and a longer one, however long it would be, ends its hop there.
constexpr int64_t MAX_REDIRECT_BODY_BYTES = CURL_MAX_WRITE_SIZE;
/// Names kept at most: a page refers to at most 64, and the game to a few servers. Full, the cache is emptied.
constexpr size_t MAX_KEPT_NAMES = 256;
/// The network's thread sleeps until a request is handed over or dropped, a lookup ends, or the program ends, each of
/// which wakes it at once, or until the next timer of the library or a lookup's deadline: it has nothing to do but
/// these, and a phone's battery pays for a turn that finds nothing.
constexpr int64_t UNTIL_WOKEN_MS = std::numeric_limits<int>::max();
/// No deadline: a request without a timeout.
constexpr SteadyClock::time_point NEVER = SteadyClock::time_point::max();

std::string s_TrustedAuthorities;
std::string s_NameServers;
int s_SentCount = 0;

bool HasName(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           Strings::EqualsIgnoreCase(line.substr(0, name.size()), name);
}

/// The parts of an address that the network's thread needs to look its host up and keep its rules.
struct Address {
    std::string url;
    std::string scheme;
    /// In its ASCII form, as the library looks it up; an IPv6 address in its brackets.
    std::string host;
    int port = 0;

    bool IsSameOrigin(const Address& other) const {
        return scheme == other.scheme && Strings::EqualsIgnoreCase(host, other.host) && port == other.port;
    }
    /// An address written as one, which the library takes without a lookup.
    bool IsNumeric() const {
        in_addr ignored{};
        return host.starts_with('[') || inet_pton(AF_INET, host.c_str(), &ignored) == 1;
    }
};

/// `reference` read against `base`, as the library reads a redirect's Location; an error's text when it cannot be.
///
/// A Location that names a user, and maybe a password, before its host is followed without them: the library would
/// send them to the next hop as an Authorization of its own making, credentials that neither the game nor the player
/// gave, and the address would carry the password on into what the pane writes. What the Location leads to still
/// comes, as browsers load it, asked for as anyone may.
std::variant<Address, std::string> ReadAddress(const std::string& base, const std::string& reference = {}) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    CURLUcode result = curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    if (result == CURLUE_OK && !reference.empty()) {
        result = curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE);
        for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
            if (result == CURLUE_OK)
                result = curl_url_set(url.get(), part, nullptr, 0);
        }
    }
    const auto get = [&](CURLUPart part, unsigned flags, std::string& into) {
        char* text = nullptr;
        if (result == CURLUE_OK && (result = curl_url_get(url.get(), part, &text, flags)) == CURLUE_OK)
            into = text;
        curl_free(text);
    };
    Address address;
    std::string port;
    get(CURLUPART_URL, CURLU_PUNYCODE, address.url);
    get(CURLUPART_SCHEME, 0, address.scheme);
    get(CURLUPART_HOST, CURLU_PUNYCODE, address.host);
    get(CURLUPART_PORT, CURLU_DEFAULT_PORT, port);
    if (result != CURLUE_OK)
        return fmt::format("{} cannot be read: {}", WebRequest::Shown(reference.empty() ? base : reference),
                           curl_url_strerror(result));
    address.port = std::atoi(port.c_str());
    return address;
}

} // namespace

std::string WebRequest::Shown(std::string_view address) {
    // The fragment goes with the query, whichever comes first: an address that a sign-in hands back carries its token
    // there ("#access_token=…").
    address = address.substr(0, address.find_first_of("?#"));
    // One without its scheme, "//user:password@host/", as a page or a Location may write it, names its host as well.
    const size_t scheme = address.starts_with("//") ? 0 : address.find("://");
    if (scheme == std::string_view::npos)
        return std::string(address);
    const size_t host = scheme + (address.starts_with("//") ? 2 : 3);
    const size_t path = std::min(address.find('/', host), address.size());
    const size_t at = address.substr(0, path).rfind('@');
    if (at == std::string_view::npos || at < host)
        return std::string(address);
    return fmt::format("{}{}", address.substr(0, host), address.substr(at + 1));
}

ON_RUN_RESET {
    s_TrustedAuthorities.clear();
    s_NameServers.clear();
    s_SentCount = 0;
}

/// What the frame and the network's thread share of one exchange. Until Send the frame alone writes it; from then until
/// `done` the thread alone does, but for the progress and the count of bytes, which the frame may read at any time;
/// once `done` is set the frame alone reads it.
struct WebRequest::Transfer {
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_slist_free_all(resolved);
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* transfer) {
        const std::span data(reinterpret_cast<const uint8_t*>(bytes), count);
        return static_cast<Transfer*>(transfer)->Receive(data) ? count : 0;
    }

    /// Every byte that arrives counts against the limit, a redirect's as much as the body's.
    bool Receive(std::span<const uint8_t> data) {
        if (isDropped)
            return false;
        const int64_t before = bytesReceived;
        bytesReceived = before + std::ssize(data);
        if (std::ssize(data) > maxBodySize - before)
            return Refuse();
        if (isRedirectHop) {
            hopBodyBytes += std::ssize(data);
            return hopBodyBytes <= MAX_REDIRECT_BODY_BYTES;
        }
        const int64_t held = received;
        if (held == 0) {
            curl_off_t length = -1;
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            announcedLength = length;
            if (length > maxBodySize - before)
                return Refuse();
            if (handler && length >= 0)
                handler->ReceiveContentLength(length);
        }
        received = held + std::ssize(data);
        if (handler)
            return handler->ReceiveData(data);
        answer.insert(answer.end(), data.begin(), data.end());
        return true;
    }

    /// Each line of each answer's head, the status line first and an empty line last. A redirect that the request
    /// follows is known at its head's end, before its body.
    static size_t OnHeader(char* bytes, size_t, size_t count, void* opaque) {
        auto& transfer = *static_cast<Transfer*>(opaque);
        std::string_view line(bytes, count);
        while (line.ends_with('\n') || line.ends_with('\r') || line.ends_with(' ') || line.ends_with('\t'))
            line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            const size_t space = line.find(' ');
            transfer.hopStatus =
                space == std::string_view::npos ? 0 : std::atoi(std::string(line.substr(space + 1)).c_str());
            transfer.hopLocation.clear();
        } else if (HasName(line, "location")) {
            const std::string_view value = line.substr(line.find(':') + 1);
            const size_t start = value.find_first_not_of(" \t");
            transfer.hopLocation = start == std::string_view::npos ? "" : std::string(value.substr(start));
        } else if (line.empty()) {
            const int status = transfer.hopStatus;
            transfer.isRedirectHop =
                transfer.follows && !transfer.hopLocation.empty() &&
                (status == 301 || status == 302 || status == 303 || status == 307 || status == 308);
        }
        return count;
    }

    /// The library never looks a name up itself: the resolver's thread has, and it was handed the addresses. An address
    /// written as one it takes as it is, without a lookup.
    static int OnResolverStart(void*, void*, void* transfer) {
        return static_cast<Transfer*>(transfer)->hop.IsNumeric() ? 0 : 1;
    }

    /// Opens a connection's socket as the library would, keeping why it could not: the library says only that it could
    /// not connect, as of a server that is down, when the game has no descriptor to spare. Unlike the library's, it
    /// goes along to no program that the game starts: the browser that an address is opened in would hold the
    /// connection open after the game has closed it.
    static curl_socket_t OnOpenSocket(void* transfer, curlsocktype, curl_sockaddr* address) {
        auto& request = *static_cast<Transfer*>(transfer);
        const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (opened == CURL_SOCKET_BAD)
            request.socketError = errno;
        else
            request.hasOpenedSocket = request.holdsASocket = true;
        return opened;
    }

    bool Refuse() {
        const char* address = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &address);
        refusal = fmt::format("{} sent a body longer than the limit of {} bytes",
                              WebRequest::Shown(address ? address : ""), maxBodySize);
        return false;
    }

    /// A served error stays that error, and not a failure of the network, however long the page that came with it:
    /// the page is cut off all the same, and the handler is not told that it is complete.
    void FinishCutOff() {
        long served = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &served);
        if (served < FIRST_ERROR_STATUS)
            return Fail(refusal);
        status = served;
        error = "HTTP status " + std::to_string(status);
        done = true;
    }

    void Fail(std::string reason) {
        if (!reached.empty())
            finalAddress = reached;
        error = std::move(reason);
        networkError = true;
        done = true;
    }

    /// Fails the exchange for its timeout, which those that wait for it ask of the value, never of the words.
    void TimeOut(std::string reason) {
        timedOut = true;
        Fail(std::move(reason));
    }

    void Finish(CURLcode result) {
        if (const char* last = nullptr; curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &last) == CURLE_OK && last)
            reached = last;
        if (!refusal.empty())
            return FinishCutOff();
        if (result == CURLE_COULDNT_CONNECT && !hasOpenedSocket && socketError != 0)
            return Fail(fmt::format("{}: no socket can be opened to connect to it ({})", WebRequest::Shown(hop.url),
                                    std::strerror(socketError)));
        if (result == CURLE_OPERATION_TIMEDOUT)
            return TimeOut(errorDetail[0] ? errorDetail : curl_easy_strerror(result));
        if (result != CURLE_OK)
            return Fail(errorDetail[0] ? errorDetail : curl_easy_strerror(result));
        finalAddress = reached;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= FIRST_ERROR_STATUS)
            error = "HTTP status " + std::to_string(status);
        if (handler)
            handler->CompleteContent();
        done = true;
    }

    /// The request's headers for its next hop, as FollowRedirects tells.
    void SetHeaders() {
        curl_slist_free_all(std::exchange(headers, nullptr));
        for (const std::string& line : headerLines) {
            const bool isCredential =
                HasName(line, "authorization") || HasName(line, "cookie") || HasName(line, "proxy-authorization");
            const bool isOfTheBody = HasName(line, "content-type") || HasName(line, "content-encoding") ||
                                     HasName(line, "content-language") || HasName(line, "content-location");
            if ((isCredential && hasLeftOrigin) || (isOfTheBody && isBodyDropped))
                continue;
            headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    /// The addresses found for the hop's host.
    curl_slist* resolved = nullptr;
    char errorDetail[CURL_ERROR_SIZE] = {};
    /// Why the hop's last socket could not be opened, 0 while none has failed; and whether one could, of the addresses
    /// tried, which makes a failure to connect one of the connection.
    int socketError = 0;
    bool hasOpenedSocket = false;

    /// Set before Send.
    std::string url;
    std::vector<std::string> headerLines;
    std::vector<uint8_t> body;
    bool isPost = false;
    bool follows = false;
    bool keepsToHttps = false;
    int timeoutSeconds = 0;
    std::string nameServers;
    std::shared_ptr<DownloadHandler> handler;
    int64_t maxBodySize = INT64_MAX;

    /// The network thread's, from Send.
    SteadyClock::time_point deadline = NEVER;
    Address hop;
    /// The hop's lookup while it runs; 0 when none does.
    NameResolver::Id lookup = 0;
    /// The addresses that the hop was handed, as the library takes them.
    std::string handed;
    /// The hop's addresses were kept of one family while the other was still asked for.
    bool isHandedPartly = false;
    /// Why the hop could not connect to any address handed, while the family that had not answered is still asked
    /// for: it goes on with that family's addresses as they come, within its deadline.
    std::optional<CURLcode> unconnected;
    /// The first hop's: the credentials among the headers go no further than it.
    Address origin;
    int redirects = 0;
    bool hasLeftOrigin = false;
    bool isBodyDropped = false;
    int hopStatus = 0;
    std::string hopLocation;
    bool isRedirectHop = false;
    int64_t hopBodyBytes = 0;
    /// The last hop that a server answered.
    std::string reached;

    std::vector<uint8_t> answer;
    /// Of the body.
    std::atomic<int64_t> received = 0;
    /// Of every hop.
    std::atomic<int64_t> bytesReceived = 0;
    std::atomic<int64_t> announcedLength = -1;
    /// Whether a socket has been opened for it, of any hop: what it holds is among the game's open files from then.
    std::atomic<bool> holdsASocket = false;
    /// Why the body was cut off.
    std::string refusal;
    long status = 0;
    std::string finalAddress;
    std::string error;
    bool networkError = false;
    bool timedOut = false;
    /// Set last, once the thread has let go of the exchange's handle.
    std::atomic<bool> done = false;
    /// Its request is gone: what still arrives is refused.
    std::atomic<bool> isDropped = false;
};

/// The one thread that runs every exchange, on one multi handle: connections stay open for the next request to the same
/// server, TLS sessions are shared, and the trust store is read once and kept, not read again for each connection as a
/// handle of its own would. Handshakes, download handlers, the body's limits and redirects all run here. The frame
/// only hands an exchange over and, later, reads that it is done.
///
/// The hosts' names are looked up on the resolver's thread (`NameResolver`), with c-ares, which hands the addresses
/// back and wakes this one: what a name server answers, however long and however slow, costs these transfers nothing,
/// so that the game's own requests never wait behind a page's lookups. The packaged transfer library would look each
/// name up on a thread of its own, which nothing can stop; a lookup here is cancelled, its sockets closed, as soon as
/// its request is dropped or reaches its deadline, and holds one UDP socket for each name server that it has asked
/// (the C library takes three at most) and a TCP one only where an answer was truncated, and only while its request
/// waits for it: at most as many as the requests in flight (a page's 64, and the game's own). The addresses found go to
/// the library as an entry of its cache for that one host and port, given again for each hop; the library's resolver
/// start is refused, so that a name it would look up itself fails its request rather than starting a thread.
///
/// Made on first use and never destroyed, so that a request that outlives the program's statics still finds it. Its
/// thread ends at the exit, after which a request fails at once.
class WebRequest::Network {
public:
    static Network& Get() {
        static Network* const network = new Network;
        return *network;
    }

    void Start(const std::shared_ptr<Transfer>& transfer) {
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_IsEnding)
                return transfer->Fail("The program is ending");
            // A refused thread fails this request alone, with the system's reason; the next one asks again.
            if (std::string refusal = m_Thread.IsStarted() ? "" : StartThread(); !refusal.empty())
                return transfer->Fail(fmt::format(
                    "The network's thread cannot be started: no thread can be started for it ({})", refusal));
            m_Starting.push_back(transfer);
        }
        Wake();
    }

    /// The thread lets go of it at once, aborting it or its lookup when it still runs, and frees it there.
    void Drop(std::shared_ptr<Transfer> transfer) {
        transfer->isDropped = true;
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_IsEnding || !m_Thread.IsStarted()) {
                // No thread runs the multi handle any more, and it may still hold the exchange.
                LetGo(*transfer);
                return;
            }
            m_Dropping.push_back(std::move(transfer));
        }
        Wake();
    }

private:
    /// A name's addresses kept for the next request to it, as long as its answer allows.
    struct Kept {
        std::string addresses;
        SteadyClock::time_point until;
        /// Of the family that answered first alone, the other not having answered in time.
        bool isPartial = false;
    };

    Network() : m_Multi(curl_multi_init()), m_Share(curl_share_init()), m_Resolver([this] { Wake(); }) {
        curl_share_setopt(m_Share, CURLSHOPT_LOCKFUNC, &Lock);
        curl_share_setopt(m_Share, CURLSHOPT_UNLOCKFUNC, &Unlock);
        curl_share_setopt(m_Share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(m_Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }

    /// A handle's last release may come from the frame's thread, hence the locks.
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* network) {
        static_cast<Network*>(network)->m_ShareLocks.at(data).lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* network) {
        static_cast<Network*>(network)->m_ShareLocks.at(data).unlock();
    }

    /// From any thread.
    void Wake() { m_Waker.Wake(); }

    /// Under the lock. Empty once the thread runs, else why it cannot.
    std::string StartThread() {
        try {
            m_Thread.Start([this] { Run(); });
        } catch (const std::system_error& error) {
            return error.what();
        }
        static const bool EXIT_WAITS = std::atexit([] { Get().End(); }) == 0;
        (void)EXIT_WAITS;
        return {};
    }

    /// A thread still running as the program ends holds what it was made with where nothing can account for it, and
    /// the leak checker reports it.
    void End() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsEnding = true;
        }
        // Woken, or at the end of its short turn when it cannot be.
        Wake();
        m_Thread.Join();
        m_Resolver.End();
    }

    void Run() {
        ThreadPolicy::Background();
        for (;;) {
            // A network made when every descriptor was taken turns by its bound until one is free for its waker.
            m_Waker.Open();
            if (!TakeHandedOver())
                return;
            int running = 0;
            if (const CURLMcode result = curl_multi_perform(m_Multi, &running); result != CURLM_OK)
                FailAll(curl_multi_strerror(result));
            int left = 0;
            while (const CURLMsg* message = curl_multi_info_read(m_Multi, &left)) {
                if (message->msg == CURLMSG_DONE)
                    Finish(message->easy_handle, message->data.result);
            }
            SettleLookups();
            Wait();
        }
    }

    /// False once the program ends.
    bool TakeHandedOver() {
        std::vector<std::shared_ptr<Transfer>> starting;
        std::vector<std::shared_ptr<Transfer>> dropping;
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_IsEnding)
                return false;
            starting.swap(m_Starting);
            dropping.swap(m_Dropping);
        }
        // The drops first, so that their lookups are cancelled before those begun after them, as they were handed
        // over. The last reference goes here, with the handle, its lookup and its download handler.
        for (const std::shared_ptr<Transfer>& transfer : dropping)
            LetGo(*transfer);
        for (const std::shared_ptr<Transfer>& transfer : starting) {
            // Dropped before it began.
            if (transfer->isDropped)
                continue;
            curl_easy_setopt(transfer->easy, CURLOPT_SHARE, m_Share);
            transfer->SetHeaders();
            if (auto address = ReadAddress(transfer->url); std::holds_alternative<Address>(address)) {
                transfer->origin = std::get<Address>(std::move(address));
                Begin(transfer, transfer->origin);
            } else {
                transfer->Fail(std::get<std::string>(address));
            }
        }
        return true;
    }

    void LetGo(Transfer& transfer) {
        EndLookup(transfer);
        if (m_Running.erase(transfer.easy) != 0)
            curl_multi_remove_handle(m_Multi, transfer.easy);
    }

    /// Cancels the hop's lookup, if it still runs: while its name's addresses are awaited, or while it still asks for
    /// the family that had not answered as the hop was handed over.
    void EndLookup(Transfer& transfer) {
        if (transfer.lookup == 0)
            return;
        m_Resolver.Cancel(transfer.lookup);
        m_Looking.erase(transfer.lookup);
        m_Adding.erase(std::exchange(transfer.lookup, 0));
    }

    /// What a hop's addresses are kept under: its host and port, as found at its name servers.
    static std::string KeptName(const WebRequest::Transfer& transfer) {
        return fmt::format("{}:{} {}", transfer.hop.host, transfer.hop.port, transfer.nameServers);
    }

    /// Starts a hop: its rules first, then the lookup of its host, or its transfer when the address needs none.
    void Begin(const std::shared_ptr<Transfer>& transfer, Address address) {
        if (address.scheme != "http" && address.scheme != "https")
            return transfer->Fail(fmt::format("{} is not over HTTP or HTTPS", WebRequest::Shown(address.url)));
        if (transfer->keepsToHttps && address.scheme != "https")
            return transfer->Fail(
                fmt::format("{} is not over HTTPS, which the request keeps to", WebRequest::Shown(address.url)));
        transfer->hop = std::move(address);
        curl_easy_setopt(transfer->easy, CURLOPT_URL, transfer->hop.url.c_str());
        if (transfer->hop.IsNumeric())
            return Hand(transfer, {});
        if (const auto kept = m_Kept.find(KeptName(*transfer)); kept != m_Kept.end()) {
            if (SteadyClock::now() < kept->second.until) {
                Hand(transfer, kept->second.addresses);
                transfer->isHandedPartly = kept->second.isPartial;
                return;
            }
            m_Kept.erase(kept);
        }
        transfer->lookup = m_Resolver.Start(transfer->hop.host, transfer->nameServers);
        m_Looking.emplace(transfer->lookup, transfer);
    }

    /// Hands a hop to the library, with the addresses found for its host.
    void Hand(const std::shared_ptr<WebRequest::Transfer>& transfer, const std::string& addresses) {
        WebRequest::Transfer& request = *transfer;
        curl_slist_free_all(std::exchange(request.resolved, nullptr));
        if (!addresses.empty()) {
            // "+": the library lets go of the entry after its usual minute, rather than keeping it for ever. Each hop
            // to the name gives it again, with the addresses found or kept for it now.
            const std::string entry = fmt::format("+{}:{}:{}", request.hop.host, request.hop.port, addresses);
            request.resolved = curl_slist_append(nullptr, entry.c_str());
        }
        curl_easy_setopt(request.easy, CURLOPT_RESOLVE, request.resolved);
        request.handed = addresses;
        request.isHandedPartly = false;
        request.unconnected.reset();
        if (request.deadline != NEVER) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(request.deadline - SteadyClock::now()).count();
            if (left <= 0)
                return request.TimeOut(
                    fmt::format("{} timed out after {} s", WebRequest::Shown(request.hop.url), request.timeoutSeconds));
            curl_easy_setopt(request.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
        }
        request.errorDetail[0] = '\0';
        request.socketError = 0;
        request.hasOpenedSocket = false;
        request.hopStatus = 0;
        request.hopLocation.clear();
        request.isRedirectHop = false;
        request.hopBodyBytes = 0;
        if (const CURLMcode result = curl_multi_add_handle(m_Multi, request.easy); result != CURLM_OK)
            return request.Fail(curl_multi_strerror(result));
        m_Running.emplace(request.easy, transfer);
    }

    /// Moves the lookups on: each that the resolver has ended hands its hop over or fails its request, and each that
    /// has passed its request's deadline is cancelled.
    void SettleLookups() {
        const SteadyClock::time_point now = SteadyClock::now();
        for (auto& [id, found] : m_Resolver.TakeFound()) {
            if (found.isAddition) {
                if (const auto adding = m_Adding.find(id); adding != m_Adding.end()) {
                    const std::shared_ptr<WebRequest::Transfer> request = std::move(adding->second);
                    m_Adding.erase(adding);
                    request->lookup = 0;
                    Join(request, found, now);
                }
                continue;
            }
            const auto looking = m_Looking.find(id);
            // Its request has been let go of.
            if (looking == m_Looking.end())
                continue;
            const std::shared_ptr<WebRequest::Transfer> request = std::move(looking->second);
            m_Looking.erase(looking);
            request->lookup = 0;
            if (!found.error.empty()) {
                request->Fail(std::move(found.error));
                continue;
            }
            // An answer that may not be kept serves this hop alone.
            if (found.timeToLive > std::chrono::seconds(0))
                Keep(*request, found, now);
            Hand(request, Joined(found.addresses));
            // The other family is still asked for while the hop runs, and its lookup cancelled with it.
            if (found.isOtherFamilyAsked && m_Running.contains(request->easy)) {
                request->lookup = id;
                m_Adding.emplace(id, request);
            } else if (found.isOtherFamilyAsked) {
                m_Resolver.Cancel(id);
            }
        }
        // A hop that could not connect, whose deadline passes before the other family's addresses come, fails with
        // why it could not.
        for (auto it = m_Adding.begin(); it != m_Adding.end();) {
            const std::shared_ptr<WebRequest::Transfer> request = it->second;
            if (!request->unconnected || now < request->deadline) {
                ++it;
                continue;
            }
            it = m_Adding.erase(it);
            m_Resolver.Cancel(std::exchange(request->lookup, 0));
            m_Kept.erase(KeptName(*request));
            request->Finish(*request->unconnected);
        }
        for (auto it = m_Looking.begin(); it != m_Looking.end();) {
            const std::shared_ptr<WebRequest::Transfer> request = it->second;
            if (now < request->deadline) {
                ++it;
                continue;
            }
            m_Resolver.Cancel(std::exchange(request->lookup, 0));
            it = m_Looking.erase(it);
            request->TimeOut(
                fmt::format("The lookup of {} timed out after {} s", request->hop.host, request->timeoutSeconds));
        }
    }

    /// The addresses of the family that had not answered in time, come while its hop runs or after it could not
    /// connect, join the attempt as connections across families are raced: a hop that has not connected yet begins
    /// again with them first, and the next request to the name is handed both families.
    void Join(const std::shared_ptr<WebRequest::Transfer>& request, const NameResolver::Found& found,
              SteadyClock::time_point now) {
        const std::vector<std::string> handed = Strings::Split(request->handed, ',');
        std::vector<std::string> late;
        for (const std::string& address : found.addresses) {
            if (std::ranges::find(handed, address) == handed.end())
                late.push_back(address);
        }
        curl_off_t connected = 0;
        curl_easy_getinfo(request->easy, CURLINFO_CONNECT_TIME_T, &connected);
        const bool isRunning = m_Running.contains(request->easy);
        if (late.empty() || (isRunning && connected != 0)) {
            if (!late.empty() && found.timeToLive > std::chrono::seconds(0))
                Keep(*request, found, now);
            if (request->unconnected) {
                // Nothing more to try.
                m_Kept.erase(KeptName(*request));
                request->Finish(*request->unconnected);
            }
            return;
        }
        if (isRunning) {
            m_Running.erase(request->easy);
            curl_multi_remove_handle(m_Multi, request->easy);
        }
        const std::string addresses = fmt::format("{},{}", Joined(late), request->handed);
        if (found.timeToLive > std::chrono::seconds(0)) {
            if (m_Kept.size() >= MAX_KEPT_NAMES)
                m_Kept.clear();
            m_Kept[KeptName(*request)] = {addresses, now + found.timeToLive};
        }
        Hand(request, addresses);
    }

    /// As the library takes them.
    static std::string Joined(const std::vector<std::string>& addresses) {
        std::string joined;
        for (const std::string& address : addresses)
            joined += (joined.empty() ? "" : ",") + address;
        return joined;
    }

    /// Keeps the addresses found for the hop's host for the next request to it, as long as they may be kept.
    void Keep(const WebRequest::Transfer& transfer, const NameResolver::Found& found, SteadyClock::time_point now) {
        if (m_Kept.size() >= MAX_KEPT_NAMES)
            m_Kept.clear();
        m_Kept[KeptName(transfer)] = {Joined(found.addresses), now + found.timeToLive, found.isOtherFamilyAsked};
    }

    /// Until the library has something to do, a lookup ends or reaches its request's deadline, or the thread is woken.
    void Wait() {
        int64_t timeout = UNTIL_WOKEN_MS;
        const SteadyClock::time_point now = SteadyClock::now();
        for (const auto& [id, transfer] : m_Looking) {
            if (transfer->deadline != NEVER)
                timeout = std::clamp<int64_t>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(transfer->deadline - now).count() + 1, 0,
                    timeout);
        }
        for (const auto& [id, transfer] : m_Adding) {
            if (transfer->unconnected && transfer->deadline != NEVER)
                timeout = std::clamp<int64_t>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(transfer->deadline - now).count() + 1, 0,
                    timeout);
        }
        curl_waitfd woken{.fd = m_Waker.Descriptor(), .events = CURL_WAIT_POLLIN, .revents = 0};
        curl_multi_poll(m_Multi, &woken, woken.fd < 0 ? 0 : 1, m_Waker.Bound(timeout), nullptr);
        if (woken.revents != 0)
            m_Waker.Take();
    }

    /// A broken multi handle moves none of them on any more.
    void FailAll(const char* reason) {
        for (const auto& [easy, transfer] : std::exchange(m_Running, {})) {
            curl_multi_remove_handle(m_Multi, easy);
            EndLookup(*transfer);
            transfer->Fail(reason);
        }
    }

    /// The handle leaves the multi handle before the frame may read it, or before its next hop.
    void Finish(CURL* easy, CURLcode result) {
        const auto found = m_Running.find(easy);
        if (found == m_Running.end())
            return;
        const std::shared_ptr<WebRequest::Transfer> transfer = std::move(found->second);
        m_Running.erase(found);
        curl_multi_remove_handle(m_Multi, easy);
        // No address of the family that answered first took the connection, and the other is still asked for: the
        // request fails only once every address of both has failed, or its deadline has passed.
        if (result == CURLE_COULDNT_CONNECT && m_Adding.contains(transfer->lookup)) {
            transfer->unconnected = result;
            return;
        }
        EndLookup(*transfer);
        // Once a redirect's head has come whole, the rest of its body does not matter: cut off, broken off or whole.
        if (transfer->isRedirectHop && transfer->refusal.empty())
            return Follow(transfer);
        // Handed one family's addresses that were kept while the other was still asked for: the name is looked up
        // again, both families with it.
        if (result == CURLE_COULDNT_CONNECT && transfer->isHandedPartly) {
            m_Kept.erase(KeptName(*transfer));
            return Begin(transfer, transfer->hop);
        }
        // None of the name's addresses took the connection: the next request looks the name up again, rather than
        // trying the same addresses until they would have expired.
        curl_off_t connected = 0;
        curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
        if (result == CURLE_COULDNT_CONNECT || (result == CURLE_OPERATION_TIMEDOUT && connected == 0))
            m_Kept.erase(KeptName(*transfer));
        transfer->Finish(result);
    }

    /// The next hop of a redirect, with the rules of every hop.
    void Follow(const std::shared_ptr<WebRequest::Transfer>& transfer) {
        WebRequest::Transfer& request = *transfer;
        request.reached = request.hop.url;
        if (request.redirects == MAX_REDIRECTS)
            return request.Fail(fmt::format("{} leads past the {} redirects that are followed",
                                            WebRequest::Shown(request.origin.url), MAX_REDIRECTS));
        ++request.redirects;
        auto next = ReadAddress(request.hop.url, request.hopLocation);
        if (!std::holds_alternative<Address>(next))
            return request.Fail(std::get<std::string>(next));
        const int status = request.hopStatus;
        if (request.isPost && (status == 301 || status == 302 || status == 303)) {
            request.isPost = false;
            request.isBodyDropped = true;
            curl_easy_setopt(request.easy, CURLOPT_HTTPGET, 1L);
        }
        const bool hadLeft = request.hasLeftOrigin;
        request.hasLeftOrigin |= !std::get<Address>(next).IsSameOrigin(request.origin);
        if (request.hasLeftOrigin != hadLeft || request.isBodyDropped)
            request.SetHeaders();
        Begin(transfer, std::get<Address>(std::move(next)));
    }

    CURLM* const m_Multi;
    Waker m_Waker;
    CURLSH* const m_Share;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> m_ShareLocks;
    /// Guards what is handed over and the end.
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<WebRequest::Transfer>> m_Starting;
    std::vector<std::shared_ptr<WebRequest::Transfer>> m_Dropping;
    bool m_IsEnding = false;
    /// The thread's own.
    std::unordered_map<CURL*, std::shared_ptr<WebRequest::Transfer>> m_Running;
    std::unordered_map<NameResolver::Id, std::shared_ptr<WebRequest::Transfer>> m_Looking;
    /// The hops handed over with one family's addresses, while the other is still asked for.
    std::unordered_map<NameResolver::Id, std::shared_ptr<WebRequest::Transfer>> m_Adding;
    std::unordered_map<std::string, Kept> m_Kept;
    NameResolver m_Resolver;
    OnDemandThread m_Thread;
};

WebRequest::WebRequest(std::string url) : m_Transfer(std::make_shared<Transfer>()) {
    CURL* easy = m_Transfer->easy;
    m_Transfer->url = url;
    m_Transfer->finalAddress = std::move(url);
    m_Transfer->nameServers = s_NameServers;
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_Transfer->errorDetail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, m_Transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, m_Transfer.get());
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, &Transfer::OnResolverStart);
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, m_Transfer.get());
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Transfer::OnOpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, m_Transfer.get());
    // No proxy from the environment: the library would look the proxy's name up on a thread of its own, and a phone
    // sets none. An empty one turns off those of http_proxy, https_proxy and all_proxy.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (!s_TrustedAuthorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, s_TrustedAuthorities.c_str());
    // Only a store read from a file alone is kept for the next connection; the system's file holds every authority of
    // its folder.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

WebRequest::~WebRequest() {
    if (m_IsSent)
        Network::Get().Drop(std::move(m_Transfer));
}

void WebRequest::SetPostBody(std::vector<uint8_t> body) {
    Transfer& transfer = *m_Transfer;
    transfer.body = std::move(body);
    transfer.isPost = true;
    // Given a null pointer, curl would read the body from the standard input.
    const char* bytes = transfer.body.empty() ? "" : reinterpret_cast<const char*>(transfer.body.data());
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, bytes);
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    std::string line = std::string(name) + ": " + std::string(value);
    if (line.find_first_of("\r\n") != std::string::npos)
        return m_Transfer->Fail("A header holds a line break");
    m_Transfer->headerLines.push_back(std::move(line));
}

void WebRequest::SetTimeout(int seconds) {
    m_Transfer->timeoutSeconds = seconds;
}

void WebRequest::FollowRedirects() {
    m_Transfer->follows = true;
}

void WebRequest::KeepToHttps() {
    m_Transfer->keepsToHttps = true;
    // The library refuses anything else too.
    curl_easy_setopt(m_Transfer->easy, CURLOPT_PROTOCOLS_STR, "https");
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    m_Transfer->handler = std::move(handler);
}

void WebRequest::SetMaxBodySize(int64_t bytes) {
    m_Transfer->maxBodySize = bytes;
}

void WebRequest::Send() {
    if (m_Transfer->done || m_IsSent)
        return;
    if (m_Transfer->timeoutSeconds > 0)
        m_Transfer->deadline = SteadyClock::now() + std::chrono::seconds(m_Transfer->timeoutSeconds);
    ++s_SentCount;
    m_IsSent = true;
    Network::Get().Start(m_Transfer);
}

bool WebRequest::IsDone() const {
    return m_Transfer->done;
}

const std::string& WebRequest::Error() const {
    return m_Transfer->error;
}

bool WebRequest::IsNetworkError() const {
    return m_Transfer->networkError;
}

bool WebRequest::IsTimedOut() const {
    return m_Transfer->timedOut;
}

int WebRequest::ResponseCode() const {
    return static_cast<int>(m_Transfer->status);
}

const std::string& WebRequest::FinalAddress() const {
    return m_Transfer->finalAddress;
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    constexpr int LAST_ANSWER = -1;
    curl_header* header = nullptr;
    if (!m_Transfer->done ||
        curl_easy_header(m_Transfer->easy, name.c_str(), 0, CURLH_HEADER, LAST_ANSWER, &header) != CURLHE_OK)
        return {};
    return header->value;
}

const std::vector<uint8_t>& WebRequest::Data() const {
    return m_Transfer->answer;
}

std::string WebRequest::Text() const {
    return {Data().begin(), Data().end()};
}

float WebRequest::DownloadProgress() const {
    if (m_Transfer->done)
        return 1;
    const int64_t length = m_Transfer->announcedLength;
    if (length <= 0)
        return 0;
    return static_cast<float>(m_Transfer->received) / static_cast<float>(length);
}

int64_t WebRequest::BytesReceived() const {
    return m_Transfer->bytesReceived;
}

bool WebRequest::HasOpenedASocket() const {
    return m_Transfer->holdsASocket;
}

void WebRequest::SetTrustedAuthorities(std::string path) {
    s_TrustedAuthorities = std::move(path);
}

int WebRequest::SentCount() {
    return s_SentCount;
}

void WebRequest::SetNameServers(std::string servers) {
    s_NameServers = std::move(servers);
}
