#include "platform/web/WebRequest.h"

#include <curl/curl.h>

#include "platform/web/DownloadHandler.h"

namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr long MAX_REDIRECTS = 10;

std::string s_TrustedAuthorities;
int s_SentCount = 0;

} // namespace

ON_RUN_RESET {
    s_TrustedAuthorities.clear();
    s_SentCount = 0;
}

struct WebRequest::Transfer {
    ~Transfer() {
        if (multi)
            curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* transfer) {
        const std::span data(reinterpret_cast<const uint8_t*>(bytes), count);
        return static_cast<Transfer*>(transfer)->Receive(data) ? count : 0;
    }

    bool Receive(std::span<const uint8_t> data) {
        if (received == 0) {
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announcedLength);
            if (announcedLength > maxBodySize)
                return Refuse();
            if (handler && announcedLength >= 0)
                handler->ReceiveContentLength(announcedLength);
        }
        if (std::ssize(data) > maxBodySize - received)
            return Refuse();
        received += std::ssize(data);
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
    CURLM* multi = nullptr; ///< Set once the request is sent.
    curl_slist* headers = nullptr;
    char errorDetail[CURL_ERROR_SIZE] = {};

    std::vector<uint8_t> body;
    std::shared_ptr<DownloadHandler> handler;
    std::vector<uint8_t> answer;
    int64_t received = 0;
    int64_t maxBodySize = INT64_MAX;
    curl_off_t announcedLength = -1;
    /// Why the body was cut off.
    std::string refusal;
    long status = 0;
    std::string error;
    bool networkError = false;
    bool done = false;
};

WebRequest::WebRequest(std::string url) : m_Transfer(std::make_unique<Transfer>()) {
    CURL* easy = m_Transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_Transfer->errorDetail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, m_Transfer.get());
    if (!s_TrustedAuthorities.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, s_TrustedAuthorities.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
}

WebRequest::~WebRequest() = default;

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

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    m_Transfer->handler = std::move(handler);
}

void WebRequest::SetMaxBodySize(int64_t bytes) {
    m_Transfer->maxBodySize = bytes;
}

void WebRequest::Send() {
    Transfer& transfer = *m_Transfer;
    if (transfer.done || transfer.multi)
        return;
    curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
    ++s_SentCount;
    transfer.multi = curl_multi_init();
    const CURLMcode result = curl_multi_add_handle(transfer.multi, transfer.easy);
    if (result != CURLM_OK)
        transfer.Fail(curl_multi_strerror(result));
}

bool WebRequest::IsDone() {
    Transfer& transfer = *m_Transfer;
    if (transfer.done || !transfer.multi)
        return transfer.done;

    int count = 0;
    if (const CURLMcode result = curl_multi_perform(transfer.multi, &count); result != CURLM_OK) {
        transfer.Fail(curl_multi_strerror(result));
    } else if (const CURLMsg* message = curl_multi_info_read(transfer.multi, &count)) {
        transfer.Finish(message->data.result);
    }
    return transfer.done;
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

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    constexpr int LAST_ANSWER = -1;
    curl_header* header = nullptr;
    if (curl_easy_header(m_Transfer->easy, name.c_str(), 0, CURLH_HEADER, LAST_ANSWER, &header) != CURLHE_OK)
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
    if (m_Transfer->announcedLength <= 0)
        return 0;
    return static_cast<float>(m_Transfer->received) / static_cast<float>(m_Transfer->announcedLength);
}

void WebRequest::SetTrustedAuthorities(std::string path) {
    s_TrustedAuthorities = std::move(path);
}

int WebRequest::SentCount() {
    return s_SentCount;
}
