#pragma once

#include "net/CorvelwwwParam.h"
#include "platform/core/Routine.h"

class WebRequest;

/// Carries one request to the game server over HTTPS: signed, with its body compressed and enciphered on the worker
/// threads, and its answer checked. The game does not run it; see NetworkQueueManager.
class CorvelWWW {
public:
    using Headers = OrderedMap<std::string, std::string>;

    static constexpr int DEFAULT_TIMEOUT_SEC = 20;

    /// Builds the common headers, once: they keep the app version of that moment.
    static void SetUp();
    static Headers& HttpHeaderCommon();
    static const std::string& SessionId();
    static void SetSessionId(std::string sessionId);
    static const std::string& AppVersion();
    static void SetAppVersion(std::string version);
    /// Selects the review server and its secret.
    static bool IsRelease();
    static void SetIsRelease(bool isRelease);
    static int TimeoutSec();
    static void SetTimeoutSec(int seconds);

    /// Whether `headerValue` is the CRC-32 of the body followed by the body's server time.
    static bool CheckResponseBody(const std::string& body, std::string_view headerValue);

    explicit CorvelWWW(Ref<CorvelwwwParam> param);
    ~CorvelWWW();

    /// Sends the request and completes it, with a system error when anything failed. Keep this object, and do not
    /// dispose of it, while the routine runs.
    Routine Kick();
    void Dispose();

private:
    /// The bytes on their way through the worker jobs. Nothing once one of them has failed.
    using Payload = std::optional<Bytes>;

    static Routine Compress(Payload& payload);
    static Routine Uncompress(Payload& payload);
    Routine Encrypt(Payload& payload) const;
    Routine Decrypt(Payload& payload) const;

    bool IsPost() const { return m_param->GetMethod() == CorvelwwwParam::eRequestMethod::Post; }
    bool IsEnciphered() const { return IsPost() && m_param->IsPostCrypt(); }
    std::string IvText() const;
    std::string Signature() const;
    Headers MakeHeaders() const;
    /// Leaves the last attempt in m_www.
    Routine Send(std::string url, Bytes body);
    Routine Receive();
    void Fail(std::string error);

    std::unique_ptr<WebRequest> m_www;
    Ref<CorvelwwwParam> m_param;
};
