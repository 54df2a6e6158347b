/*
 * Rotations and matrices are worked out by glm: most operations convert to its types, calculate
 * there and convert back, so that callers see only the plain structs. Angles are degrees outside
 * and become radians at the call into glm. In every product the right operand applies first. The
 * value traits at the end store both types as lists of numbers.
 */
#include "platform/core/Quaternion.h"

#include "platform/core/FloatList.h"

#define GLM_FORCE_LEFT_HANDED
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(Quaternion q) {
    // glm's constructor takes w first, Quaternion keeps it last.
    return {q.w, q.x, q.y, q.z};
}
glm::mat4 ToGlm(const Matrix4& matrix) {
    return glm::make_mat4(matrix.m);
}
Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

Matrix4 FromGlm(const glm::mat4& source) {
    Matrix4 matrix;
    std::memcpy(matrix.m, glm::value_ptr(source), sizeof matrix.m);
    return matrix;
}

float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Expects a unit vector. Up serves as the helper unless `v` is nearly parallel to it, where the
// cross product would shrink towards zero. The factor -v.y makes straight up and straight down
// give the same answer, Right.
Vector3 AnyPerpendicular(Vector3 v) {
    return Cross(std::abs(v.y) < 0.9f ? Vector3::Up() : Vector3::Forward() * -v.y, v).Normalized();
}

float ToFullTurn(double radians) {
    constexpr double NOISE = 1e-4;
    const double degrees = radians * 180 / std::numbers::pi;
    // Negative angles move up a turn, so -90 becomes 270. Those within the noise become 0, because
    // a rounding error below zero would otherwise read as almost 360.
    return static_cast<float>(degrees < -NOISE ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // The axes are of length 1, which normalising leaves as they are, bit for bit: AngleAxis gives the same turns after
    // a length and a division for each axis, and a tumbling particle asks for one in every frame.
    const auto about = [](float angle, glm::vec3 unitAxis) {
        return FromGlm(glm::angleAxis(angle * DEG_TO_RAD, unitAxis));
    };
    const Quaternion roll = about(degrees.z, ToGlm(Vector3::Forward()));
    // A turn about z alone needs neither the other two turns nor the products.
    if (degrees.x == 0 && degrees.y == 0) {
        return roll;
    }
    return about(degrees.y, ToGlm(Vector3::Up())) * about(degrees.x, ToGlm(Vector3::Right())) * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    return axis == Vector3() ? Quaternion() : FromGlm(glm::angleAxis(degrees * DEG_TO_RAD, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward == Vector3()) {
        return {};
    }
    Vector3 right = Cross(up, forward).Normalized();
    // `up` is zero or parallel to `forward` and cannot tell where right is.
    if (right == Vector3()) {
        right = AnyPerpendicular(forward);
    }
    // The columns are the images of the x, y and z axes. The second is computed afresh instead of
    // taken from `up`, which need not be at a right angle to `forward`; quat_cast needs a pure
    // rotation.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = ::Dot(from, to);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving nothing to
    // normalise. Any perpendicular axis then serves for the half turn.
    if (cosine < -0.999999f) {
        return AngleAxis(180, AnyPerpendicular(from));
    }
    const Vector3 axis = Cross(from, to);
    // This is the wanted quaternion times a factor, found without an angle. For directions 90
    // degrees apart the axis has length 1 and w is 1; normalised, both are 0.707, the sine and
    // cosine of 45.
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation, so `to` is negated when the dot product is negative, to
    // blend the shorter way. That Sign gives 1 for zero matters: with 0, `to` would drop out of
    // the sum.
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to)))).Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle, hence the 2. Rounding can lift it just
    // above 1, where acos gives NaN.
    return 2 * std::acos(std::min(std::abs(Dot(a, b)), 1.0f)) * RAD_TO_DEG;
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinPitch = 2 * (qw * qx - qy * qz);
    // Besides the lost axis, this keeps out of asin a value that rounding has pushed beyond 1.
    if (std::abs(sinPitch) > 0.999999) {
        // Looking straight up or down, yaw and roll are the same turn.
        const double yaw = std::atan2(2 * (qw * qy - qx * qz), 1 - 2 * (qy * qy + qz * qz));
        return {sinPitch > 0 ? 90.0f : 270.0f, ToFullTurn(yaw), 0};
    }
    // Undoes the order used by Euler. asin stays within 90 degrees of level, so other angles may
    // come back for the same rotation: (100, 0, 0) returns as (80, 180, 180).
    return {ToFullTurn(std::asin(sinPitch)),
            ToFullTurn(std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy))),
            ToFullTurn(std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz)))};
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Quaternion::operator*(Quaternion first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const glm::vec3 turned = ToGlm(*this) * ToGlm(v);
    return {turned.x, turned.y, turned.z};
}

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = rotation == Quaternion() ? Matrix4() : FromGlm(glm::mat4_cast(ToGlm(rotation)));
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Scaling the columns of the rotation makes a point be scaled first, then turned, then
            // moved.
            matrix.At(row, column) *= scale[column];
        }
        // Here the counter serves as the row: the translation fills the fourth column.
        matrix.At(column, 3) = position[column];
    }
    return matrix;
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearZ, farZ));
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearZ, float farZ) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * DEG_TO_RAD, aspect, nearZ, farZ));
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector4 Matrix4::operator*(Vector4 v) const {
    return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z + Column(3) * v.w;
}

Vector3 Matrix4::ProjectPoint(Vector3 p) const {
    const Vector4 projected = *this * Vector4(p, 1);
    // With w at 0 the point has no projection, and dividing would give infinities or NaN.
    return projected.w == 0 ? Vector3() : projected.XYZ() / projected.w;
}

float Matrix4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4 Matrix4::Inverse() const {
    return FromGlm(Determinant() == 0 ? glm::mat4(0) : glm::inverse(ToGlm(*this)));
}

Value ValueTraits<Quaternion>::Write(const Quaternion& q) {
    return FloatList::Write({q.x, q.y, q.z, q.w});
}

void ValueTraits<Quaternion>::Read(const Value& value, Quaternion& q) {
    FloatList::Read(value, 3, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}});
    // Three entries are Euler angles that were read into x, y and z and are converted here: [0,
    // 90, 0] becomes y and w of about 0.707.
    if (value.Size() == 3) {
        q = Quaternion::Euler(q.x, q.y, q.z);
    }
}

Value ValueTraits<Matrix4>::Write(const Matrix4& matrix) {
    return Value::List(std::vector<Value>(std::begin(matrix.m), std::end(matrix.m)));
}

void ValueTraits<Matrix4>::Read(const Value& value, Matrix4& matrix) {
    for (size_t i = 0; i < std::size(matrix.m); ++i) {
        // Column by column, the order in which Write stores them.
        matrix.m[i] = value.At(i).AsFloat();
    }
}
