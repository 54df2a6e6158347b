#pragma once

#include <chrono>

union SDL_Event;

/// Runs the world in the open window: feeds it input, paces its frames, and passes on pause, resume and quit.
class Host {
public:
    /// Returns once the game or the player has asked to quit, and the world has been told.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void HandleEvent(const SDL_Event& event);
    void HandleWindowChange(int change);
    void SetPaused(bool paused);
    void RunFrame();
    void SleepUntilNextFrame();

    bool m_IsPaused = false;
    Clock::time_point m_LastFrame;
    Clock::time_point m_NextFrame;
};
