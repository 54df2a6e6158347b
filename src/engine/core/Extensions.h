#pragma once

// The Extensions family: NodeTag.

namespace Action_Ext {

/// A callback that is empty, or whose owner is gone, does nothing.
template <class... Args>
void Call(const Callback<Args...>& action, std::type_identity_t<Args>... args) {
    action(args...);
}

} // namespace Action_Ext

namespace Dictionary_Ext {

template <class Map, class Key, class Item>
void AddOrReplace(Map& self, const Key& key, Item value) {
    self[key] = std::move(value);
}

} // namespace Dictionary_Ext

namespace Component_Ext {

template <class T>
void RemoveComponent(const Component& self) {
    if (const Handle<T> found = self.GetComponent<T>())
        found->DestroyComponent();
}

} // namespace Component_Ext

/// Gives its node a tag, by which the nodes below find it.
class NodeTag : public Component {
    RECORD(NodeTag, Component);

    std::string tag;
};

namespace Transform_Ext {

// Each sets one component and keeps the other two.
void positionX(Node& self, float x);
void positionY(Node& self, float y);
void positionZ(Node& self, float z);
void localPosX(Node& self, float x);
void localPosY(Node& self, float y);
void localPosZ(Node& self, float z);
void localScaleX(Node& self, float x);
void localScaleY(Node& self, float y);
void localScaleZ(Node& self, float z);

inline Handle<Node> SearchParent(Node& self) {
    return self.Root();
}
/// Itself or the nearest node above with the tag; none when there is none.
Handle<Node> SearchParent(Node& self, std::string_view tag);
inline Handle<Node> parentObject(Node& self) {
    return SearchParent(self);
}
inline Handle<Node> parentObject(Node& self, std::string_view tag) {
    return SearchParent(self, tag);
}

} // namespace Transform_Ext

/// Rich-text markup.
namespace String_Ext {

std::string Coloring(std::string_view str, std::string_view color);
std::string White(std::string_view str);
std::string Red(std::string_view str);
std::string Green(std::string_view str);
std::string Blue(std::string_view str);
std::string Yellow(std::string_view str);
std::string Cyan(std::string_view str);
std::string Magenta(std::string_view str);
std::string Orange(std::string_view str);
std::string APIColor(std::string_view str);
std::string Resize(std::string_view str, int size);
std::string Small(std::string_view str);
std::string Medium(std::string_view str);
std::string Large(std::string_view str);
std::string Bold(std::string_view str);
std::string Italic(std::string_view str);

/// The number after the last `value`, a separator of one character: 12 from "chara_012". 0 when the answer is false.
bool RightConvertToInt(std::string_view self, std::string_view value, int& result);

} // namespace String_Ext
