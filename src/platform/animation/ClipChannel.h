#pragma once

/// What a track's `property` names.
struct ClipProperty {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    static std::optional<ClipProperty> Parse(std::string_view text);
    /// Whether the two are axes of the same thing.
    bool SharesTargetWith(const ClipProperty& other) const { return kind == other.kind && field == other.field; }

    Kind kind = Kind::Position;
    int axis = 0;
    const TypeInfo* component = nullptr;
    const FieldInfo* field = nullptr;
};

/// One vector, colour, number or flag that a player's clips write. It gathers their weighted values for a frame.
class ClipChannel {
public:
    ClipChannel(Handle<Node> node, ClipProperty property);

    bool Serves(const Handle<Node>& node, const ClipProperty& property) const {
        return m_Node == node && m_Property.SharesTargetWith(property);
    }
    /// Layers come from the top down, and each takes only the weight that those above it left.
    void Add(int axis, float value, float weight, int layer);
    /// Writes what was gathered. A value that the target already holds, bit for bit, is not written again, so that
    /// nothing is marked moved or told of a change that did not happen.
    void Apply();
    /// Forgets what was gathered, for the next frame's values.
    void Clear() {
        m_Axes = {};
        m_IsTouched = false;
    }

private:
    struct Blend {
        float sum = 0;
        float weight = 0;
        float layerShare = 1;
        int layer = 0;
    };

    void WriteField(Component& component) const;
    float Blended(int axis, float current) const;
    Vector3 Blended(Vector3 current) const {
        return {Blended(0, current.x), Blended(1, current.y), Blended(2, current.z)};
    }

    Handle<Node> m_Node;
    ClipProperty m_Property;
    /// Kept, because angles read back from a rotation need not be those that made it.
    Vector3 m_RestAngles;
    /// The angles last written and the rotation they made, so that the same angles are not turned into a rotation
    /// again while the node still holds it.
    std::optional<std::pair<Vector3, Quaternion>> m_Written;
    std::array<Blend, 4> m_Axes;
    bool m_IsTouched = false;
};
