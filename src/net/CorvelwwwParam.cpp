#include "net/CorvelwwwParam.h"

#include "engine/core/CorvelDefs.h"
#include "net/CommonResponse.h"
#include "net/NetComUtil.h"
#include "net/NetworkQueueManager.h"
#include "platform/core/Json.h"
#include "platform/crypto/SecureRandom.h"

namespace {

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

CorvelwwwParam::CorvelwwwParam() : m_guid(SecureRandom::NewGuid()) {}

void CorvelwwwParam::Init(std::string api, eRequestMethod method, Callback callback) {
    m_API = std::move(api);
    m_method = method;
    onRecivedCallback = std::move(callback);
}

void CorvelwwwParam::Add(std::string paramName, Value value) {
    if (GetParameterNum() >= CorvelDefs::WWW_MAX_REQUEST_PARAM) {
        throw std::length_error(
            fmt::format("CorvelwwwParam.Add Array outside the reference. [CorvelDefs.WWW_MAX_REQUEST_PARAM <= {}]",
                        GetParameterNum()));
    }
    m_parameters.push_back({std::move(paramName), std::move(value)});
}

void CorvelwwwParam::AddFields(const void* record, const TypeInfo& type) {
    for (const FieldInfo& field : type.Fields()) {
        Add(field.name, Reflection::Write(field.In(record), *field.type));
    }
}

void CorvelwwwParam::Setup() {
    if (m_method == eRequestMethod::Post) {
        m_requestJson = BodyOf(m_parameters);
    } else if (m_method == eRequestMethod::Get) {
        m_requestParameter = QueryOf(m_parameters);
    }
}

void CorvelwwwParam::OnRecived() {
    const Ref<CorvelwwwParam> self = RefTo(this);
    NetworkQueueManager::Done(self);
    onRecivedCallback(self);
}

Ref<CommonResponse> CorvelwwwParam::TakeResponseRecord(const TypeInfo& type) const {
    if (!m_responseRecord || &m_responseRecord->GetType() != &type) {
        return {};
    }
    return std::exchange(m_responseRecord, {});
}
