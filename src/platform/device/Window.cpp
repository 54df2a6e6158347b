#include "platform/device/Window.h"

#include "platform/device/ThreadPolicy.h"
#include "platform/scene/Screen.h"

#include <SDL.h>

namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;
constexpr std::string_view OFFSCREEN_DRIVER = "offscreen";

Window s_Window;

bool StartVideo() {
    if (SDL_getenv("SDL_VIDEODRIVER"))
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool hasX = SDL_getenv("DISPLAY") != nullptr;
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasX && !hasWayland)
        return false;
    // Trying a kind of display that is not there only prints the library's own complaints.
    if (hasX != hasWayland)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX ? "x11" : "wayland");
    // When the display does not answer, SDL falls back on a driver that shows nothing.
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GetCurrentVideoDriver() != OFFSCREEN_DRIVER;
}

void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

} // namespace

Status Window::Open(const std::string& title) {
    if (s_Window.m_Window)
        return {};
    // GLX ends the process when it cannot make a context; EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!StartVideo()) {
        return Failure("There is no display to open a window on; start the game from a graphical desktop.");
    }
    return s_Window.Create(title, true);
}

bool Window::IsOpen() {
    return s_Window.m_Window != nullptr;
}

Window& Window::Get() {
    if (s_Window.m_Window)
        return s_Window;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER.data(), SDL_HINT_OVERRIDE);
    // Nobody reads events here, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (const Status created = s_Window.Create("", false); !created)
        throw std::runtime_error(created.Error());
    return s_Window;
}

Window::Area Window::Fit(const Area& usable, int width, int height) {
    Area fitted{usable.x, usable.y, width, height};
    if (width > usable.width || height > usable.height) {
        // The side that runs out first sets the scale; the other is rounded down, to stay inside.
        const bool isWidthShort = int64_t{usable.width} * height <= int64_t{usable.height} * width;
        fitted.width =
            std::max(1, isWidthShort ? usable.width : static_cast<int>(int64_t{usable.height} * width / height));
        fitted.height =
            std::max(1, isWidthShort ? static_cast<int>(int64_t{usable.width} * height / width) : usable.height);
    }
    fitted.x += (usable.width - fitted.width) / 2;
    fitted.y += (usable.height - fitted.height) / 2;
    return fitted;
}

Status Window::Create(const std::string& title, bool visible) {
    // The thread that makes the window runs the frames. Raised before the context is made, so that the rasterizer's
    // threads, which the context starts, begin as ordinary work.
    ThreadPolicy::Frames();
    AskForOpenGlEs3();
    const Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    // A desktop's panels and a screen smaller than the game's own size would otherwise leave its edges off the screen.
    Area area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1};
    if (SDL_Rect usable; visible && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        area = Fit({usable.x, usable.y, usable.w, usable.h}, Screen::Width(), Screen::Height());
    } else if (visible) {
        area.width = Screen::Width();
        area.height = Screen::Height();
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), area.x, area.y, area.width, area.height, flags);
    if (!window || !SDL_GL_CreateContext(window)) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        return Failure(
            fmt::format("OpenGL ES 3.0 is not available; install or update the graphics driver ({}).", reason));
    }
    m_Window = window;
    m_IsVisible = visible;
    m_OpenedAt = {Screen::Width(), Screen::Height()};
    if (visible) {
        SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
        SDL_GL_SetSwapInterval(1);
        FitFrame();
        MeasureScreen();
    }
    return {};
}

void Window::FitFrame() {
    if (m_IsFrameFitted || !m_IsVisible)
        return;
    // The window manager's frame is known only some time after the window is shown, and only where there is a window
    // manager.
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_Rect usable;
    if (SDL_GetWindowBordersSize(m_Window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0 ||
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_Window), &usable) != 0)
        return;
    m_IsFrameFitted = true;
    const Area inner{usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
    int width = 0, height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    if (width <= inner.width && height <= inner.height)
        return;
    const Area fitted = Fit(inner, m_OpenedAt.first, m_OpenedAt.second);
    SDL_SetWindowSize(m_Window, fitted.width, fitted.height);
    SDL_SetWindowPosition(m_Window, fitted.x, fitted.y);
}

void Window::Present() {
    if (m_IsVisible)
        SDL_GL_SwapWindow(m_Window);
}

std::pair<int, int> Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return {width, height};
}

void Window::MeasureScreen() {
    if (!m_IsVisible)
        return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    Screen::SetSize(std::max(width, 1), std::max(height, 1));

    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
}
