#pragma once

#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"

/// A record that the server stores without reading it: its JSON, in Base64.
namespace Base64Json {

template <class Record>
std::string Write(const Record& record) {
    return Base64::Encode(Strings::AsBytes(Json::Write(ToValue(record))));
}

/// Empty when the text is damaged.
template <class Record>
Ref<Record> Read(std::string_view text) {
    const std::optional<Bytes> json = Base64::Decode(text);
    if (!json) {
        return {};
    }
    const Result<Ref<Record>> record = Json::Read<Ref<Record>>(Strings::AsText(*json));
    return record ? *record : nullptr;
}

} // namespace Base64Json
