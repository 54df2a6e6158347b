/*
 * Turns a track's property text into a target on a node or component, and blends what several
 * clips give for it into one value. Each axis keeps its own sum and weight: Add fills them from
 * the highest layer down, and Apply divides one by the other and writes the result. What was
 * gathered stays until Clear, so Apply may be called on it again.
 */
#include "platform/animation/ClipChannel.h"

namespace {

/// How many floats a field is made of; 0 when it is not made of floats.
int FloatCount(const FieldType& type) {
    if (type.kind != FieldType::Kind::Custom) {
        return type.kind == FieldType::Kind::Float ? 1 : 0;
    }
    const std::type_info& id = *type.id;
    return id == typeid(Vector2)                                                ? 2
           : id == typeid(Vector3)                                              ? 3
           : id == typeid(Vector4) || id == typeid(Color) || id == typeid(Rect) ? 4
                                                                                : 0;
}

// Unlike ==, this tells 0 from -0 and finds a NaN equal to itself, so a NaN is not written afresh
// every frame. T must have no padding, whose bytes would be compared too.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Colour letters share the axes of x, y, z and w: "a" is found at place 7, and 7 % 4 gives axis 3.
int AxisOf(std::string_view name) {
    const size_t place = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : std::string_view::npos;
    return place == std::string_view::npos ? -1 : static_cast<int>(place % 4);
}

} // namespace

std::optional<ClipProperty> ClipProperty::Parse(std::string_view text) {
    constexpr std::string_view OF_NODE[] = {"position", "rotation", "scale"};
    if (text == "active") {
        return ClipProperty{Kind::Active};
    }
    const std::vector<std::string> names = Strings::Split(text, '.');
    const int axis = AxisOf(names.back());
    // The place in OF_NODE is cast straight to Kind, so both must keep the same order.
    if (const int kind = IndexOf(OF_NODE, names[0]); kind >= 0) {
        return names.size() == 2 && axis >= 0 && axis < 3 ? std::optional(ClipProperty{static_cast<Kind>(kind), axis})
                                                          : std::nullopt;
    }
    const TypeInfo* component = TypeInfo::Find(names[0]);
    const FieldInfo* field = component && names.size() > 1 ? component->FindField(names[1]) : nullptr;
    if (!field) {
        return std::nullopt;
    }
    const FieldType& type = *field->type;
    // WriteField stores these through an int pointer, so an enum of another size is refused.
    const bool isWhole =
        (type.kind == FieldType::Kind::Int || type.kind == FieldType::Kind::Enum) && type.byteCount == sizeof(int);
    const bool isSingle = names.size() == 2 && (isWhole || type.kind == FieldType::Kind::Bool || FloatCount(type) == 1);
    if (isSingle || (names.size() == 3 && axis >= 0 && axis < FloatCount(type))) {
        return ClipProperty{Kind::Field, isSingle ? 0 : axis, component, field};
    }
    return std::nullopt;
}

// The node must exist, as its angles are read at once, through m_Node, which is declared and so
// set before m_RestAngles.
ClipChannel::ClipChannel(Handle<Node> node, ClipProperty property)
    : m_Node(std::move(node)), m_Property(property), m_RestAngles(m_Node->LocalEulerAngles()) {}

void ClipChannel::Add(int axis, float value, float weight, int layer) {
    Blend& blend = m_Axes[axis];
    // With 10 at weight 0.75 on the top layer and 2 at weight 1 below it, the lower share is 0.25:
    // the sum is 7.5 + 0.5 and the weight 1, which gives 8.
    if (blend.weight > 0 && layer != blend.layer) {
        blend.layerShare = std::max(1 - blend.weight, 0.0f);
    }
    // An angle is brought within half a turn of the mean so far: 350 and then 10, equally
    // weighted, count as 350 and 370 and blend to 360, not 180.
    if (m_Property.kind == ClipProperty::Kind::Rotation && blend.weight > 0) {
        const float soFar = blend.sum / blend.weight;
        value = soFar + DeltaAngle(soFar, value);
    }
    blend.layer = layer;
    blend.sum += value * weight * blend.layerShare;
    blend.weight += weight * blend.layerShare;
    m_IsTouched = true;
}

// Because of the division, a lone clip at weight 0.2 still gives its full value.
float ClipChannel::Blended(int axis, float current) const {
    return m_Axes[axis].weight > 0 ? m_Axes[axis].sum / m_Axes[axis].weight : current;
}

void ClipChannel::Apply() {
    if (!m_IsTouched) {
        return;
    }
    if (Node* node = m_Node.Get()) {
        switch (m_Property.kind) {
        case ClipProperty::Kind::Position: node->SetLocalPosition(Blended(node->LocalPosition())); break;
        case ClipProperty::Kind::Rotation: {
            const Vector3 angles = Blended(m_RestAngles);
            if (!m_Written || !SameBits(m_Written->first, angles) ||
                !SameBits(m_Written->second, node->LocalRotation())) {
                node->SetLocalEulerAngles(angles);
                m_Written.emplace(angles, node->LocalRotation());
            }
            break;
        }
        case ClipProperty::Kind::Scale: node->SetLocalScale(Blended(node->LocalScale())); break;
        case ClipProperty::Kind::Active: node->SetActive(Blended(0, node->IsActiveSelf()) > 0.5f); break;
        case ClipProperty::Kind::Field:
            if (const Handle<Component> component = node->GetComponent(*m_Property.component)) {
                WriteField(*component);
            }
            break;
        }
    }
}

void ClipChannel::WriteField(Component& component) const {
    const FieldType& type = *m_Property.field->type;
    void* field = m_Property.field->In(m_Property.component->FromObject(&component));
    bool isChanged = false;
    const auto write = [&]<class T>(T& target, T value) {
        if (!SameBits(target, value)) {
            target = value;
            isChanged = true;
        }
    };
    if (type.kind == FieldType::Kind::Bool) {
        write(*static_cast<bool*>(field), Blended(0, 0) > 0.5f);
    } else if (FloatCount(type) == 0) {
        write(*static_cast<int*>(field), FloorToInt(Blended(0, 0)));
    }
    // Runs no times for flags and whole numbers. An axis without weight gets its present value
    // back, so a clip that drives only a colour's alpha leaves the rest alone.
    for (int axis = 0; axis < FloatCount(type); ++axis) {
        float& number = static_cast<float*>(field)[axis];
        write(number, Blended(axis, number));
    }
    // The component hears only of a value that changed.
    if (isChanged) {
        component.OnFieldsSet();
    }
}
