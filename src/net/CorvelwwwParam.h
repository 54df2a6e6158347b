#pragma once

#include "platform/core/Reflection.h"

class Job;
struct CommonResponse;

/// One call to the game server: what is sent, how far it has come, and the answer. Always made with MakeRef.
class CorvelwwwParam : public Shareable {
public:
    enum class eRequestMethod { None, Get, Post };
    enum class eStatus { Wait, Progress, Done };
    enum class eSystemError { None, Timeout, Unknown };

    struct Parameter {
        std::string paramName;
        Value value;
    };
    using Callback = ::Callback<const Ref<CorvelwwwParam>&>;

    CorvelwwwParam();

    /// `api` is relative to the API's base and has no leading slash.
    void Init(std::string api, eRequestMethod method, Callback callback = {});
    /// Throws when the request is full.
    void Add(std::string paramName, Value value);
    /// Adds every listed field of a record, in order. The record is copied as it stands, records behind its
    /// references too, and its fields are written into the parameters with the rest of the request: a long record
    /// costs the frame its copy, not its writing.
    void AddFields(const void* record, const TypeInfo& type);
    int GetParameterNum() const { return m_parameterCount; }
    /// Has the request written first, on this thread, where it is not yet.
    const Parameter& GetParameter(int index) const;

    /// Starts writing the request on a worker of the job queue: the fields of the records added, and the query of a
    /// GET or the body of a POST. At once where no worker runs, and in the lockstep of bundles. A request is written
    /// once; one changed afterwards is written again.
    void StartWriting();
    /// Whether it has been written. Takes in what the worker wrote.
    bool IsWritten() const;
    /// Writes the parameters as the query of a GET or the body of a POST, on this thread, where a worker has not
    /// already: what comes after it reads the request as written.
    void Setup();
    /// The path, and after Setup the query.
    std::string GetAPI() const { return m_API + m_requestParameter; }
    const std::string& GetPath() const { return m_API; }
    eRequestMethod GetMethod() const { return m_method; }
    const std::string& GetRequestJson() const { return m_requestJson; }
    const std::string& GetGUID() const { return m_guid; }

    /// Has the body of a POST compressed and enciphered.
    void SetPostCrypt() { m_postDataCrypt = true; }
    bool IsPostCrypt() const { return m_postDataCrypt; }
    /// Attempts after the first.
    void SetRetryCount(int count) { m_retryCount = std::max(count, 0); }
    int GetRetryCount() const { return m_retryCount; }
    /// Requests that share one of the low 16 bits are never under way together.
    void SetMaskFlag(int bits) { m_maskFlag = bits; }
    int GetMaskFlag() const { return m_maskFlag; }

    eStatus GetStatus() const { return m_status; }
    void SetStatus(eStatus status) { m_status = status; }
    bool IsDone() const { return m_status == eStatus::Done; }
    const std::string& GetResponseJson() const { return m_responseJson; }
    /// Forgets what was read from the text before.
    void SetResponseJson(std::string json) {
        m_responseJson = std::move(json);
        m_responseValue.reset();
        m_responseRecord = {};
    }
    /// The answer's text with what a worker read from it, so that no frame reads it again.
    void SetResponse(std::string json, Result<Value> value) {
        m_responseJson = std::move(json);
        m_responseValue = std::make_shared<const Result<Value>>(std::move(value));
    }
    /// The same, with the record that a worker read the answer into for the type that was expected.
    void SetResponse(std::string json, Result<Value> value, Ref<CommonResponse> record) {
        SetResponse(std::move(json), std::move(value));
        m_responseRecord = std::move(record);
    }
    /// Null until the answer has been read.
    const Result<Value>* GetResponseValue() const { return m_responseValue.get(); }
    /// The record that the answer is read into, where the caller knows it when it asks: the worker that parses the
    /// answer then reads the record too, so that the callback takes it ready. Null when not known.
    void ExpectResponse(const TypeInfo& type) { m_responseType = &type; }
    const TypeInfo* GetExpectedResponse() const { return m_responseType; }
    /// The record read beside the parse, if it is of that type; handed over once, so that a second reader of the
    /// same answer gets a record of its own, as it always has.
    Ref<CommonResponse> TakeResponseRecord(const TypeInfo& type) const;
    /// Hands the text over to a reader, leaving none.
    std::string TakeResponseJson() {
        m_responseValue.reset();
        m_responseRecord = {};
        return std::exchange(m_responseJson, {});
    }
    /// What the transport reported; empty when nothing.
    const std::string& GetError() const { return m_responseError; }
    void SetError(std::string error) { m_responseError = std::move(error); }
    eSystemError GetSystemError() const { return m_systemError; }
    void SetSystemError(eSystemError error) { m_systemError = error; }
    bool IsSystemError() const { return m_systemError != eSystemError::None; }

    /// Completes the request: tells the queue, then runs the callback.
    void OnRecived();

private:
    struct Writing;

    /// Takes in the worker's writing, waiting for it if `wait`; writes on this thread what no worker has begun.
    void FinishWriting(bool wait) const;
    void TakeWriting() const;
    /// Forgets what was written, before a change.
    void Change();

    std::string m_API;
    mutable std::string m_requestParameter;
    eRequestMethod m_method = eRequestMethod::None;
    mutable std::string m_requestJson;
    Callback onRecivedCallback;
    bool m_postDataCrypt = false;
    int m_retryCount = 0;
    eStatus m_status = eStatus::Wait;
    std::string m_responseJson;
    /// Shared, so that copying a request does not copy the whole answer again.
    std::shared_ptr<const Result<Value>> m_responseValue;
    const TypeInfo* m_responseType = nullptr;
    mutable Ref<CommonResponse> m_responseRecord;
    std::string m_responseError;
    eSystemError m_systemError = eSystemError::None;
    int m_maskFlag = 0;
    int m_parameterCount = 0;
    /// The values of the fields of records are null until written. A worker holds them meanwhile.
    mutable std::vector<Parameter> m_parameters;
    /// Copies of the records whose fields are not written yet, each with the place of its first field.
    struct Copied {
        std::shared_ptr<void> record;
        const TypeInfo* type = nullptr;
        size_t first = 0;
    };
    mutable std::vector<Copied> m_records;
    mutable Ref<Writing> m_writing;
    mutable Ref<Job> m_writingJob;
    mutable bool m_isWritten = false;
    std::string m_guid;
};
