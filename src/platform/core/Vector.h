/*
 * Provides small float vectors, a rectangle, a box and a ray as plain values that are cheap to
 * copy. Arithmetic works component by component and returns a new value, and the compound
 * operators are built on the plain ones. What needs a square root is left out of constexpr. The
 * ValueTraits declared at the end let reflected fields of four of these types be read and written
 * as a single Value.
 */
#pragma once

#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

// Space is left-handed: x right, y up, z away from the viewer. Content writes a vector as [x, y, z].

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    static constexpr Vector2 One() { return {1, 1}; }

    // The index is not checked: anything but 0 gives y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies component by component; Dot gives the scalar product.
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero is not caught and gives infinities or NaN, so test the divisor first where
    // it may be zero.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Compares exactly, without a tolerance, so results of different calculations may differ by
    // rounding.
    constexpr bool operator==(const Vector2&) const = default;

    // Enough for comparing lengths, without the square root: (3, 4) gives 25, where Length gives
    // 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero when too short to have a direction.
    Vector2 Normalized() const;
    Value AsValue() const;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a Vector2 does not become a Vector3 unnoticed when the two are mixed in
    // one expression.
    constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    constexpr Vector2 XY() const { return {x, y}; }
    // The index is not checked: anything but 0 and 1 gives z. The writable form lets code loop
    // over the axes, as Bounds::Encapsulate does.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero when too short to have a direction.
    Vector3 Normalized() const;
    Value AsValue() const;
};

// Has only the arithmetic shown here: no length, no division and no compound operators.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    constexpr Vector3 XYZ() const { return {x, y, z}; }
    // Any index but 0, 1 and 2 gives w.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when the vectors point to the same side, zero when they are perpendicular. For unit
// vectors it is the cosine of the angle between them.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Perpendicular to both inputs; swapping them flips the sign. Right cross Up is (0, 0, 1), which
// is Forward.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}
/// In degrees, 0 to 180.
float Angle(Vector3 a, Vector3 b);
// Moves at most maxStep along the straight line and ends exactly on the target, so calling it
// repeatedly with a positive step arrives.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// Its corner (x, y) is the lower left one.
struct Rect {
    // Sizes are expected not to be negative: with a negative width or height, Contains is false
    // for every point.
    float x = 0, y = 0, width = 0, height = 0;

    // The corners are not sorted, so `min` must be the lower left one; swapped corners give
    // negative sizes.
    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // The left and lower edges belong to the rectangle, the right and upper ones do not, so a
    // point on the border between two neighbours is in just one of them. {0, 0, 10, 10} contains
    // (0, 0) but not (10, 0).
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& r) const {
        // Strict comparisons, so rectangles that merely share an edge do not overlap.
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
    /// Of size zero when they do not overlap.
    Rect Intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

// An axis-aligned box, stored as its center and full size, not half of it. A default one is a
// single point at the origin, so growing it with Encapsulate keeps the origin inside; start from
// the first point to avoid that.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Vector3 Min() const { return center - size / 2; }
    constexpr Vector3 Max() const { return center + size / 2; }
    void Encapsulate(Vector3 point);
};

struct Ray {
    Vector3 origin;
    Vector3 direction;

    // `distance` counts in lengths of `direction`, and is a true distance only if that has length
    // 1. With direction (0, 0, 2), At(3) lies 6 away from the origin of the ray.
    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

// Declares the specialisation only; Write and Read are defined in Vector.cpp. The closing
// semicolon is left to the place of use.
#define DECLARE_VALUE_TRAITS(Type)                                                                                     \
    template <>                                                                                                        \
    struct ValueTraits<Type> {                                                                                         \
        static Value Write(const Type& data);                                                                          \
        static void Read(const Value& value, Type& data);                                                              \
    }

// These must be seen before any code that uses the traits of the type, as a specialisation may not
// follow its first implicit instantiation.
DECLARE_VALUE_TRAITS(Vector2);
DECLARE_VALUE_TRAITS(Vector3);
DECLARE_VALUE_TRAITS(Vector4);
DECLARE_VALUE_TRAITS(Rect);
