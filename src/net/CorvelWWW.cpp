/*
 * Carries a request from its written text to a checked answer as one chain of coroutines. Kick
 * waits for the text, has a POST marked for it compressed and enciphered, then runs Send, which
 * repeats failed attempts, and Receive, which undoes the coding and has the answer checked and
 * read. Slow steps are jobs that work on a parameter block of their own while the coroutine looks
 * once a frame whether they are done. Success and failure alike end in OnRecived. Session,
 * version, server choice and common headers are shared by all requests.
 */
#include "net/CorvelWWW.h"

#include "data/binary/CRC32.h"
#include "engine/core/CorvelDefs.h"
#include "engine/core/JobQueue.h"
#include "net/AnswerReader.h"
#include "net/ProjDepend.h"
#include "net/ResponseCommon.h"
#include "net/codec/AesCryptUtil.h"
#include "net/codec/ZlibUtil.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/device/Device.h"
#include "platform/web/WebRequest.h"

#include <charconv>

namespace {

constexpr int COMPRESSION_LEVEL = 6;
constexpr float RETRY_WAIT_SEC = 5;
constexpr const char* API_ROOT = "/api/";
const std::string ENCIPHERED = std::to_string(CorvelDefs::WWW_POST_TYPE_REQUEST_CRYPT);

struct Settings {
    CorvelWWW::Headers m_HttpHeaderCommon;
    std::string m_sessionID;
    std::string m_appversion = "0.0.0";
    bool m_isRelease = false;
    int m_timeoutSec = CorvelWWW::DEFAULT_TIMEOUT_SEC;
};

PerRun<Settings> s_Settings;

/// All that a worker shares with the main thread.
struct CodecParam {
    Bytes src;
    std::string ivStr;
    std::optional<Bytes> dst;
};

void DoWork_Compress(CodecParam& job) {
    job.dst = ZlibUtil::compress(job.src, COMPRESSION_LEVEL);
}

// An empty cipher counts as a failure and leaves dst without a value. Base64 lengthens the body by
// about a third: 48 bytes become 64.
void DoWork_Encrypt(CodecParam& job) {
    if (const Bytes cipher = AesCryptUtil::encrypt(job.src, job.ivStr); !cipher.empty()) {
        const std::string text = Base64::Encode(cipher);
        job.dst.emplace(text.begin(), text.end());
    }
}

/// An answer comes as raw bytes, without Base64.
void DoWork_Decrypt(CodecParam& job) {
    job.dst = AesCryptUtil::decrypt(job.src, job.ivStr);
}

/// Only answers are inflated, and none may pass the size that the reader takes.
void DoWork_Uncompress(CodecParam& job) {
    job.dst = ZlibUtil::uncompress(job.src, AnswerReader::MAX_BYTES);
}

/// The check value and the reading of an answer, which a large one makes slow.
struct ReadParam {
    Bytes body;
    std::string text;
    std::string checkValue;
    size_t maxValues = AnswerReader::MAX_VALUES;
    bool isIntact = false;
    Result<Value> value = Failure{"it has not been read"};
    const TypeInfo* expected = nullptr;
    Ref<CommonResponse> record;
};

// The check value covers the exact text, so it is tested before anything is parsed. A text that
// fails leaves value at its initial Failure and record null.
void DoWork_Read(ReadParam& job) {
    job.text = Strings::AsText(std::exchange(job.body, {}));
    job.isIntact = CorvelWWW::CheckResponseBody(job.text, job.checkValue);
    if (job.isIntact) {
        job.value = AnswerReader::Parse(job.text, job.maxValues);
        job.record = ResponseCommon::ReadOnWorker(job.expected, job.value, job.text);
    }
}

// Queues the job and waits at least one frame. The results may be read only once this routine has
// ended, as the worker writes them without a lock.
template <class Param>
Routine RunJob(void (*work)(Param&), Ref<Param> param) {
    const auto job = MakeRef<Job>();
    job->SetFunction(work, param);
    JobQueue::Enqueue(job);
    do {
        co_await NextFrame();
    } while (!job->IsDone());
}

// A payload without a value passes straight through, so after a failed step the next ones do
// nothing and one test at the end is enough. The bytes are moved out and the result moved back, so
// payload must outlive the routine and not be read meanwhile.
Routine RunJob(void (*work)(CodecParam&), std::optional<Bytes>& payload, std::string ivStr = {}) {
    if (!payload) {
        co_return;
    }
    const auto param = MakeRef<CodecParam>(std::move(*payload), std::move(ivStr), std::nullopt);
    co_await RunJob(work, param);
    payload = std::move(param->dst);
}

std::string WithoutBrackets(std::string text) {
    std::erase_if(text, [](char character) { return character == '(' || character == ')'; });
    return text;
}

/// The text of the first "serverTime" member that consists of digits and "-+:T" only.
std::string_view ServerTimeIn(std::string_view body) {
    // The closing quote must directly follow the permitted characters: "10:20:30" is returned
    // without its quotes, while a value that is empty, holds a space or never ends sends the
    // search on to the next member. The view points into body.
    constexpr std::string_view KEY = R"("serverTime":")";
    for (size_t at = body.find(KEY); at != body.npos; at = body.find(KEY, at + 1)) {
        const std::string_view rest = body.substr(at + KEY.size());
        const size_t length = rest.find_first_not_of("0123456789-+:T");
        if (length > 0 && length != rest.npos && rest[length] == '"') {
            return rest.substr(0, length);
        }
    }
    return {};
}

} // namespace

