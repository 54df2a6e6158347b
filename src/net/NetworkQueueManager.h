#pragma once

#include "engine/core/CorvelDefs.h"
#include "net/CorvelwwwParam.h"
#include "platform/scene/Component.h"

class AnswerReading;
class AnswerSource;

/// The one entry for requests to the game server. The game sends nothing: every request is completed, with an empty
/// answer, before Request returns. So a caller stores its callback and its waiting step before it queues.
class NetworkQueueManager : public Component {
    COMPONENT(NetworkQueueManager, Component);

public:
    /// Made on first use, on a node of its own that outlives the scenes.
    static NetworkQueueManager& Instance();

    /// The same request may be queued again, also from within its own callback.
    static void Request(const Ref<CorvelwwwParam>& param) { Instance().RequestParam(param); }
    static void Done(const Ref<CorvelwwwParam>& param) { Instance().DoneJob(param); }
    static int TotalJobCounter() { return Instance().totalJobCount(); }
    /// Whether every request has ended.
    static bool IsIdle();
    /// Runs for every finished request, ahead of the request's own callback.
    static void SetSystemRecvCallback(CorvelwwwParam::Callback callback);

    // The transport's shared settings.
    static bool IsLogin() { return !GetSessionId().empty(); }
    static void SetSessionId(std::string sessionId);
    static const std::string& GetSessionId();
    static void SetAppVersion(std::string version);
    static void SetTimeoutSec(int seconds);
    static void SetRelease(bool isRelease);

    /// The escape of a query's values: backslashes, as in JSON, and no percent-encoding.
    static std::string escapeSpecialChars(std::string_view text);

    /// For tests only. While there is a source, requests wait their turn and it answers them on a later frame.
    static void SetAnswerSource(AnswerSource* source);

    void RequestParam(const Ref<CorvelwwwParam>& param);
    void DoneJob(const Ref<CorvelwwwParam>& param);
    void ClearRequest();
    /// The requests that are under way.
    int totalJobCount() const;

private:
    void OnCreate() override;
    void Update() override;
    void CollectAnswers();
    using Reading = std::pair<Ref<CorvelwwwParam>, Ref<AnswerReading>>;

    /// Completes the requests whose answers have been read, in the order that the answers came.
    void CompleteReadAnswers();
    /// Tells the answer source of the requests queued, once each is written, in the order queued.
    void AnnounceWritten();
    void DispatchNext();
    /// Adds `change` to the counter of each of the request's barrier bits.
    void CountBarriers(const CorvelwwwParam& param, int change);

    std::vector<Ref<CorvelwwwParam>> m_wwwParams;
    /// Queued for the answer source, and not yet written: it is told of them in this order.
    std::deque<Ref<CorvelwwwParam>> m_Unannounced;
    /// The answers that workers are reading, of requests still under way, in the order that they came.
    std::vector<Reading> m_Readings;
    int m_barrierJobFlagMask = 0;
    std::array<int, CorvelDefs::WWW_QUEUE_MASK_BIT_FLAG_NUM> m_doingJobCounter{};
    CorvelwwwParam::Callback m_RecvSystemCallback;
};
