#include "net/ResponseCommon.h"

#include "net/AnswerReader.h"

namespace {

Ref<CommonResponse> FromValue(const TypeInfo& type, const Result<Value>& value, std::string_view json) {
    if (!value) {
        // An empty text is no answer, which has its own window; anything else is a broken one. The reason names
        // the bound or the place, never the answer's contents, which carry credentials.
        if (!json.empty()) {
            Log::Warning("An answer for the response {} is broken: {}", type.Name(), value.Error());
        }
        return {};
    }
    if (!value->IsMap() || !type.IsA(CommonResponse::StaticType())) {
        return {};
    }
    const std::shared_ptr<void> record = type.CreateShared();
    try {
        ValueReader().ReadRecord(*value, record.get(), type);
    } catch (const ValueError&) {
        // The error's text is not logged: it may quote the answer, and answers carry credentials.
        Log::Warning("An answer does not fit the response {}", type.Name());
        return {};
    }
    auto* header = static_cast<CommonResponse*>(type.Upcast(record.get(), CommonResponse::StaticType()));
    return Ref<CommonResponse>(std::shared_ptr<CommonResponse>(record, header));
}

} // namespace

Ref<CommonResponse> ResponseCommon::Deserialize(const TypeInfo& type, std::string_view json) {
    return FromValue(type, AnswerReader::Parse(json), json);
}

Ref<CommonResponse> ResponseCommon::Deserialize(const TypeInfo& type, const CorvelwwwParam& param) {
    if (const Result<Value>* read = param.GetResponseValue()) {
        return FromValue(type, *read, param.GetResponseJson());
    }
    return Deserialize(type, param.GetResponseJson());
}
