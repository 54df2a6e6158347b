#pragma once

#include <cmath>
#include <cstdint>

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

/// The one way from a float to an integer: towards zero, saturating, and 0 for NaN.
constexpr int TruncToInt(double value) {
    return value != value       ? 0
           : value >= INT32_MAX ? INT32_MAX
           : value <= INT32_MIN ? INT32_MIN
                                : static_cast<int>(value);
}
int64_t TruncToInt64(double value);
inline int FloorToInt(double value) {
    return TruncToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncToInt(std::nearbyint(value));
}

/// Unlike std::clamp, defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
template <class T>
    requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// Wraps into 0 to length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);
/// Follows a target like a critically damped spring that takes about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
bool Approximately(float a, float b);
