#pragma once

#include "platform/core/Curve.h"

/// The curve's value at `time`, as `Curve::Evaluate` gives it, for a caller that reads one curve over and over at
/// times close together: `next` is where the key after the time was found the last time (any number the first
/// time), and is set to where it is now.
float EvaluateNear(const Curve& curve, float time, int& next);
/// The same, for a curve's keys kept elsewhere.
float EvaluateNear(std::span<const CurveKey> keys, float time, int& next);
