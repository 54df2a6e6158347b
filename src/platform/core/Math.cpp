/*
 * Scalars are converted, wrapped and eased here without any stored state. What SmoothDamp must
 * remember between calls lives in the caller's `velocity`. PingPong and DeltaAngle rely on Repeat
 * wrapping negative input upwards.
 */
#include "platform/core/Math.h"

int64_t TruncToInt64(double value) {
    // 2^63 is exact as a double, INT64_MAX is not.
    constexpr double LIMIT = 0x1p63;
    return std::isnan(value) ? 0
           : value >= LIMIT  ? INT64_MAX
           : value <= -LIMIT ? INT64_MIN
                             : static_cast<int64_t>(value);
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upwards: -30 in 360 gives 330. The clamp catches rounding past
    // either end.
    return length <= 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, the difference of -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = current - target;
    const float drift = (velocity + stiffness * gap) * deltaTime;
    const float nextGap = (gap + drift) * decay;
    // A gap that changes sign has passed the target, so the motion ends there, at rest.
    if (gap * nextGap < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + nextGap;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}
