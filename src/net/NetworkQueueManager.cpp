#include "net/NetworkQueueManager.h"

#include "net/AnswerReader.h"
#include "net/AnswerSource.h"
#include "net/CorvelWWW.h"

FIELDS(NetworkQueueManager);

namespace {

using eStatus = CorvelwwwParam::eStatus;

Handle<NetworkQueueManager> s_Instance;
AnswerSource* s_AnswerSource = nullptr;

bool IsUnderWay(const Ref<CorvelwwwParam>& param) {
    return param->GetStatus() == eStatus::Progress;
}

} // namespace

NetworkQueueManager& NetworkQueueManager::Instance() {
    if (!s_Instance) {
        const Handle<Node> node = Node::Create("NetworkQueueManager");
        node->KeepAcrossScenes();
        s_Instance = node->AddComponent<NetworkQueueManager>();
    }
    return *s_Instance;
}

bool NetworkQueueManager::IsIdle() {
    return !s_Instance ||
           std::ranges::all_of(s_Instance->m_wwwParams, [](const auto& param) { return param->IsDone(); });
}

void NetworkQueueManager::SetSystemRecvCallback(CorvelwwwParam::Callback callback) {
    // Clearing happens while the game is torn down, which must not bring the queue back.
    if (callback || s_Instance) {
        Instance().m_RecvSystemCallback = std::move(callback);
    }
}

void NetworkQueueManager::SetSessionId(std::string sessionId) {
    CorvelWWW::SetSessionId(std::move(sessionId));
}

const std::string& NetworkQueueManager::GetSessionId() {
    return CorvelWWW::SessionId();
}

void NetworkQueueManager::SetAppVersion(std::string version) {
    CorvelWWW::SetAppVersion(std::move(version));
}

void NetworkQueueManager::SetTimeoutSec(int seconds) {
    CorvelWWW::SetTimeoutSec(seconds);
}

void NetworkQueueManager::SetRelease(bool isRelease) {
    CorvelWWW::SetIsRelease(isRelease);
}

std::string NetworkQueueManager::escapeSpecialChars(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
        {"\\", "\\\\"}, {"\r\n", "\\n"}, {"\r", "\\n"}, {"\n", "\\n"}, {"\"", "\\\""},
        {"/", "\\/"},   {"\b", "\\b"},   {"\f", "\\f"}, {"\t", "\\t"}};
    std::string escaped(text);
    for (const auto& [from, to] : ESCAPES) {
        escaped = Strings::Replace(escaped, from, to);
    }
    return escaped;
}

void NetworkQueueManager::SetAnswerSource(AnswerSource* source) {
    s_AnswerSource = source;
}

void NetworkQueueManager::RequestParam(const Ref<CorvelwwwParam>& param) {
    param->SetStatus(eStatus::Wait);
    if (!Contains(m_wwwParams, param)) {
        m_wwwParams.push_back(param);
    }
    if (s_AnswerSource) {
        // Written on a worker, so that a long request costs the frame nothing; the answer source reads it written.
        param->StartWriting();
        m_Unannounced.push_back(param);
        AnnounceWritten();
        return;
    }
    param->OnRecived();
}

void NetworkQueueManager::AnnounceWritten() {
    while (!m_Unannounced.empty() && m_Unannounced.front()->IsWritten()) {
        const Ref<CorvelwwwParam> param = m_Unannounced.front();
        m_Unannounced.pop_front();
        if (s_AnswerSource) {
            s_AnswerSource->OnQueued(*param);
        }
    }
}

void NetworkQueueManager::DoneJob(const Ref<CorvelwwwParam>& param) {
    // A request that was never dispatched holds no barrier.
    if (IsUnderWay(param)) {
        CountBarriers(*param, -1);
    }
    param->SetStatus(eStatus::Done);
    m_RecvSystemCallback(param);
}

void NetworkQueueManager::ClearRequest() {
    m_wwwParams.clear();
    m_Unannounced.clear();
    m_Readings.clear();
    m_barrierJobFlagMask = 0;
    m_doingJobCounter = {};
}

int NetworkQueueManager::totalJobCount() const {
    return static_cast<int>(std::ranges::count_if(m_wwwParams, IsUnderWay));
}

void NetworkQueueManager::OnCreate() {
    CorvelWWW::SetUp();
}

void NetworkQueueManager::Update() {
    AnnounceWritten();
    CollectAnswers();
    std::erase_if(m_wwwParams, [](const Ref<CorvelwwwParam>& param) { return param->IsDone(); });
    if (totalJobCount() < CorvelDefs::WWW_MAX_CONCURRENT_CONNECTION) {
        DispatchNext();
    }
}

void NetworkQueueManager::CollectAnswers() {
    // An answer that came is not lost with the source that gave it.
    CompleteReadAnswers();
    // A copy, because the callbacks queue further requests.
    for (const Ref<CorvelwwwParam>& param : std::vector(m_wwwParams)) {
        if (!s_AnswerSource || !IsUnderWay(param) ||
            std::ranges::find(m_Readings, param, &Reading::first) != m_Readings.end()) {
            continue;
        }
        if (s_AnswerSource->TryAnswer(*param)) {
            m_Readings.emplace_back(param, MakeRef<AnswerReading>(param->TakeResponseJson(),
                                                                  AnswerReader::MaxValuesFor(param->GetPath()),
                                                                  param->GetExpectedResponse()));
            CompleteReadAnswers();
        }
    }
}

/// An answer is read on a worker, so that even a large one costs the frame nothing. The requests still complete in
/// the order that their answers came, as they would if each were read at once: a small answer that a worker has read
/// waits for a larger one that came before it. One read at once, as in lockstep, completes in the frame that it came.
void NetworkQueueManager::CompleteReadAnswers() {
    while (!m_Readings.empty() && m_Readings.front().second->IsDone()) {
        const auto [param, reading] = m_Readings.front();
        m_Readings.erase(m_Readings.begin());
        param->SetResponse(std::move(reading->Json()), std::move(reading->Read()), std::move(reading->Record()));
        param->OnRecived();
    }
}

/// A build that talked to a server would start `CorvelWWW::Kick` for the request here.
void NetworkQueueManager::DispatchNext() {
    const Ref<CorvelwwwParam> next = FindFirst(m_wwwParams, [this](const Ref<CorvelwwwParam>& param) {
        return !IsUnderWay(param) && (param->GetMaskFlag() & m_barrierJobFlagMask) == 0;
    });
    // The first in turn goes first: one still being written holds back those after it.
    if (next && !Contains(m_Unannounced, next)) {
        CountBarriers(*next, +1);
        next->SetStatus(eStatus::Progress);
    }
}

void NetworkQueueManager::CountBarriers(const CorvelwwwParam& param, int change) {
    m_barrierJobFlagMask = 0;
    for (int bit = 0; bit < Count(m_doingJobCounter); ++bit) {
        if (param.GetMaskFlag() & (1 << bit)) {
            m_doingJobCounter[bit] = std::max(m_doingJobCounter[bit] + change, 0);
        }
        if (m_doingJobCounter[bit] > 0) {
            m_barrierJobFlagMask |= 1 << bit;
        }
    }
}
