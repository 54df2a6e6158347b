/*
 * Reads rectangles in their written forms and turns them into anchors, pivot, position and size.
 * The two axes are handled separately by the same rules. Parse fills in only what a source names,
 * Override merges that into what earlier sources left, and Resolve chooses defaults for whatever
 * is still unset. Apply can thus run several times, a template's rect before its user's, and the
 * later call wins.
 */
#include "pack/layout/RectSpec.h"

#include "pack/Yaml.h"

namespace {

constexpr float MIDDLE = 0.5f;

/// One number stands for both.
Vector2 ReadPair(const Value& value) {
    if (value.IsNumber())
        return {value.AsFloat(), value.AsFloat()};
    if (!value.IsList() || value.Size() != 2)
        value.Refuse("expected [x, y]");
    return {value.At(0).AsFloat(), value.At(1).AsFloat()};
}

/// "top-right", "center" or a pair.
Vector2 ReadPoint(const Value& value) {
    if (!value.IsString())
        return ReadPair(value);
    Vector2 point{MIDDLE, MIDDLE};
    for (const std::string& word : Strings::Split(value.AsString(), '-')) {
        // Right and top become 1, left and bottom 0, and a direction that is not named stays in
        // the middle: "top-right" is (1, 1) and "left" is (0, 0.5).
        if (word == "left" || word == "right") {
            point.x = word == "right";
        } else if (word == "bottom" || word == "top") {
            point.y = word == "top";
        } else if (word != "center") {
            value.Refuse(fmt::format("\"{}\" is none of left, right, top, bottom and center", word));
        }
    }
    return point;
}

} // namespace

RectSpec::Axes RectSpec::Parse(const Value& source) {
    Axes axes;
    Axis& x = axes[0];
    Axis& y = axes[1];
    const auto setBoth = [&](std::optional<float> Axis::*member, Vector2 pair) {
        x.*member = pair.x;
        y.*member = pair.y;
    };
    if (source == Value("stretch")) {
        x.low = x.high = y.low = y.high = 0;
        return axes;
    }
    if (source.IsList()) {
        setBoth(&Axis::size, ReadPair(source));
        return axes;
    }
    ExpectKeys(
        source, "a rect",
        {"size", "w", "h", "pos", "x", "y", "left", "right", "top", "bottom", "inset", "anchor", "anchors", "pivot"});
    if (const Value* size = source.Find("size"))
        setBoth(&Axis::size, ReadPair(*size));
    if (const Value* position = source.Find("pos"))
        setBoth(&Axis::shift, ReadPair(*position));
    if (const Value* pivot = source.Find("pivot"))
        setBoth(&Axis::pivot, ReadPoint(*pivot));
    if (const Value* inset = source.Find("inset")) {
        // Edges are distances inwards from the parent's sides, so one inset serves both ends of an
        // axis.
        setBoth(&Axis::low, ReadPair(*inset));
        setBoth(&Axis::high, ReadPair(*inset));
    }
    if (const Value* anchor = source.Find("anchor")) {
        setBoth(&Axis::anchorMin, ReadPoint(*anchor));
        setBoth(&Axis::anchorMax, ReadPoint(*anchor));
    }
    if (const Value* anchors = source.Find("anchors")) {
        if (anchors->Size() != 4)
            anchors->Refuse("expected [left, bottom, right, top]");
        setBoth(&Axis::anchorMin, {anchors->At(0).AsFloat(), anchors->At(1).AsFloat()});
        setBoth(&Axis::anchorMax, {anchors->At(2).AsFloat(), anchors->At(3).AsFloat()});
    }
    // Read after the shorthands above, so that a single side wins: "inset: 10" with "left: 20"
    // gives 20 on the left and 10 on the other sides.
    const std::pair<const char*, std::optional<float>*> numbers[] = {
        {"w", &x.size},   {"h", &y.size},     {"x", &x.shift},    {"y", &y.shift},
        {"left", &x.low}, {"right", &x.high}, {"bottom", &y.low}, {"top", &y.high}};
    for (const auto& [key, number] : numbers) {
        if (const Value* given = source.Find(key))
            *number = given->AsFloat();
    }
    if ((x.low && x.high && x.size) || (y.low && y.high && y.size))
        source.Refuse("two opposite edges leave no room for a size");
    return axes;
}

void RectSpec::Axis::Override(const Axis& other) {
    if (other.low || other.high || other.anchorMin) {
        // One edge of a stretched axis moves alone; anything else is a new placement.
        const bool movesOneEdge = low && high && !other.size && !other.anchorMin;
        // The size and pivot survive: an axis of size 100 that is given a low edge of 5 is then
        // 100 long and starts at 5.
        if (!movesOneEdge)
            low = high = shift = anchorMin = anchorMax = std::nullopt;
    } else if (other.size && low && high) {
        // A stretched axis that is given a size loses its edges and anchors, so unless new anchors
        // come along it ends up around the middle.
        low = high = anchorMin = anchorMax = std::nullopt;
    }
    for (const auto member :
         {&Axis::low, &Axis::high, &Axis::size, &Axis::shift, &Axis::pivot, &Axis::anchorMin, &Axis::anchorMax}) {
        if (other.*member)
            this->*member = other.*member;
    }
}

std::array<float, 5> RectSpec::Axis::Resolve() const {
    // An axis about which nothing is said, or only a middle anchor or a pivot, fills its parent.
    const bool isUnplaced = !low && !high && !size && !shift && anchorMin.value_or(MIDDLE) == MIDDLE;
    // Both anchors are set and cleared together, so if they differ, both hold a value and can be
    // read below.
    const bool hasSpan = anchorMin != anchorMax;
    if (hasSpan || isUnplaced || (low && high)) {
        const float turn = pivot.value_or(MIDDLE);
        // With edges 10 and 20 and the pivot in the middle, the size delta is -30 and the position
        // is 10 - 15 = -5. If both edges are given with one single anchor, the anchor is ignored
        // and the axis spans 0 to 1.
        const float delta = -low.value_or(0) - high.value_or(0);
        return {hasSpan ? *anchorMin : 0, hasSpan ? *anchorMax : 1, turn,
                low.value_or(0) + delta * turn + shift.value_or(0), delta};
    }
    // An axis held by one edge takes its anchor and pivot from that side, unless they are given.
    // With neither edge, the pivot follows the anchor.
    const float anchor = anchorMin.value_or(low ? 0 : high ? 1 : MIDDLE);
    const float turn = pivot.value_or(low ? 0 : high ? 1 : anchor);
    const float length = size.value_or(0);
    // A high edge of 10 and a size of 100 give the position -10 with the pivot at 1, and -10 - 50
    // = -60 with the pivot at 0.5.
    const float position = low ? *low + length * turn : high ? -*high - length * (1 - turn) : 0;
    return {anchor, anchor, turn, position + shift.value_or(0), length};
}

void RectSpec::Apply(const Value& source) {
    const Axes given = Parse(source);
    m_Axes[0].Override(given[0]);
    m_Axes[1].Override(given[1]);
}

Value RectSpec::Resolve() const {
    const auto x = m_Axes[0].Resolve();
    const auto y = m_Axes[1].Resolve();
    Value numbers;
    // The numbers of the axes alternate, x before y, so each pair in the result is one point.
    for (size_t i = 0; i < x.size(); ++i) {
        numbers.Add(x[i]);
        numbers.Add(y[i]);
    }
    return numbers;
}
