/*
 * Fits by the picture's height, or by its width when the picture is relatively wider than the
 * screen.
 */
#include "engine/core/CameraUtility.h"

#include "platform/scene/Screen.h"

float CameraUtility::CalcFitOrthographic(float baseWidth, float baseHeight, float basePixelPerUnit) {
    const Vector2 screen = Screen::Size();
    const float pixelForPixel = screen.y / 2 / basePixelPerUnit;
    const bool isTallerThanScreen = baseHeight / baseWidth > screen.y / screen.x;
    // A 1000 by 500 base at 100 pixels per unit on a 1000 by 1000 screen fits by width: 5 * 1000 /
    // 1000 = 5.
    return isTallerThanScreen ? pixelForPixel * baseHeight / screen.y : pixelForPixel * baseWidth / screen.x;
}
