#pragma once

#include "net/ResultCode.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/core/Value.h"

/// Reading what the game sent and writing the answers of the served player.
namespace ServedValues {

/// A number as sent: a string, a flag or a number; 0 when absent.
inline int64_t IntOf(const Value& sent, std::string_view key) {
    const Value* found = sent.Find(key);
    if (!found || found->IsNull()) {
        return 0;
    }
    if (found->IsString()) {
        const std::string& text = found->AsString();
        return text.empty() ? 0 : std::stoll(text);
    }
    return found->IsBool() ? int64_t(found->AsBool()) : found->AsInt();
}

/// A comma-joined or listed set of ids.
inline std::vector<int64_t> IdsOf(const Value& sent, std::string_view key) {
    std::vector<int64_t> ids;
    const Value* found = sent.Find(key);
    if (!found) {
        return ids;
    }
    if (found->IsList()) {
        for (const Value& id : found->Items()) {
            ids.push_back(id.IsString() ? std::stoll(id.AsString()) : id.AsInt());
        }
    } else if (found->IsString()) {
        for (const std::string& id : Strings::Split(found->AsString(), ',')) {
            if (!id.empty()) {
                ids.push_back(std::stoll(id));
            }
        }
    }
    return ids;
}

/// A time as the answers write it.
inline std::string TimeText(DateTime time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second());
}

inline Value Parsed(std::string_view json) {
    return *Json::Parse(json);
}

inline Value ListOf(std::string_view key, Value list) {
    Value reply = Value::Map();
    reply.Set(key, std::move(list));
    return reply;
}

/// An answer that refuses with the code.
inline Value Refusal(WWWTypes::ResultCode code) {
    Value reply = Value::Map();
    reply.Set("resultCode", ToInt(code));
    return reply;
}

} // namespace ServedValues
