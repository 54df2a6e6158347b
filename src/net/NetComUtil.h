#pragma once

#include "platform/core/Reflection.h"

namespace NetComUtil {

/// A value as plain text: digits, "True" or "False", the text itself, nothing for null. An array or a record gives
/// only its kind, which is why a query takes id lists as comma-joined text.
std::string TextOf(const Value& value);

/// For debugging: `"name":"value"` for each field, joined by commas.
std::string ToString(const void* record, const TypeInfo& type);

template <class Record>
std::string ToString(const Record& target) {
    return ToString(&target, target.GetType());
}

} // namespace NetComUtil
