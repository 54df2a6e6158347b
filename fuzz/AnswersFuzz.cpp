// The server's answers: JSON, read into each kind of response that a request may expect.
#include "net/ResponseCommon.h"
#include "platform/core/Json.h"
#include "support/Fuzz.h"

namespace {

const std::vector<const TypeInfo*>& Responses() {
    static const std::vector<const TypeInfo*> responses = [] {
        std::vector<const TypeInfo*> found;
        for (const TypeInfo* type : TypeInfo::All()) {
            if (type->IsA(CommonResponse::StaticType()) && type->CanCreate())
                found.push_back(type);
        }
        std::ranges::sort(found, {}, &TypeInfo::Name);
        return found;
    }();
    return responses;
}

} // namespace

/// Each response as the record that a server fills, with every field at its default.
std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    for (size_t i = 0; i < Responses().size(); ++i) {
        const TypeInfo& type = *Responses()[i];
        const std::shared_ptr<void> record = type.CreateShared();
        const std::string answer = Json::Write(Reflection::WriteRecord(record.get(), type));
        seeds.push_back(Chosen(i, Strings::AsBytes(answer)));
    }
    return seeds;
}

void Fuzz::Read(ByteView input) {
    const auto [type, answer] = Choose(input, Responses().size());
    (void)ResponseCommon::Deserialize(*Responses()[type], Strings::AsText(answer));
}
