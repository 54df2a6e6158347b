#pragma once

#include "platform/core/Vector.h"

/// The surface that the game is drawn on, in pixels, y up.
namespace Screen {

inline constexpr int DEFAULT_WIDTH = 1334;
inline constexpr int DEFAULT_HEIGHT = 750;

int Width();
int Height();
Vector2 Size();
float Dpi();

// For the host and for tests.
void SetSize(int width, int height);
void SetDpi(float dpi);

} // namespace Screen
