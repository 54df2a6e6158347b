#pragma once

#include "platform/scene/Component.h"
#include "platform/video/MoviePlayer.h"

/// Shows a movie in the RawImage of its node, which is hidden while there is no picture.
class MovieController : public Component {
    COMPONENT(MovieController, Component);

public:
    MoviePlayer& Player() { return m_Player; }
    const MoviePlayer& Player() const { return m_Player; }

    void Play() { m_Player.Play(); }
    void Stop();
    void Pause(bool paused) { m_Player.SetPaused(paused); }

private:
    void OnCreate() override { ShowPicture(); }
    void OnDestroy() override { m_Player.Stop(); }
    void Update() override;
    void ShowPicture();

    MoviePlayer m_Player;
};
