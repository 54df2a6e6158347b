/*
 * Keeps the drawing surface's size and dpi in one static, which a run reset returns to its
 * defaults.
 */
#include "platform/scene/Screen.h"

namespace {

struct Surface {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = 96;
};

Surface s_Surface;

} // namespace

ON_RUN_RESET {
    s_Surface = {};
}

int Screen::Width() {
    return s_Surface.width;
}
int Screen::Height() {
    return s_Surface.height;
}
Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}
float Screen::Dpi() {
    return s_Surface.dpi;
}
void Screen::SetDpi(float dpi) {
    s_Surface.dpi = dpi;
}

void Screen::SetSize(int width, int height) {
    // Neither side goes below 1, so (0, 750) is stored as 1 by 750 and dividing by either stays
    // defined.
    s_Surface.width = std::max(width, 1);
    s_Surface.height = std::max(height, 1);
}
