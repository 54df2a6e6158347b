#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/scene/Component.h"

/// Builds the nodes of a packed layout and wires their fields. Each mistake is reported to the set, and building goes
/// on.
///
/// A packed layout is a list of nodes, each a map of: name, active, layer, position, rotation, scale, rect (both
/// anchors, pivot, anchored position and size delta), components ("Type" or "Type#2" to fields) and children.
class LayoutBuilder : private AssetFieldReader {
public:
    LayoutBuilder(const AssetData& layout, AssetSet& set) : AssetFieldReader(set), m_Layout(layout) {}

    /// The dormant roots, with every component in place.
    std::vector<Handle<Node>> CreateNodes();
    /// False after any mistake, also one of CreateNodes.
    bool ReadFields();

private:
    struct Pending {
        Handle<Component> component;
        const Value* fields;
    };

    Handle<Node> CreateNode(const Value& data, const Handle<Node>& parent);
    void Place(Node& node, const Value& data);
    void AddComponent(Node& node, const std::string& key, const Value& fields);
    void ReadComponent(const Pending& pending);
    void ReadComponentField(Component& component, const std::string& name, const Value& value);
    void ReadMatches(const Value& pattern, void* list, const FieldType& type);

    Object* FindObject(const Value& value, const TypeInfo& type) override;
    void ReadEvent(const Value& value, EventBase& event) override;
    EventBinding ReadBinding(const Value& value);
    Component* FindListener(const Value& where, std::string_view path, std::string_view method);

    /// Null stands for the top, whose children are the roots.
    Node* FindNode(const Value& where, std::string_view path);
    Node* FindNearest(std::string_view name) const;
    Node* FindOriginal(const Value& where, const std::string& name);
    std::vector<Handle<Node>> ChildrenOf(const Node* node) const;
    template <class Step>
    void Attempt(Step step);

    const AssetData& m_Layout;
    std::vector<Handle<Node>> m_Roots;
    std::vector<Pending> m_Pending;
    /// The component whose fields are being read.
    Handle<Component> m_Holder;
    bool m_IsSound = true;
};