void CorvelWWW::SetUp() {
    Headers& headers = HttpHeaderCommon();
    if (!headers.empty()) {
        return;
    }
    const DeviceServices& device = Device::Services();
    headers["Kestro-User-Agent"] = fmt::format(
        "app/{}; {}; {}", AppVersion(), WithoutBrackets(device.OperatingSystem()), WithoutBrackets(device.Model()));
    headers["Content-Type"] = "application/json; charset=UTF-8";
}

CorvelWWW::Headers& CorvelWWW::HttpHeaderCommon() {
    return s_Settings->m_HttpHeaderCommon;
}

const std::string& CorvelWWW::SessionId() {
    return s_Settings->m_sessionID;
}

void CorvelWWW::SetSessionId(std::string sessionId) {
    s_Settings->m_sessionID = std::move(sessionId);
}

const std::string& CorvelWWW::AppVersion() {
    return s_Settings->m_appversion;
}

void CorvelWWW::SetAppVersion(std::string version) {
    s_Settings->m_appversion = std::move(version);
}

bool CorvelWWW::IsRelease() {
    return s_Settings->m_isRelease;
}

void CorvelWWW::SetIsRelease(bool isRelease) {
    s_Settings->m_isRelease = isRelease;
}

int CorvelWWW::TimeoutSec() {
    return s_Settings->m_timeoutSec;
}

void CorvelWWW::SetTimeoutSec(int seconds) {
    s_Settings->m_timeoutSec = seconds;
}

// The header must be a number from end to end and fit 32 bits. An empty one fails, and so does
// "0x1f", which reads as 0 and stops at the x.
bool CorvelWWW::CheckResponseBody(const std::string& body, std::string_view headerValue) {
    constexpr int BASE = ProjDepend::RH_CRC_IS_HEXADECIMAL ? 16 : 10;
    const char* const end = headerValue.data() + headerValue.size();
    uint32_t expected = 0;
    const auto [stop, error] = std::from_chars(headerValue.data(), end, expected, BASE);
    if (error != std::errc() || stop != end) {
        return false;
    }
    return CRC32::Compute(Strings::AsBytes(body + std::string(ServerTimeIn(body)))) == expected;
}

CorvelWWW::CorvelWWW(Ref<CorvelwwwParam> param) : m_param(std::move(param)) {}

CorvelWWW::~CorvelWWW() = default;

Routine CorvelWWW::Kick() {
    // A long body is written on a worker, as it is compressed and enciphered there.
    m_param->StartWriting();
    // GetAPI and GetRequestJson are complete only once written: read earlier, a GET would go out
    // without its query and a POST without its body.
    while (!m_param->IsWritten()) {
        co_await NextFrame();
    }
    const std::string& json = m_param->GetRequestJson();
    Payload body = Bytes(json.begin(), json.end());
    if (IsEnciphered()) {
        // Compression comes first because enciphered bytes hardly shrink. Receive undoes the two
        // steps in the opposite order.
        co_await Compress(body);
        co_await Encrypt(body);
    }

    const std::string base = IsRelease() ? ProjDepend::SERVER_APPLYING_URL : ProjDepend::SERVER_URL();
    if (!body) {
        Fail("The request's body could not be enciphered");
    } else if (!base.starts_with("https://")) {
        Fail("The server's address does not start with https://");
    } else {
        co_await Send(base + m_param->GetAPI(), std::move(*body));
        co_await Receive();
    }

    // Dispose clears m_param, so a local reference carries the request on to its callback.
    // Afterwards this object holds no request and cannot be kicked again.
    const Ref<CorvelwwwParam> param = m_param;
    Dispose();
    param->OnRecived();
}

void CorvelWWW::Dispose() {
    m_www.reset();
    m_param = nullptr;
}

Routine CorvelWWW::Compress(Payload& payload) {
    return RunJob(DoWork_Compress, payload);
}

Routine CorvelWWW::Uncompress(Payload& payload) {
    return RunJob(DoWork_Uncompress, payload);
}

Routine CorvelWWW::Encrypt(Payload& payload) const {
    return RunJob(DoWork_Encrypt, payload, IvText());
}

Routine CorvelWWW::Decrypt(Payload& payload) const {
    return RunJob(DoWork_Decrypt, payload, IvText());
}

// Uses the path as sent, query included, so a request and its answer get the same text. It needs
// m_param, so it must come before Dispose.
std::string CorvelWWW::IvText() const {
    return API_ROOT + m_param->GetAPI() + ProjDepend::WHCRYSC();
}

