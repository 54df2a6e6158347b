#pragma once

#include "platform/core/Value.h"

/// A rectangle as layouts write it; see "Rectangles" in docs/content.md.
class RectSpec {
public:
    /// Changes what `source` names and keeps the rest. Throws ValueError.
    void Apply(const Value& source);
    /// Both anchors, the pivot, the anchored position and the size delta, as ten numbers.
    Value Resolve() const;

private:
    struct Axis {
        /// The left or bottom edge, and the right or top one.
        std::optional<float> low, high;
        std::optional<float> size, shift, pivot;
        std::optional<float> anchorMin, anchorMax;

        void Override(const Axis& other);
        std::array<float, 5> Resolve() const;
    };
    using Axes = std::array<Axis, 2>;

    static Axes Parse(const Value& source);

    Axes m_Axes;
};
