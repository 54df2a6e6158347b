#pragma once

#include "platform/core/Vector.h"

/// A rotation; the default is none. Angles are degrees. Content writes Euler angles [x, y, z], or [x, y, z, w].
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    /// About z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// No rotation for a zero `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromTo(Vector3 from, Vector3 to);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static float Angle(Quaternion a, Quaternion b);

    /// Each from 0 to 360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    Quaternion operator*(Quaternion first) const;
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

/// Column-major, as OpenGL takes it; the default is the identity.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Both look along +z and give OpenGL's clip space.
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearZ, float farZ);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    Vector4 Column(int column) const { return {At(0, column), At(1, column), At(2, column), At(3, column)}; }
    Vector3 Translation() const { return {m[12], m[13], m[14]}; }

    Matrix4 operator*(const Matrix4& first) const;
    Vector4 operator*(Vector4 v) const;
    /// Without perspective.
    Vector3 TransformPoint(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    Vector3 TransformVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// With the division by w.
    Vector3 ProjectPoint(Vector3 p) const;
    float Determinant() const;
    /// All zero when there is none.
    Matrix4 Inverse() const;
    bool operator==(const Matrix4&) const = default;
};

DECLARE_VALUE_TRAITS(Quaternion);
DECLARE_VALUE_TRAITS(Matrix4);
