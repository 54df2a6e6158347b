#pragma once

#include "story/StoryEnums.h"

namespace StageSpace {

/// The stage is laid out in pixels, and its effects in units of the reference screen's height.
inline constexpr float PIXELS_PER_UNIT = 750;

/// Moves wait this long, so that the uneven frame of a new picture does not show in them.
inline constexpr float MOVE_DELAY = 0.1f;
/// For the other tweens, which start with the next step.
inline constexpr float SHORT_DELAY = 0.001f;

constexpr bool IsAnchor(eADVAnchor anchor) {
    return anchor >= eADVAnchor::UpperLeft && anchor <= eADVAnchor::LowerRight;
}

constexpr Vector2 PivotOf(eADVAnchor anchor) {
    return {static_cast<float>(ToInt(anchor) % 3) / 2, 1 - static_cast<float>(ToInt(anchor) / 3) / 2};
}

/// The local place of a rectangle whose anchored position would be `anchored`.
inline Vector2 AnchoredToLocal(const Node& node, Vector2 anchored) {
    const Node* parent = node.ParentOrNull();
    if (!parent) {
        return anchored;
    }
    return anchored + ((node.AnchorMin() + node.AnchorMax()) / 2 - parent->Pivot()) * parent->Size();
}

} // namespace StageSpace
