#include "net/ResponseCommon.h"

#include "platform/core/Json.h"

Ref<CommonResponse> ResponseCommon::Deserialize(const TypeInfo& type, std::string_view json) {
    const auto value = Json::Parse(json);
    if (!value || !value->IsMap() || !type.IsA(CommonResponse::StaticType())) {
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
