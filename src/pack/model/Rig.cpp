/*
 * Flattens the node tree of a model into a list that other steps search by name. The constructor
 * reads the scale first, because Add divides by it, and Add then recurses through the children, so
 * that a parent stands before its descendants.
 */
#include "pack/model/Rig.h"

#include "platform/render/Sprite.h"

std::string RigNode::MaterialName() const {
    return ReadOr(Part("Piece")["material"], name);
}

Rig::Rig(Value& model) {
    const Value& scale = model["components"]["Model"]["pixelsPerUnit"];
    m_PixelsPerUnit = ReadOr(scale, Sprite::DEFAULT_PIXELS_PER_UNIT);
    if (m_PixelsPerUnit <= 0)
        scale.Refuse("pixelsPerUnit must be above 0");
    Add(model, -1);
}

void Rig::Add(Value& data, int parent) {
    RigNode node;
    node.data = &data;
    node.name = data["name"].AsString();
    node.parent = parent;
    node.position = ReadOr(data["position"], Vector3());
    node.rotation = ReadOr(data["rotation"], Vector3());
    node.scale = ReadOr(data["scale"], Vector3::One());
    if (parent >= 0) {
        // The model's own node has an empty path, so its children start without a slash: "arm",
        // then "arm/hand".
        node.path = parent == 0 ? node.name : m_Nodes[parent].path + "/" + node.name;
        node.position /= m_PixelsPerUnit;
    }
    if (node.Has("CorvelParticleEmitter"))
        node.emitter = m_EmitterCount++;
    // Match looks nodes up by name alone, so a second node of the same name would be ambiguous.
    if (std::ranges::count(m_Nodes, node.name, &RigNode::name))
        m_Nodes[0].Part("Model").Refuse(fmt::format("two nodes of the model are named {}", node.name));

    // Children get an index and not a reference, since the recursion grows the vector and may move
    // its elements.
    const int index = Count(m_Nodes);
    m_Nodes.push_back(std::move(node));
    for (Value& child : data.Find("children")->Items()) {
        if (!IsModel(child))
            Add(child, index);
    }
}

std::vector<int> Rig::Match(std::string_view pattern, const Value& where) const {
    if (pattern.empty())
        return {0};
    std::vector<int> matches;
    for (int i = 0; i < Count(m_Nodes); ++i) {
        const std::string& name = m_Nodes[i].name;
        // "arm*" finds "arm" and "armLeft" but skips the model's own node, which an exact name can
        // still find.
        if (pattern.ends_with('*') ? i > 0 && name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern)
            matches.push_back(i);
    }
    if (matches.empty())
        where.Refuse(fmt::format("the model has no node {}", pattern));
    return matches;
}

Value MapOf(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    Value map = Value::Map();
    for (const auto& [key, value] : entries) {
        if (!value.IsNull())
            map.Append(std::string(key), value);
    }
    return map;
}
