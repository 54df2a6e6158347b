/*
 * Small helpers for scene nodes and rich-text strings. The node setters share one pattern: read
 * the whole vector, change one axis through With, and write the whole vector back. The colour and
 * size helpers reduce to Coloring and Resize, and since the markup helpers take and return plain
 * text, calls can be nested to combine styles.
 */
#include "engine/core/Extensions.h"

FIELDS(NodeTag, tag);

namespace Transform_Ext {

namespace {

// Works on its own copy, so nothing reaches the node until the result is passed to a setter. The
// axis is 0, 1 or 2 for x, y or z.
Vector3 With(Vector3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void positionX(Node& self, float x) {
    self.SetPosition(With(self.Position(), 0, x));
}

void positionY(Node& self, float y) {
    self.SetPosition(With(self.Position(), 1, y));
}

void positionZ(Node& self, float z) {
    self.SetPosition(With(self.Position(), 2, z));
}

void localPosX(Node& self, float x) {
    self.SetLocalPosition(With(self.LocalPosition(), 0, x));
}

void localPosY(Node& self, float y) {
    self.SetLocalPosition(With(self.LocalPosition(), 1, y));
}

void localPosZ(Node& self, float z) {
    self.SetLocalPosition(With(self.LocalPosition(), 2, z));
}

void localScaleX(Node& self, float x) {
    self.SetLocalScale(With(self.LocalScale(), 0, x));
}

void localScaleY(Node& self, float y) {
    self.SetLocalScale(With(self.LocalScale(), 1, y));
}

void localScaleZ(Node& self, float z) {
    self.SetLocalScale(With(self.LocalScale(), 2, z));
}

Handle<Node> SearchParent(Node& self, std::string_view tag) {
    // Inactive components are included, so a tag still counts while it is switched off. The
    // comparison is exact, and the first match ends the search.
    for (const Handle<NodeTag>& tagged : self.GetComponentsInParent<NodeTag>(Inactive::Include)) {
        if (tagged->tag == tag)
            return tagged->GetNode();
    }
    return nullptr;
}

} // namespace Transform_Ext

namespace String_Ext {

std::string Coloring(std::string_view str, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, str);
}

std::string White(std::string_view str) {
    return Coloring(str, "white");
}

std::string Red(std::string_view str) {
    return Coloring(str, "red");
}

std::string Green(std::string_view str) {
    return Coloring(str, "green");
}

std::string Blue(std::string_view str) {
    return Coloring(str, "blue");
}

std::string Yellow(std::string_view str) {
    return Coloring(str, "yellow");
}

std::string Cyan(std::string_view str) {
    return Coloring(str, "cyan");
}

std::string Magenta(std::string_view str) {
    return Coloring(str, "magenta");
}

std::string Orange(std::string_view str) {
    return Coloring(str, "orange");
}

std::string APIColor(std::string_view str) {
    return Cyan(str);
}

std::string Resize(std::string_view str, int size) {
    return fmt::format("<size={}>{}</size>", size, str);
}

std::string Small(std::string_view str) {
    return Resize(str, 9);
}

std::string Medium(std::string_view str) {
    return Resize(str, 11);
}

std::string Large(std::string_view str) {
    return Resize(str, 16);
}

std::string Bold(std::string_view str) {
    return fmt::format("<b>{}</b>", str);
}

std::string Italic(std::string_view str) {
    return fmt::format("<i>{}</i>", str);
}

bool RightConvertToInt(std::string_view self, std::string_view value, int& result) {
    const size_t at = self.rfind(value);
    // A missing separator makes rfind return npos and an empty one makes it return the size;
    // neither is below the size, so both give no number. For "chara_012" and "_", at is 5 and the
    // text from 6, "012", is parsed. A separator at the very end leaves an empty text, which
    // substr still permits.
    const std::optional<int> number = at < self.size() ? Strings::ParseInt(self.substr(at + 1)) : std::nullopt;
    result = number.value_or(0);
    return number.has_value();
}

} // namespace String_Ext
