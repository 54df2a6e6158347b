#include "platform/device/Host.h"

#include "platform/audio/AudioEngine.h"
#include "platform/device/Device.h"
#include "platform/device/SettingsStore.h"
#include "platform/device/Window.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Graphics.h"
#include "platform/text/GlyphAtlas.h"

#include <SDL.h>
#include <thread>

void Host::Run() {
    AudioEngine::Get().OpenDevice();
    // The glyphs of a large window take a larger atlas: grown now, not in a frame of play.
    GlyphAtlas::Get().FitWindow();
    m_LastFrame = m_NextFrame = Clock::now();
    while (!World::IsQuitRequested()) {
        // While paused, nothing runs until an event comes.
        for (SDL_Event event; !World::IsQuitRequested() && (m_IsPaused ? SDL_WaitEvent : SDL_PollEvent)(&event);) {
            HandleEvent(event);
        }
        if (m_IsPaused)
            continue;
        RunFrame();
        SleepUntilNextFrame();
    }
    AudioEngine::Get().CloseDevice();
    World::Quit();
    Device::Settings().Save();
}

void Host::HandleEvent(const SDL_Event& event) {
    SdlInput::Translate(event);
    switch (event.type) {
    case SDL_QUIT: World::RequestQuit(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    }
}

void Host::HandleWindowChange(int change) {
    Window::Get().FitFrame();
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        Window::Get().MeasureScreen();
        GlyphAtlas::Get().WindowChanged();
        break;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
    }
}

void Host::SetPaused(bool paused) {
    if (std::exchange(m_IsPaused, paused) == paused)
        return;
    AudioEngine::Get().SetSuspended(paused);
    World::SetPaused(paused);
    // A program in the background may be ended without another word.
    if (paused)
        Device::Settings().Save();
}

void Host::RunFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(m_LastFrame, now);
    World::RunFrame(elapsed.count(), Graphics::DrawFrame);
    Window::Get().Present();
    SdlInput::SyncTextEntry();
    if (Time::FrameCount() == 1)
        Log::Info("Drew the first frame");
}

void Host::SleepUntilNextFrame() {
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(World::TargetFrameRate(), 1);
    // A late frame moves the schedule on; it is not made up for by a burst of quick ones.
    m_NextFrame = std::max(m_NextFrame + period, Clock::now());
    std::this_thread::sleep_until(m_NextFrame);
}
