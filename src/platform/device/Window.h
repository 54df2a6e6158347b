#pragma once

#include "platform/core/Result.h"

#include <string>

struct SDL_Window;

/// The one window and its OpenGL context. It stays until the process ends, and so do the assets' copies on the device.
class Window {
public:
    /// Shows the window, at the screen's size. A failure's text is a sentence for the player.
    static Status Open(const std::string& title);
    /// Without an open window this makes a context that needs no display, and throws when there is no OpenGL.
    static Window& Get();
    /// Whether there is a context, with a window or without.
    static bool IsOpen();

    bool IsVisible() const { return m_IsVisible; }
    /// Shows the frame that was drawn.
    void Present();
    /// Hands the window's size and pixel density to Screen.
    void MeasureScreen();

private:
    Status Create(const std::string& title, bool visible);

    SDL_Window* m_Window = nullptr;
    bool m_IsVisible = false;
};
