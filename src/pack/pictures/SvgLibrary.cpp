/*
 * Parses SVG files, keeps them by path, and composes from them the document that is drawn. Get
 * returns a known file or parses a new one, and Parse calls Get again for each include, so the
 * hash, ids and variables of an included file are complete before they are merged. Compose leaves
 * the parsed tree alone: it copies it into a new document through CopyChildren, sets the size and
 * view on the root, and replaces the variables in the printed text.
 */
#include "pack/pictures/SvgLibrary.h"

#include "pack/Packer.h"
#include "pack/Yaml.h"

#include <pugixml.hpp>

#include <sstream>

// The included files are found by their href and belong to the library, so these pointers are
// valid as long as it keeps them.
struct SvgFile::Document {
    pugi::xml_document xml;
    std::map<std::string, const SvgFile*> included;

    void CopyChildren(pugi::xml_node from, pugi::xml_node to, const SvgView& view) const;
};

namespace {

constexpr std::string_view VARIABLE_START = "var(--";

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // An append alone would leave two attributes of the same name.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

bool IsHidden(pugi::xml_node element, const SvgView& view) {
    const std::string id = element.attribute("id").value();
    // `hide` wins over `show`, and `show` matters just for elements of the class "opt". The spaces
    // make that a whole word: "big opt" matches and "option" does not.
    if (view.hide.contains(id))
        return true;
    const bool isOptional = Strings::Contains(fmt::format(" {} ", element.attribute("class").value()), " opt ");
    return isOptional && !view.show.contains(id);
}

std::set<std::string> VariablesIn(const std::string& text) {
    std::set<std::string> names;
    for (size_t at = text.find(VARIABLE_START); at != text.npos; at = text.find(VARIABLE_START, at)) {
        at += VARIABLE_START.size();
        // Takes the text up to the closing bracket, so "var(--ink)" gives "ink". The set keeps one
        // of each.
        names.insert(text.substr(at, text.find(')', at) - at));
    }
    return names;
}

std::string Print(const pugi::xml_document& xml) {
    std::ostringstream text;
    xml.print(text, "", pugi::format_raw);
    return text.str();
}

SvgFile::Attributes AttributesOf(pugi::xml_node element, const SourceFile& source) {
    const int place = source.PlaceOfByte(element.offset_debug());
    Value attributes = AtPlace(Value::Map(), place);
    for (const pugi::xml_attribute attribute : element.attributes())
        attributes.Set(attribute.name(), AtPlace(attribute.value(), place));
    return attributes;
}

} // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete Document
// to delete it.
SvgFile::SvgFile() : m_Document(new Document) {}
SvgFile::~SvgFile() = default;

void SvgFile::Document::CopyChildren(pugi::xml_node from, pugi::xml_node to, const SvgView& view) const {
    for (const pugi::xml_node child : from.children()) {
        if (child.type() != pugi::node_element) {
            to.append_copy(child);
        } else if (std::string_view(child.name()) == "include") {
            // An include is replaced by the children of the other file's root, without that root
            // or its attributes. The copy goes on with the other Document, since nested includes
            // are listed there.
            const Document& other = *included.at(child.attribute("href").value())->m_Document;
            other.CopyChildren(other.xml.document_element(), to, view);
        } else {
            pugi::xml_node copy = to.append_child(child.name());
            for (const pugi::xml_attribute attribute : child.attributes())
                copy.append_copy(attribute);
            // Hidden and not dropped, since something shown may use a gradient or a style inside it.
            if (IsHidden(child, view))
                SetAttribute(copy, "style", "display:none");
            CopyChildren(child, copy, view);
        }
    }
}

