/*
 * Converts vectors and rectangles to and from Values, and holds the geometry that is not inline.
 * Writing gives a plain list of numbers, while reading goes through FloatList::Read, which takes
 * either a list in field order or a map by field name.
 */
#include "platform/core/Vector.h"

#include "platform/core/FloatList.h"

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

} // namespace

Value FloatList::Write(std::initializer_list<float> numbers) {
    return Value::List(std::vector<Value>(numbers.begin(), numbers.end()));
}

void FloatList::Read(const Value& value, size_t least, std::initializer_list<std::pair<const char*, float*>> names) {
    // A scalar, a text or null has size 0 and is refused here as too short. Maps skip this check,
    // so their unknown keys are ignored.
    if (!value.IsMap() && (value.Size() < least || value.Size() > names.size())) {
        value.Refuse(fmt::format("expected a list of {} numbers", names.size()));
    }
    size_t index = 0;
    for (const auto& [name, number] : names) {
        const Value* item = value.IsMap() ? value.Find(name) : index < value.Size() ? &value.At(index++) : nullptr;
        // A number that is not given keeps its old value: reading [1, 2] into a Vector3 leaves z
        // as it was.
        if (item) {
            Reflection::ReadArgument(*item, number, *Reflection::FieldTypeOf<float>);
        }
    }
}

Vector2 Vector2::Normalized() const {
    return Vector3(*this).Normalized().XY();
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    // The threshold avoids dividing by a length near zero, which would blow rounding noise up into
    // a direction.
    return length > SHORTEST_DIRECTION ? *this / length : Vector3();
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = a.Length() * b.Length();
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp. A zero vector gives 0 degrees.
    return lengths > 0 ? std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * RAD_TO_DEG : 0;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    // Returns the target itself once it is within reach, so a step cannot overshoot. From x = 0 to
    // x = 10 with a step of 4, the factor is 0.4 and the result 4.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vector2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // {0, 0, 4, 4} and {2, 1, 4, 4} give corners (2, 1) and (4, 4), so {2, 1, 2, 3}. Rectangles
    // that only touch give size zero.
    return max.x > min.x && max.y > min.y ? FromCorners(min, max) : Rect{min.x, min.y, 0, 0};
}

void Bounds::Encapsulate(Vector3 point) {
    // Both corners are taken before center and size change, since each depends on both. With x
    // from -1 to 1, a point at x = 3 gives center 1 and size 4.
    Vector3 min = Min();
    Vector3 max = Max();
    for (int axis = 0; axis < 3; ++axis) {
        min[axis] = std::min(min[axis], point[axis]);
        max[axis] = std::max(max[axis], point[axis]);
    }
    *this = {(min + max) / 2, max - min};
}

Value Vector2::AsValue() const {
    return FloatList::Write({x, y});
}
Value Vector3::AsValue() const {
    return FloatList::Write({x, y, z});
}
Value ValueTraits<Vector2>::Write(const Vector2& v) {
    return v.AsValue();
}
Value ValueTraits<Vector3>::Write(const Vector3& v) {
    return v.AsValue();
}
Value ValueTraits<Vector4>::Write(const Vector4& v) {
    return FloatList::Write({v.x, v.y, v.z, v.w});
}
Value ValueTraits<Rect>::Write(const Rect& r) {
    return FloatList::Write({r.x, r.y, r.width, r.height});
}

void ValueTraits<Vector2>::Read(const Value& value, Vector2& v) {
    FloatList::Read(value, 2, {{"x", &v.x}, {"y", &v.y}});
}

void ValueTraits<Vector3>::Read(const Value& value, Vector3& v) {
    FloatList::Read(value, 2, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}});
}

void ValueTraits<Vector4>::Read(const Value& value, Vector4& v) {
    FloatList::Read(value, 4, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}});
}

void ValueTraits<Rect>::Read(const Value& value, Rect& r) {
    FloatList::Read(value, 4, {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}});
}