/// Covers the plain body, whether or not it travels enciphered.
std::string CorvelWWW::Signature() const {
    // Each part but the last is followed by one space. With session S, a POST to a/b with the body
    // {"n":1} hashes S /api/a/b {"n":1} and then the secret; a GET has its query in the path
    // instead.
    std::string text = SessionId().empty() ? "" : SessionId() + ' ';
    text += API_ROOT + m_param->GetAPI() + ' ';
    if (IsPost()) {
        text += m_param->GetRequestJson() + ' ';
    }
    text += IsRelease() ? ProjDepend::REQUESTHASH_SECRET_APPLYING() : ProjDepend::REQUESTHASH_SECRET();
    return Digest::ToHex(Digest::Sha256(Strings::AsBytes(text)));
}

CorvelWWW::Headers CorvelWWW::MakeHeaders() const {
    Headers headers;
    if (IsEnciphered()) {
        headers[ProjDepend::WHCRY()] = ENCIPHERED;
    }
    // The GUID belongs to the request, not to the attempt, so every retry carries the same value.
    headers[ProjDepend::WHRTID()] = m_param->GetGUID() + SessionId();
    headers[ProjDepend::WHERHK()] = Signature();
    if (!SessionId().empty()) {
        headers[ProjDepend::WHSIK()] = SessionId();
    }
    for (const auto& [name, value] : HttpHeaderCommon()) {
        headers.Add(name, value);
    }
    return headers;
}

// Headers are made once, so all attempts carry the same signature even if the session changes
// during a wait. With a retry count of 2, retriesLeft runs 2, 1, 0: at most three attempts with
// two pauses of 5 seconds. The last attempt stays in m_www for Receive.
Routine CorvelWWW::Send(std::string url, Bytes body) {
    const Headers headers = MakeHeaders();
    for (int retriesLeft = m_param->GetRetryCount();; --retriesLeft) {
        m_www = std::make_unique<WebRequest>(url);
        if (IsPost()) {
            m_www->SetPostBody(body);
        }
        for (const auto& [name, value] : headers) {
            m_www->SetRequestHeader(name, value);
        }
        m_www->SetTimeout(TimeoutSec());
        // A plain answer may be as long as an inflated one. One past it is cut off as it arrives and fails as the
        // transport does, retried and then offered again in the retry window like a dropped connection: what came
        // is not the whole answer, and a later try may bring one that fits.
        m_www->SetMaxBodySize(AnswerReader::MAX_BYTES);
        m_www->Send();
        while (!m_www->IsDone()) {
            co_await NextFrame();
        }
        if (m_www->Error().empty() || retriesLeft == 0) {
            co_return;
        }
        m_www.reset();
        co_await WaitSeconds(RETRY_WAIT_SEC);
    }
}

Routine CorvelWWW::Receive() {
    if (!m_www->Error().empty()) {
        // An answer cut off at its limit says so, with the limit.
        Log::Warning("The request to {} failed: {}", m_param->GetPath(), m_www->Error());
        Fail(m_www->Error());
        co_return;
    }
    Payload answer = m_www->Data();
    // The answer's own header decides, not the request, so a GET may get an enciphered answer too.
    // An empty answer skips both jobs.
    if (m_www->GetResponseHeader(ProjDepend::WHRCRY()) == ENCIPHERED && !answer->empty()) {
        co_await Decrypt(answer);
        co_await Uncompress(answer);
    }
    // Refused whatever its check value: the empty text that it would leave passes the check value 0.
    if (!answer) {
        Log::Warning("The answer to {} is damaged, or inflates past {} bytes", m_param->GetPath(),
                     AnswerReader::MAX_BYTES);
        Fail("The answer does not match its check value");
        co_return;
    }
    // The check and the reading go to a worker too: neither costs a frame, however long the answer.
    const auto read = MakeRef<ReadParam>(ReadParam{.body = std::move(*answer),
                                                   .checkValue = m_www->GetResponseHeader(ProjDepend::WHRPK()),
                                                   .maxValues = AnswerReader::MaxValuesFor(m_param->GetPath()),
                                                   .expected = m_param->GetExpectedResponse()});
    co_await RunJob(DoWork_Read, read);
    if (!read->isIntact) {
        Fail("The answer does not match its check value");
        co_return;
    }
    // Clears what an earlier failed run may have left in the same request. An intact text that
    // does not parse also comes here: value then holds the Failure, without a system error.
    m_param->SetError({});
    m_param->SetSystemError(CorvelwwwParam::eSystemError::None);
    m_param->SetResponse(std::move(read->text), std::move(read->value), std::move(read->record));
}

// Every failure gets the kind Unknown, with only the text to tell them apart. Emptying the
// response also drops any value and record read before.
void CorvelWWW::Fail(std::string error) {
    m_param->SetError(std::move(error));
    m_param->SetSystemError(CorvelwwwParam::eSystemError::Unknown);
    m_param->SetResponseJson({});
}
