/*
 * Gathers a request's parameters and turns them into a query or a JSON body, on a worker or on the
 * calling thread. Starting to write moves the parameters and record copies into a block that the
 * worker alone uses, and TakeWriting moves the results back. Readers get there through
 * FinishWriting, which changes mutable members from const methods without a lock, so a request
 * must be used from one thread. OnRecived completes the request once its outcome is set.
 */
#include "net/CorvelwwwParam.h"

#include "engine/core/CorvelDefs.h"
#include "engine/core/JobQueue.h"
#include "net/CommonResponse.h"
#include "net/NetComUtil.h"
#include "net/NetworkQueueManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Serialize.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/ReadTally.h"

#include <thread>

namespace {

// Puts ? before the first parameter and & before later ones: id 5 and page 2 give ?id=5&page=2,
// and no parameters give an empty text.
std::string QueryOf(const std::vector<CorvelwwwParam::Parameter>& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        query += query.empty() ? '?' : '&';
        query += name + '=' + NetworkQueueManager::escapeSpecialChars(NetComUtil::TextOf(value));
    }
    return query;
}

/// Not written as one map, because a name may occur twice.
std::string BodyOf(const std::vector<CorvelwwwParam::Parameter>& parameters) {
    std::vector<std::string> members;
    for (const auto& [name, value] : parameters) {
        members.push_back('"' + name + "\":" + Json::Write(value));
    }
    return '{' + Strings::Join(members, ",") + '}';
}

} // namespace

/// All that a worker shares with the request: the parameters, the copies of the records, and the text it writes.
struct CorvelwwwParam::Writing {
    eRequestMethod method = eRequestMethod::None;
    std::vector<Parameter> parameters;
    std::vector<Copied> records;
    std::string json;
    std::string query;

    void Write() {
        // Fills the places that AddFields reserved. A record of two fields added after one
        // parameter has first 1 and sets parameters 1 and 2.
        for (const Copied& copied : records) {
            const std::vector<FieldInfo>& fields = copied.type->Fields();
            for (size_t i = 0; i < fields.size(); ++i) {
                parameters[copied.first + i].value =
                    Reflection::Write(fields[i].In(copied.record.get()), *fields[i].type);
            }
        }
        if (method == eRequestMethod::Post) {
            json = BodyOf(parameters);
        } else if (method == eRequestMethod::Get) {
            query = QueryOf(parameters);
        }
    }
};

CorvelwwwParam::CorvelwwwParam() : m_guid(SecureRandom::NewGuid()) {}

void CorvelwwwParam::Init(std::string api, eRequestMethod method, Callback callback) {
    Change();
    m_API = std::move(api);
    m_method = method;
    onRecivedCallback = std::move(callback);
}

void CorvelwwwParam::Add(std::string paramName, Value value) {
    // Checked before Change, so a refused parameter leaves the request and its written text as
    // they were.
    if (GetParameterNum() >= CorvelDefs::WWW_MAX_REQUEST_PARAM) {
        throw std::length_error(
            fmt::format("CorvelwwwParam.Add Array outside the reference. [CorvelDefs.WWW_MAX_REQUEST_PARAM <= {}]",
                        GetParameterNum()));
    }
    // Brings the parameters back from a worker first: appended to the moved-out list, this one
    // would be lost when TakeWriting replaces it.
    Change();
    m_parameters.push_back({std::move(paramName), std::move(value)});
    ++m_parameterCount;
}

void CorvelwwwParam::AddFields(const void* record, const TypeInfo& type) {
    if (!type.CanCreate()) {
        // Nothing to copy it into: written here, as it stands.
        for (const FieldInfo& field : type.Fields()) {
            Add(field.name, Reflection::Write(field.In(record), *field.type));
        }
        return;
    }
    Copied copied{.record = type.CreateShared(), .type = &type, .first = m_parameters.size()};
    Reflection::CopyRecord(copied.record.get(), record, type);
    for (const FieldInfo& field : type.Fields()) {
        Add(field.name, {});
    }
    m_records.push_back(std::move(copied));
}

