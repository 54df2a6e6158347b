#pragma once

/// A node of a model, as its source has it.
struct RigNode {
    const Value& Part(std::string_view component) const { return (*data)["components"][component]; }
    bool Has(std::string_view component) const { return (*data)["components"].Find(component) != nullptr; }
    /// For a field of the model's own node.
    std::string Reference() const { return "./" + path; }
    std::string MaterialName() const;

    Value* data = nullptr;
    std::string name;
    /// From the model's own node, for which it is empty.
    std::string path;
    int parent = -1;
    /// Its rest pose; the position is in world units.
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();
    /// Its place among the model's emitters.
    std::optional<int> emitter;
};

/// The nodes of one model in an expanded layout, into which it points. A model inside it is not part of it.
class Rig {
public:
    static bool IsModel(const Value& node) { return node["components"].Find("Model") != nullptr; }

    explicit Rig(Value& model);

    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// Depth first, the model's own node first.
    const std::vector<RigNode>& Nodes() const { return m_Nodes; }
    /// The indices for a name, for "prefix*", or for the empty name of the model's own node. Refuses `where` for none.
    std::vector<int> Match(std::string_view pattern, const Value& where) const;

private:
    void Add(Value& data, int parent);

    float m_PixelsPerUnit;
    std::vector<RigNode> m_Nodes;
    int m_EmitterCount = 0;
};

/// A value of a source as a T, or `fallback` where the source says nothing. Throws ValueError.
template <class T>
T ReadOr(const Value& value, T fallback) {
    if (!value.IsNull())
        Reflection::ReadArgument(value, &fallback, *Reflection::FieldTypeOf<T>);
    return fallback;
}

/// For an enumerator that a source writes without its prefix.
template <class Enum>
Enum ReadOr(const Value& value, std::string_view prefix, Enum fallback) {
    if (value.IsNull())
        return fallback;
    const std::optional<Enum> parsed = ParseEnum<Enum>(std::string(prefix) + value.AsString());
    if (!parsed)
        value.Refuse(fmt::format("there is no {}{}", prefix, value.AsString()));
    return *parsed;
}

/// `MapOf({{"size", 3}})`, without the entries that are null.
Value MapOf(std::initializer_list<std::pair<std::string_view, Value>> entries);
