#pragma once

#include "platform/core/Value.h"

/// XML to and from Value. An element is a map of "name", "attributes" (a map of texts) and "children" (a list of
/// elements and texts). No entity is ever fetched or defined. Safe on any thread.
namespace Xml {

/// The root element.
Result<Value> Parse(std::string_view text);
std::string Write(const Value& element);

/// The first child element of that name; null when there is none, and for a null element.
const Value& Child(const Value& element, std::string_view name);
/// The texts of the element and of all below it, joined.
std::string InnerText(const Value& element);

} // namespace Xml
