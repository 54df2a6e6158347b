#pragma once

#include "platform/core/Vector.h"

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes; an infinite one holds the value until the next key.
    float inTangent = 0;
    float outTangent = 0;
};

/// A Hermite curve through keys in time order, level beyond its ends. Content writes a list of [time, value], whose
/// slopes then point at the neighbouring keys, or of [time, value, inTangent, outTangent].
struct Curve {
    std::vector<CurveKey> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

DECLARE_VALUE_TRAITS(Curve);
