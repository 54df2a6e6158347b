#include "platform/web/WebRequest.h"

#include <curl/curl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/device/ThreadPolicy.h"
#include "platform/web/DownloadHandler.h"

namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr long MAX_REDIRECTS = 10;
/// The network's thread sleeps until a request is handed over or dropped, or the program ends, each of which wakes it
/// at once, or until the library's next timer: it has nothing to do but these, and a phone's battery pays for a turn
/// that finds nothing.
constexpr int UNTIL_WOKEN_MS = std::numeric_limits<int>::max();

std::string s_TrustedAuthorities;
int s_SentCount = 0;

} // namespace

ON_RUN_RESET {
    s_TrustedAuthorities.clear();
    s_SentCount = 0;
}

/// What the frame and the network's thread share of one exchange. Until `done` the thread alone writes it, but for the
/// progress, which the frame may read at any time; once `done` is set the frame alone reads it.
struct WebRequest::Transfer {
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* transfer) {
        const std::span data(reinterpret_cast<const uint8_t*>(bytes), count);
        return static_cast<Transfer*>(transfer)->Receive(data) ? count : 0;
    }

    bool Receive(std::span<const uint8_t> data) {
        if (isDropped)
            return false;
        const int64_t held = received;
        if (held == 0) {
            curl_off_t length = -1;
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            announcedLength = length;
            if (length > maxBodySize)
                return Refuse();
            if (handler && length >= 0)
                handler->ReceiveContentLength(length);
        }
        if (std::ssize(data) > maxBodySize - held)
            return Refuse();
        received = held + std::ssize(data);
        if (handler)
            return handler->ReceiveData(data);
        answer.insert(answer.end(), data.begin(), data.end());
        return true;
    }

    /// The address without its query, which may carry what was asked.
    bool Refuse() {
        const char* address = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &address);
        const std::string_view url = address ? address : "";
        refusal =
            fmt::format("{} sent a body longer than the limit of {} bytes", url.substr(0, url.find('?')), maxBodySize);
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
        error = std::move(reason);
        networkError = true;
        done = true;
    }

    void Finish(CURLcode result) {
        if (const char* last = nullptr; curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &last) == CURLE_OK && last)
            finalAddress = last;
        if (!refusal.empty())
            return FinishCutOff();
        if (result != CURLE_OK)
            return Fail(errorDetail[0] ? errorDetail : curl_easy_strerror(result));
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= FIRST_ERROR_STATUS)
            error = "HTTP status " + std::to_string(status);
        if (handler)
            handler->CompleteContent();
        done = true;
    }

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    char errorDetail[CURL_ERROR_SIZE] = {};

    std::vector<uint8_t> body;
    std::shared_ptr<DownloadHandler> handler;
    std::vector<uint8_t> answer;
    int64_t maxBodySize = INT64_MAX;
    std::atomic<int64_t> received = 0;
    std::atomic<int64_t> announcedLength = -1;
    /// Why the body was cut off.
    std::string refusal;
    long status = 0;
    std::string finalAddress;
    std::string error;
    bool networkError = false;
    /// Set last, once the thread has let go of the exchange's handle.
    std::atomic<bool> done = false;
    /// Its request is gone: what still arrives is refused.
    std::atomic<bool> isDropped = false;
};

/// The one thread that runs every exchange, on one multi handle: connections stay open for the next request to the same
/// server, TLS sessions are shared, and the trust store is read once and kept, not read again for each connection as a
/// handle of its own would. Handshakes, download handlers and the body's limits all run here. The frame only hands an
/// exchange over and, later, reads that it is done.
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
            if (!m_Thread.joinable() && !StartThread())
                return transfer->Fail("The network's thread cannot be started");
            m_Starting.push_back(transfer);
        }
        curl_multi_wakeup(m_Multi);
    }

    /// The thread lets go of it at once, aborting it when it still runs, and frees it there.
    void Drop(std::shared_ptr<Transfer> transfer) {
        transfer->isDropped = true;
        {
            const std::scoped_lock lock(m_Mutex);
            if (!m_Thread.joinable() || m_IsEnding) {
                // No thread runs the multi handle any more, and it may still hold the exchange.
                if (m_Running.erase(transfer->easy) != 0)
                    curl_multi_remove_handle(m_Multi, transfer->easy);
                return;
            }
            m_Dropping.push_back(std::move(transfer));
        }
        curl_multi_wakeup(m_Multi);
    }

