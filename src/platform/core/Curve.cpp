/*
 * Evaluates curves and reads and writes them as content. An evaluation first finds the key after
 * the time, by a search or from the place remembered by the caller, and then blends that key with
 * the one before it. Both routes share the same blend, so they give the same value. All of it
 * rests on the keys being in time order, which the reader checks.
 */
#include "platform/core/Curve.h"

#include "platform/core/CurveReading.h"
#include "platform/core/FloatList.h"

namespace {

// Two keys at the same time make a step, and get slope 0 instead of a division by zero.
float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The place of the first key after `time`.
int NextKey(std::span<const CurveKey> keys, float time) {
    // A key exactly at `time` counts as passed. With keys at 0, 1 and 2, time 1 gives place 2;
    // with several keys at one time, the last of them starts the next stretch.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
    return static_cast<int>(next - keys.begin());
}

/// The value at `time`, which lies before the key at `next` and not before the one ahead of it.
float ValueBefore(std::span<const CurveKey> keys, int next, float time) {
    // Places 0 and Count lie outside the keys, where the curve is level. The keys must not be
    // empty, which both callers check first.
    if (next == 0 || next == Count(keys)) {
        return next == 0 ? keys.front().value : keys.back().value;
    }
    const CurveKey& from = keys[next - 1];
    const CurveKey& to = keys[next];
    // An infinite slope has to be caught before the blend, where multiplying it by a zero weight
    // would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    // The span is above zero, because the time is at or after `from` and before `to`.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // The slopes are per unit of time while t runs from 0 to 1, hence the factor of span. From (0,
    // 0) to (2, 10) with flat slopes, time 0.5 gives t = 0.25 and 0.0625 * 2.5 * 10 = 1.5625.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent);
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    // The inner slopes both equal the slope of the line, which makes the blend straight. The outer
    // two are 0 and go unused, as the curve is level there.
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes stay at their default of 0, so the curve leaves and arrives flat.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    return keys.empty() ? 0 : ValueBefore(keys, NextKey(keys, time), time);
}

float EvaluateNear(const Curve& curve, float time, int& next) {
    return EvaluateNear(std::span(curve.keys), time, next);
}

float EvaluateNear(std::span<const CurveKey> keys, float time, int& next) {
    if (keys.empty()) {
        return 0;
    }
    // While the keys on either side of the one found last time still enclose the time, it is the one that a search
    // would find; as a clip plays on, it is often the one after it.
    const auto encloses = [&](int place) {
        return place >= 0 && place <= Count(keys) && (place == 0 || keys[place - 1].time <= time) &&
               (place == Count(keys) || time < keys[place].time);
    };
    // The increment happens only when the old place fails. With keys at 0, 1 and 2, place 1 and
    // time 1.2, it moves to 2, which encloses the time, and no search is needed.
    if (!encloses(next) && !encloses(++next)) {
        next = NextKey(keys, time);
    }
    return ValueBefore(keys, next, time);
}

Value ValueTraits<Curve>::Write(const Curve& curve) {
    Value keys = Value::List();
    for (const CurveKey& key : curve.keys) {
        // All four numbers are written, so the slopes are read back as they were instead of being
        // worked out from the neighbours.
        keys.Add(FloatList::Write({key.time, key.value, key.inTangent, key.outTangent}));
    }
    return keys;
}

void ValueTraits<Curve>::Read(const Value& value, Curve& curve) {
    if (!value.IsList()) {
        value.Refuse("expected a list of keys");
    }
    std::vector<CurveKey>& keys = curve.keys;
    keys.assign(value.Size(), {});
    for (size_t i = 0; i < keys.size(); ++i) {
        CurveKey& key = keys[i];
        FloatList::Read(value.At(i), 2,
                        {{"time", &key.time}, {"value", &key.value}, {"in", &key.inTangent}, {"out", &key.outTangent}});
        // Equal times are allowed and make a step; only a step backwards is refused.
        if (i > 0 && key.time < keys[i - 1].time) {
            value.At(i).Refuse("the keys are out of order");
        }
    }
    // A second pass, because an outgoing slope needs the next key to have been read. For [0, 0],
    // [1, 2], [2, 2] the middle key gets 2 coming in and 0 going out, so the line bends sharply
    // there.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (value.At(i).Size() == 2) {
            keys[i].inTangent = i > 0 ? Slope(keys[i - 1], keys[i]) : 0;
            keys[i].outTangent = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0;
        }
    }
}
