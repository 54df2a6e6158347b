/*
 * Flattens reflected data into text: a record is walked field by field, and each value becomes
 * text by its kind.
 */
#include "net/NetComUtil.h"

#include "platform/core/Json.h"

std::string NetComUtil::TextOf(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null: return {};
    case Value::Kind::Bool: return value.AsBool() ? "True" : "False";
    case Value::Kind::String: return value.AsString();
    case Value::Kind::List: return "Array";
    case Value::Kind::Map: return "Record";
    default: return Json::Write(value);
    }
}

std::string NetComUtil::ToString(const void* record, const TypeInfo& type) {
    std::vector<std::string> members;
    for (const FieldInfo& field : type.Fields()) {
        const Value value = Reflection::Write(field.In(record), *field.type);
        // A number 5 in field a and a null in field b give "a":"5","b":"", since every value is
        // quoted.
        members.push_back(fmt::format(R"("{0}":"{1}")", field.name, TextOf(value)));
    }
    return Strings::Join(members, ",");
}
