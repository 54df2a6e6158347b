#pragma once

#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"

/// A record that the server stores without reading it: its JSON, in Base64.
namespace Base64Json {

template <class Record>
std::string Write(const Record& record) {
    return Base64::Encode(Strings::AsBytes(Json::Write(ToValue(record))));
}

/// Empty when the text is damaged, or when it passes the limits: its bytes are counted before it is decoded, the Base64
/// text's and then the JSON's, and its values as they are read.
template <class Record>
Ref<Record> Read(std::string_view text, const Json::Limits& limits = {}) {
    if (text.size() > limits.maxBytes) {
        return {};
    }
    const std::optional<Bytes> json = Base64::Decode(text);
    if (!json) {
        return {};
    }
    const Result<Value> value = Json::Parse(Strings::AsText(*json), limits);
    Ref<Record> record;
    if (!value || !FromValue(*value, record)) {
        return {};
    }
    return record;
}

} // namespace Base64Json
