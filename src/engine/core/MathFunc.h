#pragma once

/// The engine's maths. `V` is a vector; the curves also take plain floats.
namespace MathFunc {

// Main thread only. Every range includes both of its ends.
float RandomValue();
int RandomRange(int min, int max);
float RandomRange(float min, float max);

// A generator of its own for workers, of which only one may draw at a time. Seed it before any does.
void InitRandom();
/// From 0 up to but not including 1.
float RandomValueToOtherThread();
int RandomRangeToOtherThread(int min, int max);

using ::Distance;
using ::Dot;

template <class V>
float Magnitude(V v) {
    return v.Length();
}
template <class V>
float SqMagnitude(V v) {
    return v.SqrLength();
}
template <class V>
float SqDistance(V v0, V v1) {
    return SqMagnitude(v0 - v1);
}
/// In place; a zero vector stays as it is.
template <class V>
V Normalize(V& v) {
    const float magnitude = Magnitude(v);
    return magnitude == 0 ? V{} : v /= magnitude;
}
/// Not clamped.
template <class V>
V Lerp(V src, V dst, float s) {
    return LerpUnclamped(src, dst, s);
}

/// In radians; 0 for NaN.
float AngleOfCosine(float cosine);
/// In radians; 0 when either is a zero vector.
template <class V>
float Angle(V dir0, V dir1) {
    return AngleOfCosine(Dot(dir0, dir1) / (Magnitude(dir0) * Magnitude(dir1)));
}
template <class V>
float AngleDeg(V dir0, V dir1) {
    return MathFunc::Angle<V>(dir0, dir1) * RAD_TO_DEG;
}
/// For unit vectors.
template <class V>
float AngleFast(V nDir0, V nDir1) {
    return AngleOfCosine(Dot(nDir0, nDir1));
}
template <class V>
float AngleDegFast(V nDir0, V nDir1) {
    return AngleFast(nDir0, nDir1) * RAD_TO_DEG;
}
/// The heading: 0 along +z, positive towards +x.
float AngleY(Vector3 dir);
float AngleDegY(Vector3 dir);
/// From -pi to pi; 0 for what is not finite.
float DegToRad(float deg);

float PingPong(float t, float len);
/// Writes the decimal digits from the ones upward, as many as fit, and zeroes the rest.
void CalcDigits(int cnt, int& digitCnt, std::span<int> digits);
template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

/// Passes through `source1` at rate 0 and `source2` at rate 1.
template <class V>
V CatmullRom(V source0, V source1, V source2, V source3, float rate) {
    const float t = rate, t2 = t * t, t3 = t2 * t;
    return (source0 * (-t3 + 2 * t2 - t) + source1 * (3 * t3 - 5 * t2 + 2) + source2 * (-3 * t3 + 4 * t2 + t) +
            source3 * (t3 - t2)) *
           0.5f;
}
/// Through the first four entries.
template <class List>
auto CatmullRom(const List& source, float rate) {
    return CatmullRom(source[0], source[1], source[2], source[3], rate);
}
template <class V>
V Bezier(V st, V ed, V pt, float t) {
    const float u = 1 - t;
    return st * (u * u) + pt * (2 * u * t) + ed * (t * t);
}
template <class V>
V Bezier(V st, V ed, V pt, V pt2, float t) {
    const float u = 1 - t;
    return st * (u * u * u) + pt * (3 * u * u * t) + pt2 * (3 * u * t * t) + ed * (t * t * t);
}
/// Not the derivative of Bezier, but the sum that its callers expect.
Vector2 BezierTangent(Vector2 st, Vector2 ed, Vector2 pt, float t);
template <class V>
V Hermite_CalcValue(V p0, V d0, V p1, V d1, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return p0 * (2 * t3 - 3 * t2 + 1) + p1 * (3 * t2 - 2 * t3) + d0 * (t3 - 2 * t2 + t) + d1 * (t3 - t2);
}
inline Vector4 Hermite_CalcValue_V4(Vector4 p0, Vector4 d0, Vector4 p1, Vector4 d1, float t) {
    return Hermite_CalcValue(p0, d0, p1, d1, t);
}

Quaternion QuaternionFromMatrix(const Matrix4& mat);

// A line is a point and a unit vector. For parallel ones the result is false, and the outputs are zero.
bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                           Vector3 planePoint);
bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, Vector3 linePoint1,
                             Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2);
Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
Vector3 AddVectorLength(Vector3 vector, float size);
/// 0 on the segment, 1 at or behind its first point, 2 beyond its second.
int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
bool AreLineSegmentsCrossing(Vector3 pointA1, Vector3 pointA2, Vector3 pointB1, Vector3 pointB2);
// The corners run A, B, C, D around the rectangle. Its edges count as inside.
bool IsPointInRectangle(Vector3 point, Vector3 rectA, Vector3 rectC, Vector3 rectB, Vector3 rectD);
bool IsLineInRectangle(Vector3 linePoint1, Vector3 linePoint2, Vector3 rectA, Vector3 rectB, Vector3 rectC,
                       Vector3 rectD);

} // namespace MathFunc
