#pragma once

#include "platform/core/Result.h"

#include <string>
#include <utility>

struct SDL_Window;

/// The one window and its OpenGL context. It stays until the process ends, and so do the assets' copies on the device.
class Window {
public:
    /// A rectangle of the desktop, in its pixels.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Area&) const = default;
    };

    /// Shows the window at the screen's size, or at the largest of its shape that the display's usable area holds. A
    /// failure's text is a sentence for the player.
    static Status Open(const std::string& title);
    /// A window of `width` x `height` on a display whose usable part is `usable`: that size where it fits, else the
    /// largest of its shape that does, in the middle of it.
    static Area Fit(const Area& usable, int width, int height);
    /// Without an open window this makes a context that needs no display, and throws when there is no OpenGL.
    static Window& Get();
    /// Whether there is a context, with a window or without.
    static bool IsOpen();

    bool IsVisible() const { return m_IsVisible; }
    /// The width and height of what the window shows, in pixels.
    std::pair<int, int> DrawableSize() const;
    /// Shows the frame that was drawn.
    void Present();
    /// Hands the window's size and pixel density to Screen.
    void MeasureScreen();
    /// Once the window manager's frame is first known, makes the window smaller where the frame would stand out of the
    /// display's usable area, keeping its shape, and moves it inside.
    void FitFrame();

private:
    Status Create(const std::string& title, bool visible);

    SDL_Window* m_Window = nullptr;
    bool m_IsVisible = false;
    bool m_IsFrameFitted = false;
    /// The size whose shape the window keeps as it fits.
    std::pair<int, int> m_OpenedAt;
};
