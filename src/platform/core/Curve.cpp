#include "platform/core/Curve.h"

#include "platform/core/FloatList.h"

namespace {

float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const CurveKey& from = next[-1];
    if (std::isinf(from.outTangent) || std::isinf(next->inTangent)) {
        return from.value;
    }
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inTangent);
}

Value ValueTraits<Curve>::Write(const Curve& curve) {
    Value keys = Value::List();
    for (const CurveKey& key : curve.keys) {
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
        if (i > 0 && key.time < keys[i - 1].time) {
            value.At(i).Refuse("the keys are out of order");
        }
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (value.At(i).Size() == 2) {
            keys[i].inTangent = i > 0 ? Slope(keys[i - 1], keys[i]) : 0;
            keys[i].outTangent = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0;
        }
    }
}
