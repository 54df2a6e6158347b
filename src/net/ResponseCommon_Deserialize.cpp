#include "net/ResponseCommon.h"

#include "net/AnswerReader.h"

namespace {

std::vector<std::pair<const TypeInfo*, ResponseCommon::Preparation>>& Preparations() {
    static std::vector<std::pair<const TypeInfo*, ResponseCommon::Preparation>> preparations;
    return preparations;
}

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
    for (const auto& [prepared, prepare] : Preparations()) {
        if (prepared == &type) {
            prepare(*header);
        }
    }
    return Ref<CommonResponse>(std::shared_ptr<CommonResponse>(record, header));
}

bool ReadsOnlyTheAnswer(const FieldType& field, std::vector<const TypeInfo*>& seen);

/// Whether reading the record touches nothing but the answer and the record: no asset or object looked up by name,
/// no event bound. The type tables themselves are filled before the game starts and never change.
bool ReadsOnlyTheAnswer(const TypeInfo& type, std::vector<const TypeInfo*>& seen) {
    if (Contains(seen, &type)) {
        return true;
    }
    seen.push_back(&type);
    return std::ranges::all_of(type.Fields(),
                               [&seen](const FieldInfo& field) { return ReadsOnlyTheAnswer(*field.type, seen); });
}

bool ReadsOnlyTheAnswer(const FieldType& field, std::vector<const TypeInfo*>& seen) {
    using Kind = FieldType::Kind;
    switch (field.kind) {
    case Kind::Handle:
    case Kind::Event: return false;
    case Kind::Record: return ReadsOnlyTheAnswer(field.record(), seen);
    // An object's record may name a kind of its own, an asset among them.
    case Kind::Ref: return !field.record().IsObject() && ReadsOnlyTheAnswer(field.record(), seen);
    case Kind::List:
    case Kind::Optional: return ReadsOnlyTheAnswer(*field.item, seen);
    case Kind::Map: return ReadsOnlyTheAnswer(*field.key, seen) && ReadsOnlyTheAnswer(*field.item, seen);
    default: return true;
    }
}

} // namespace

Ref<CommonResponse> ResponseCommon::ReadOnWorker(const TypeInfo* expected, const Result<Value>& value,
                                                 std::string_view json) {
    std::vector<const TypeInfo*> seen;
    if (!expected || !value || !ReadsOnlyTheAnswer(*expected, seen)) {
        return {};
    }
    return FromValue(*expected, value, json);
}

bool ResponseCommon::PrepareAsRead(const TypeInfo& type, Preparation prepare) {
    Preparations().emplace_back(&type, prepare);
    return true;
}

Ref<CommonResponse> ResponseCommon::Deserialize(const TypeInfo& type, std::string_view json) {
    return FromValue(type, AnswerReader::Parse(json), json);
}

Ref<CommonResponse> ResponseCommon::Deserialize(const TypeInfo& type, const CorvelwwwParam& param) {
    if (Ref<CommonResponse> ready = param.TakeResponseRecord(type)) {
        return ready;
    }
    if (const Result<Value>* read = param.GetResponseValue()) {
        return FromValue(type, *read, param.GetResponseJson());
    }
    return Deserialize(type, param.GetResponseJson());
}
