/*
 * Turns XML text into nested values and back, with pugixml's tree as the step between. Reading
 * walks that tree depth first and feeds a builder, which hands over the finished value or the
 * failure at the end; writing walks the value and grows a new tree, which is then printed. The two
 * lookups work on the values alone.
 */
#include "platform/core/Xml.h"

#include "platform/core/ValueBuilder.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace Xml {
namespace {

// Opens the element's map, then its list of children, and closes them in the reverse order, so
// each nested call leaves the builder where it found it. False stops the whole walk at once, with
// the open levels left as they are.
bool ReadElement(pugi::xml_node element, ValueBuilder& builder) {
    Value head = Value::Map();
    head.Append("name", element.name());
    // This reference points into `head`, so the attributes must be filled in before `head` is
    // moved into the builder.
    Value& attributes = head.Append("attributes", Value::Map());
    for (const pugi::xml_attribute attribute : element.attributes())
        attributes.Append(attribute.name(), attribute.value());

    if (!builder.Open(std::move(head)) || !builder.Key("children") || !builder.Open(Value::List()))
        return false;
    for (const pugi::xml_node child : element.children()) {
        // By default pugixml drops comments, processing instructions and text of white space
        // alone, so what is not an element here is text. A CDATA section becomes a plain text too,
        // and is written back as escaped text.
        const bool read = child.type() == pugi::node_element ? ReadElement(child, builder) : builder.Add(child.value());
        if (!read)
            return false;
    }
    builder.Close();
    return builder.Close();
}

void WriteElement(const Value& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element["name"].AsString().c_str());
    const Value& attributes = element["attributes"];
    for (size_t i = 0; i < attributes.Keys().size(); ++i)
        node.append_attribute(attributes.Keys()[i].c_str()) = attributes.At(i).AsString().c_str();
    for (const Value& child : element["children"].Items()) {
        if (child.IsString())
            node.append_child(pugi::node_pcdata).set_value(child.AsString().c_str());
        else
            WriteElement(child, node);
    }
}

} // namespace

Result<Value> Parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed)
        return Failure{fmt::format("it is not XML at byte {}: {}", parsed.offset, parsed.description())};
    ValueBuilder builder;
    ReadElement(document.document_element(), builder);
    return builder.Finish();
}

std::string Write(const Value& element) {
    pugi::xml_document document;
    WriteElement(element, document);
    std::ostringstream text;
    // Raw output adds no indents or line breaks, which would otherwise become part of the
    // document.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

const Value& Child(const Value& element, std::string_view name) {
    // Static, because the caller gets a reference that must outlive the call. A child that is
    // found is part of `element` and lives only as long as that does.
    static const Value none;
    for (const Value& child : element["children"].Items()) {
        if (child.IsMap() && child["name"].AsString() == name)
            return child;
    }
    return none;
}

std::string InnerText(const Value& element) {
    std::string text;
    // Joined in document order: a text "x", an element holding "y" and a text "z" give "xyz", with
    // nothing put between them.
    for (const Value& child : element["children"].Items())
        text += child.IsString() ? child.AsString() : InnerText(child);
    return text;
}

} // namespace Xml
