#pragma once

#include "platform/core/Result.h"

/// RGBA rows from the bottom up, with straight alpha. Clear pixels take the colour of a visible neighbour, so that
/// filtering draws no dark fringe. Throws when the SVG cannot be drawn. Any thread.
Bytes RasterizeSvg(const std::string& svg, int width, int height);
