/*
 * Declares the download scene, which holds the handles to its screen and movie objects, and a base
 * for its states, which reach those handles through their owner.
 */
#pragma once

#include "system/scene/GameStateMain.h"

class DownloadUI;
class MovieCanvas;
class MoviePlayUI;

/// The scene that brings the installed files up to date, between two steps of the tutorial.
class DownloadMain : public GameStateMain {
    COMPONENT(DownloadMain, GameStateMain);

public:
    static constexpr int STATE_MAIN = 0;

    const Handle<DownloadUI>& GetDownloadUI() const { return m_DownloadUI; }
    const Handle<MoviePlayUI>& GetMoviePlayUI() const { return m_MoviePlayUI; }
    const Handle<MovieCanvas>& GetMovieCanvas() const { return m_MovieCanvas; }
    void SetMovieCanvas(Handle<MovieCanvas> canvas) { m_MovieCanvas = std::move(canvas); }

    void TouchDisplayUIOnPlayingMovie();

private:
    void OnStart() override { SetNextState(STATE_MAIN); }
    Ref<GameStateBase> ChangeState(int stateID) override;

    Handle<DownloadUI> m_DownloadUI;
    Handle<MoviePlayUI> m_MoviePlayUI;
    Handle<MovieCanvas> m_MovieCanvas;
};

class DownloadState : public GameStateBase {
public:
    explicit DownloadState(DownloadMain& owner) : m_Owner(owner) {}

    // Matches no number that ChangeState accepts; the one real state is 0.
    int GetStateID() const override { return -1; }
    int OnStateUpdate() override { return STAY; }

protected:
    // A plain reference, so the scene object must outlive its states.
    DownloadMain& m_Owner;
};