private:
    Network() : m_Multi(curl_multi_init()), m_Share(curl_share_init()) {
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

    /// Under the lock.
    bool StartThread() {
        try {
            m_Thread = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            return false;
        }
        m_ThreadsProcess = getpid();
        static const bool EXIT_WAITS = std::atexit([] { Get().End(); }) == 0;
        (void)EXIT_WAITS;
        return true;
    }

    /// A thread still running as the program ends holds what it was made with where nothing can account for it, and
    /// the leak checker reports it. A forked child has no such thread to wait for.
    void End() {
        if (getpid() != m_ThreadsProcess)
            return;
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsEnding = true;
        }
        curl_multi_wakeup(m_Multi);
        m_Thread.join();
    }

    void Run() {
        ThreadPolicy::Background();
        while (TakeHandedOver()) {
            int running = 0;
            if (const CURLMcode result = curl_multi_perform(m_Multi, &running); result != CURLM_OK)
                FailAll(curl_multi_strerror(result));
            int left = 0;
            while (const CURLMsg* message = curl_multi_info_read(m_Multi, &left)) {
                if (message->msg == CURLMSG_DONE)
                    Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(m_Multi, nullptr, 0, UNTIL_WOKEN_MS, nullptr);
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
        for (const std::shared_ptr<Transfer>& transfer : starting) {
            curl_easy_setopt(transfer->easy, CURLOPT_SHARE, m_Share);
            if (const CURLMcode result = curl_multi_add_handle(m_Multi, transfer->easy); result != CURLM_OK) {
                transfer->Fail(curl_multi_strerror(result));
                continue;
            }
            m_Running.emplace(transfer->easy, transfer);
        }
        // The last reference goes here, with the handle and its download handler.
        for (const std::shared_ptr<Transfer>& transfer : dropping) {
            if (m_Running.erase(transfer->easy) != 0)
                curl_multi_remove_handle(m_Multi, transfer->easy);
        }
        return true;
    }

    /// A broken multi handle moves none of them on any more.
    void FailAll(const char* reason) {
        for (const auto& [easy, transfer] : std::exchange(m_Running, {})) {
            curl_multi_remove_handle(m_Multi, easy);
            transfer->Fail(reason);
        }
    }

    /// The handle leaves the multi handle before the frame may read it.
    void Finish(CURL* easy, CURLcode result) {
        const auto found = m_Running.find(easy);
        if (found == m_Running.end())
            return;
        const std::shared_ptr<Transfer> transfer = std::move(found->second);
        m_Running.erase(found);
        curl_multi_remove_handle(m_Multi, easy);
        transfer->Finish(result);
    }

    CURLM* const m_Multi;
    CURLSH* const m_Share;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> m_ShareLocks;
    /// Guards what is handed over and the end.
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<Transfer>> m_Starting;
    std::vector<std::shared_ptr<Transfer>> m_Dropping;
    bool m_IsEnding = false;
    /// The thread's own.
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> m_Running;
    std::thread m_Thread;
    pid_t m_ThreadsProcess = 0;
};

WebRequest::WebRequest(std::string url) : m_Transfer(std::make_shared<Transfer>()) {
    CURL* easy = m_Transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    m_Transfer->finalAddress = std::move(url);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_Transfer->errorDetail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, m_Transfer.get());
    if (!s_TrustedAuthorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, s_TrustedAuthorities.c_str());
    // Only a store read from a file alone is kept for the next connection; the system's file holds every authority of
    // its folder.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    // The library looks a name up on a thread of its own, which nothing can stop (the packaged library has no resolver
    // that runs inside the multi handle). By default, letting go of a handle whose lookup still runs, as a drop or the
    // request's own timeout does, waits for that thread for as long as the resolver tries (some ten seconds by default
    // at a name server that never answers) on the one thread that runs every exchange, so that every other transfer and
    // the exit waited too. With this set, the handle leaves the lookup's thread behind, which frees all it holds
    // (itself, a small block and a socket) as soon as the resolver gives up. The C library's resolver gives up on every
    // lookup within its limits (ten seconds by default, some minutes with the largest settings it takes), so no more of
    // these threads are ever alive than lookups abandoned within that span: as many as would have run had each been
    // waited for, and never more as time goes on.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

WebRequest::~WebRequest() {
    if (m_IsSent)
        Network::Get().Drop(std::move(m_Transfer));
}

void WebRequest::SetPostBody(std::vector<uint8_t> body) {
    Transfer& transfer = *m_Transfer;
    transfer.body = std::move(body);
    // Given a null pointer, curl would read the body from the standard input.
    const char* bytes = transfer.body.empty() ? "" : reinterpret_cast<const char*>(transfer.body.data());
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, bytes);
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    const std::string line = std::string(name) + ": " + std::string(value);
    if (line.find_first_of("\r\n") != std::string::npos)
        return m_Transfer->Fail("A header holds a line break");
    m_Transfer->headers = curl_slist_append(m_Transfer->headers, line.c_str());
}

void WebRequest::SetTimeout(int seconds) {
    curl_easy_setopt(m_Transfer->easy, CURLOPT_TIMEOUT, static_cast<long>(seconds));
}

void WebRequest::FollowRedirects() {
    curl_easy_setopt(m_Transfer->easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Transfer->easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
}

void WebRequest::KeepToHttps() {
    // The protocols of every hop, redirects included, must be among these.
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
    curl_easy_setopt(m_Transfer->easy, CURLOPT_HTTPHEADER, m_Transfer->headers);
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

void WebRequest::SetTrustedAuthorities(std::string path) {
    s_TrustedAuthorities = std::move(path);
}

int WebRequest::SentCount() {
    return s_SentCount;
}