std::string SvgFile::Compose(const SvgView& view) const {
    const pugi::xml_node source = m_Document->xml.document_element();
    pugi::xml_document xml;
    pugi::xml_node top = xml.append_child("svg");
    for (const pugi::xml_attribute attribute : source.attributes())
        top.append_copy(attribute);
    if (!view.viewBox.empty())
        SetAttribute(top, "viewBox", view.viewBox);
    // Built from the source's own size, so the coordinates keep their meaning at any output size.
    // A 64 by 32 drawing without a box gets "0 0 64 32" and fills 128 by 64 pixels at twice the
    // size.
    if (!top.attribute("viewBox")) {
        SetAttribute(
            top, "viewBox",
            fmt::format("0 0 {} {}", source.attribute("width").as_float(), source.attribute("height").as_float()));
    }
    // Stretches the drawing over the whole output, so a ratio that is slightly off after rounding
    // leaves no empty edge.
    if (!top.attribute("preserveAspectRatio"))
        SetAttribute(top, "preserveAspectRatio", "none");
    SetAttribute(top, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(top, "width", std::to_string(view.width));
    SetAttribute(top, "height", std::to_string(view.height));
    // For a symbol everything goes into `defs`, where nothing is drawn by itself. The `use` then
    // shows that one element, which can still reach the gradients and styles around it.
    m_Document->CopyChildren(source, view.symbol.empty() ? top : top.append_child("defs"), view);
    if (!view.symbol.empty())
        SetAttribute(top.append_child("use"), "href", "#" + view.symbol);

    std::string text = Print(xml);
    // Working on the text covers attributes and style sheets alike. The closing bracket is part of
    // the search, so "ink" does not touch "ink-dark".
    for (const auto& [name, value] : view.variables)
        text = Strings::Replace(text, fmt::format("{}{})", VARIABLE_START, name), value);
    return text;
}

const SvgFile& SvgLibrary::Get(const std::string& path, int place) {
    // Must come before the check for cycles, because the path of a parsed file stays in
    // m_BeingParsed.
    if (const auto known = m_Files.find(path); known != m_Files.end())
        return *known->second;
    const SourceFile* source = m_Packer.GetSources().Find(path);
    if (!source)
        throw ValueError(fmt::format("there is no file {}", path), place);
    // If a includes b and b includes a, the second request for a finds it still being parsed and
    // ends the recursion.
    if (!m_BeingParsed.insert(path).second)
        throw ValueError(fmt::format("{} includes itself", path), place);
    auto file = std::make_unique<SvgFile>();
    try {
        Parse(*source, *file);
    } catch (const ValueError&) {
        // Without this, a later request for the same broken file would report that it includes
        // itself and not its real error.
        m_BeingParsed.erase(path);
        throw;
    }
    // Stored once parsing has succeeded. The map holds pointers, so references handed out earlier
    // stay valid as it grows.
    return *(m_Files[path] = std::move(file));
}

void SvgLibrary::Parse(const SourceFile& source, SvgFile& file) {
    pugi::xml_document& xml = file.m_Document->xml;
    if (const pugi::xml_parse_result parsed = xml.load_string(source.Text().c_str()); !parsed) {
        throw ValueError(parsed.description(), source.PlaceOfByte(parsed.offset));
    }
    file.hash = source.Hash();
    file.variables = VariablesIn(Print(xml));
    file.root = AttributesOf(xml.document_element(), source);
    for (const pugi::xml_node symbol : xml.document_element().children("symbol"))
        file.symbols.push_back(AttributesOf(symbol, source));
    for (const pugi::xpath_node& id : xml.select_nodes("//@id"))
        file.ids.insert(id.attribute().value());
    for (const pugi::xpath_node& include : xml.select_nodes("//include")) {
        const std::string path = include.node().attribute("href").value();
        const SvgFile& other = Get(path, source.PlaceOfByte(include.node().offset_debug()));
        file.m_Document->included[path] = &other;
        // Mixes in the finished hash of the included file, so a change at any depth reaches the
        // files above it.
        file.hash = HashOf(file.hash + other.hash);
        file.ids.insert(other.ids.begin(), other.ids.end());
        file.variables.insert(other.variables.begin(), other.variables.end());
    }
}