const CorvelwwwParam::Parameter& CorvelwwwParam::GetParameter(int index) const {
    FinishWriting(true);
    return m_parameters.at(index);
}

void CorvelwwwParam::StartWriting() {
    if (m_isWritten || m_writingJob) {
        return;
    }
    // Moving the lists out leaves the worker as their sole user, so no lock is needed.
    // m_parameterCount stays behind, which keeps GetParameterNum right meanwhile.
    m_writing = MakeRef<Writing>(Writing{
        .method = m_method, .parameters = std::exchange(m_parameters, {}), .records = std::exchange(m_records, {})});
    m_writingJob = MakeRef<Job>();
    m_writingJob->SetFunction([](Writing& writing) { writing.Write(); }, m_writing);
    // A run that is repeated exactly writes at once, as it reads its answers.
    if (JobQueue::IsCreated() && !AssetBundle::IsLockstep()) {
        JobQueue::Enqueue(m_writingJob);
        return;
    }
    {
        // In a worker's place: its time is not the frame's.
        const Files::UntalliedReads asAWorker;
        m_writingJob->Invoke();
    }
    TakeWriting();
}

bool CorvelwwwParam::IsWritten() const {
    FinishWriting(false);
    return m_isWritten;
}

void CorvelwwwParam::Setup() {
    FinishWriting(true);
}

// Without a job, a call that does not wait changes nothing, so IsWritten stays false until
// StartWriting or a waiting reader such as Setup has run. With a job, the result is taken in if it
// is done; otherwise wait decides between returning and spinning.
void CorvelwwwParam::FinishWriting(bool wait) const {
    if (m_isWritten) {
        return;
    }
    if (!m_writingJob) {
        if (!wait) {
            return;
        }
        Writing writing{
            .method = m_method, .parameters = std::exchange(m_parameters, {}), .records = std::exchange(m_records, {})};
        writing.Write();
        m_parameters = std::move(writing.parameters);
        m_requestJson = std::move(writing.json);
        m_requestParameter = std::move(writing.query);
        m_isWritten = true;
        return;
    }
    if (!m_writingJob->IsDone() && !wait) {
        return;
    }
    // Only a reader that cannot wait a frame comes here before the worker is done, and the writing is short.
    while (!m_writingJob->IsDone()) {
        std::this_thread::yield();
    }
    TakeWriting();
}

// Call only once the job is done. The records are not taken back: their values now stand in the
// parameters, and a rewriting needs only those.
void CorvelwwwParam::TakeWriting() const {
    if (m_writingJob->IsError()) {
        Log::Error("The request to {} could not be written", m_API);
    }
    m_parameters = std::move(m_writing->parameters);
    m_requestJson = std::move(m_writing->json);
    m_requestParameter = std::move(m_writing->query);
    m_writing = {};
    m_writingJob = {};
    // Set even after a failed job, as Kick would otherwise wait for ever.
    m_isWritten = true;
}

void CorvelwwwParam::Change() {
    if (m_writingJob) {
        FinishWriting(true);
    }
    m_isWritten = false;
    m_requestJson.clear();
    m_requestParameter.clear();
}

// The local reference keeps the request alive until the callback returns, even if the queue drops
// its own in Done.
void CorvelwwwParam::OnRecived() {
    const Ref<CorvelwwwParam> self = RefTo(this);
    NetworkQueueManager::Done(self);
    onRecivedCallback(self);
}

// Types are compared by address. A mismatch returns null and leaves the record for a reader of the
// right type.
Ref<CommonResponse> CorvelwwwParam::TakeResponseRecord(const TypeInfo& type) const {
    if (!m_responseRecord || &m_responseRecord->GetType() != &type) {
        return {};
    }
    return std::exchange(m_responseRecord, {});
}
