#pragma once

#include "platform/core/Vector.h"

/// Where content stands in a rectangle that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies left of (x) and above (y) the content: 0, 0.5 or 1.
constexpr Vector2 SpareShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}
