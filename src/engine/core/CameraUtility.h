#pragma once

namespace CameraUtility {

/// The orthographic size at which the whole of a picture of the base size just fits the screen.
float CalcFitOrthographic(float baseWidth, float baseHeight, float basePixelPerUnit);

} // namespace CameraUtility
