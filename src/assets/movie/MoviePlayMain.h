#pragma once

#include "system/scene/GameStateMain.h"

class MovieCanvas;
class MoviePlayUI;

/// The movie scene: makes sure that the movie of the hand-over is installed, plays it full screen with a skip button
/// that a tap brings up, and hands on to the scene that the hand-over names.
class MoviePlayMain : public GameStateMain {
    COMPONENT(MoviePlayMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_PLAY = 1;

    const Handle<MovieCanvas>& GetMovieCanvas() const { return m_MovieCanvas; }
    void SetMovieCanvas(Handle<MovieCanvas> canvas) { m_MovieCanvas = std::move(canvas); }
    const Handle<MoviePlayUI>& GetMoviePlayUI() const { return m_UI; }
    /// Without extension.
    const std::string& MoviePlayFileName() const { return m_MoviePlayFileName; }
    void SetMoviePlayFileName(std::string name) { m_MoviePlayFileName = std::move(name); }
    /// The story that the movie counts as; -1 for none.
    int AdvID() const { return m_AdvID; }
    void SetAdvID(int advID) { m_AdvID = advID; }

private:
    void OnStart() override { SetNextState(STATE_INIT); }
    void OnDestroy() override;
    Ref<GameStateBase> ChangeState(int stateId) override;

    Handle<MovieCanvas> m_MovieCanvas;
    Handle<MoviePlayUI> m_UI;
    std::string m_MoviePlayFileName;
    int m_AdvID = -1;
};
