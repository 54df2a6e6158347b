/*
 * Draws random numbers from two separate sources and does the engine's angle, curve and line
 * geometry. The worker draws share one generator without a lock, and InitRandom seeds it from the
 * clock. The rectangle test for a line builds on the segment crossing test, which finds the
 * closest points of two lines and then checks that each lies on its own segment.
 */
#include "engine/core/MathFunc.h"

#include <random>

namespace MathFunc {

namespace {

constexpr int ON_SEGMENT = 0;
constexpr int BEHIND_SEGMENT = 1;
constexpr int BEYOND_SEGMENT = 2;

std::minstd_rand s_WorkerRandom;

// Goes back to the default seed, so the worker draws repeat after a reset until InitRandom is
// called.
ON_RUN_RESET {
    s_WorkerRandom.seed();
}

} // namespace

float RandomValue() {
    return Random::Unit();
}

int RandomRange(int min, int max) {
    // Shifted down where there is no room above.
    return max < INT32_MAX ? Random::Range(min, max + 1) : Random::Range(std::max(min, INT32_MIN + 1) - 1, max) + 1;
}

float RandomRange(float min, float max) {
    return Random::Range(min, max);
}

void InitRandom() {
    s_WorkerRandom.seed(static_cast<uint32_t>(DateTime::UtcNow().Ticks() / TimeSpan::TICKS_PER_MILLISECOND));
}

float RandomValueToOtherThread() {
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    constexpr int EXACT_STEPS = 1 << 24;
    return static_cast<float>(s_WorkerRandom() % EXACT_STEPS) / EXACT_STEPS;
}

int RandomRangeToOtherThread(int min, int max) {
    // Counted in 64 bits, since a wide range would overflow an int. From 1 to 6 the count is 6 and
    // the remainder 0 to 5; a reversed range counts as 1 and gives min.
    const int64_t count = std::max<int64_t>(int64_t{max} - min + 1, 1);
    return min + static_cast<int>(static_cast<int64_t>(s_WorkerRandom()) % count);
}

float AngleOfCosine(float cosine) {
    // Rounding can push the cosine of two unit vectors just past 1, where acos would give NaN. A
    // NaN that comes in is the 0 / 0 of a zero vector in Angle.
    return std::isnan(cosine) ? 0 : std::acos(Clamp(cosine, -1, 1));
}

float AngleY(Vector3 dir) {
    return std::atan2(dir.x, dir.z);
}

float AngleDegY(Vector3 dir) {
    return AngleY(dir) * RAD_TO_DEG;
}

float DegToRad(float deg) {
    if (!std::isfinite(deg))
        return 0;
    // fmod keeps the sign, so one more turn is enough: 270 becomes -90, and -270 becomes 90.
    // Exactly 180 stays as it is.
    deg = std::fmod(deg, 360.0f);
    if (std::abs(deg) > 180)
        deg -= 360 * Sign(deg);
    return deg / 180 * PI;
}

float PingPong(float t, float len) {
    if (len == 0)
        return 0;
    // Odd laps run backwards: with t 7 and len 5, one lap and 0.4 of the next give 0.6 * 5 = 3.
    const int laps = TruncToInt(t / len);
    const float fraction = t / len - laps;
    return len * Clamp01(laps % 2 != 0 ? 1 - fraction : fraction);
}

void CalcDigits(int cnt, int& digitCnt, std::span<int> digits) {
    std::ranges::fill(digits, 0);
    // 305 gives 5, 0, 3 and a count of 3. Zero or a negative number gives a count of 0, not a
    // single digit 0.
    for (digitCnt = 0; cnt > 0 && digitCnt < Count(digits); cnt /= 10)
        digits[digitCnt++] = cnt % 10;
}

Vector2 BezierTangent(Vector2 st, Vector2 ed, Vector2 pt, float t) {
    return ed * (2 * t) + st * (2 * (1 - t)) + pt * (1 - 2 * t);
}

Quaternion QuaternionFromMatrix(const Matrix4& mat) {
    // The third column is taken as forward and the second as up. The other two are not read, so a
    // translation is lost.
    return Quaternion::LookRotation(mat.Column(2).XYZ(), mat.Column(1).XYZ());
}

bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                           Vector3 planePoint) {
    intersection = {};
    const float approach = Dot(lineVec, planeNormal);
    if (approach == 0)
        return false;
    // The quotient is a distance only if lineVec is a unit vector, because approach was taken
    // before normalising. It may be negative: a plane behind linePoint is hit too.
    intersection = linePoint + lineVec.Normalized() * (Dot(planePoint - linePoint, planeNormal) / approach);
    return true;
}

bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, Vector3 linePoint1,
                             Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2) {
    closestPointLine1 = closestPointLine2 = {};
    const float a = Dot(lineVec1, lineVec1), b = Dot(lineVec1, lineVec2), e = Dot(lineVec2, lineVec2);
    // Zero when the directions are parallel or one of them is a zero vector; the divisions below
    // rely on the return.
    const float determinant = a * e - b * b;
    if (determinant == 0)
        return false;
    const float c = Dot(lineVec1, linePoint1 - linePoint2), f = Dot(lineVec2, linePoint1 - linePoint2);
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / determinant);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / determinant);
    return true;
}

Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    // The direction must be a unit vector: one of length 2 would carry the point four times as far
    // along.
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

Vector3 AddVectorLength(Vector3 vector, float size) {
    const float length = vector.Length();
    // A length of 5 with size -2 scales by 3 / 5. A zero vector has no direction to grow in.
    return length == 0 ? vector : vector * ((length + size) / length);
}

int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 lineVec = linePoint2 - linePoint1, pointVec = point - linePoint1;
    if (Dot(pointVec, lineVec) > 0)
        return pointVec.Length() <= lineVec.Length() ? ON_SEGMENT : BEYOND_SEGMENT;
    return BEHIND_SEGMENT;
}

// For segments in one plane, as the gap between the two closest points is not compared. Parallel
// segments never cross here, even where they overlap.
bool AreLineSegmentsCrossing(Vector3 pointA1, Vector3 pointA2, Vector3 pointB1, Vector3 pointB2) {
    Vector3 onA, onB;
    return ClosestPointsOnTwoLines(onA, onB, pointA1, (pointA2 - pointA1).Normalized(), pointB1,
                                   (pointB2 - pointB1).Normalized()) &&
           PointOnWhichSideOfLineSegment(pointA1, pointA2, onA) == ON_SEGMENT &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, onB) == ON_SEGMENT;
}

bool IsPointInRectangle(Vector3 point, Vector3 rectA, Vector3 rectC, Vector3 rectB, Vector3 rectD) {
    const Vector3 centre = (rectA + rectC) / 2;
    const auto isNearMidline = [&](Vector3 along, Vector3 across) {
        // Each midline runs through the centre, so half the other side is the limit. In a 4 by 2
        // rectangle a point must be within 1 of the long midline and within 2 of the short one.
        return Distance(point, ProjectPointOnLine(centre, along.Normalized(), point)) <= across.Length() / 2;
    };
    return isNearMidline(rectB - rectA, rectD - rectA) && isNearMidline(rectD - rectA, rectB - rectA);
}

bool IsLineInRectangle(Vector3 linePoint1, Vector3 linePoint2, Vector3 rectA, Vector3 rectB, Vector3 rectC,
                       Vector3 rectD) {
    const auto holds = [&](Vector3 point) { return IsPointInRectangle(point, rectA, rectC, rectB, rectD); };
    const auto crosses = [&](Vector3 from, Vector3 to) {
        return AreLineSegmentsCrossing(linePoint1, linePoint2, from, to);
    };
    // The end points come first because a line wholly inside crosses no side.
    return holds(linePoint1) || holds(linePoint2) || crosses(rectA, rectB) || crosses(rectB, rectC) ||
           crosses(rectC, rectD) || crosses(rectD, rectA);
}

} // namespace MathFunc
