#pragma once

#include "system/scene/GameStateMain.h"

class ADVPlayer;
class UIGroup;

/// The story scene: plays the story that the global parameters name, records it as read, and moves on.
class ADVMain : public GameStateMain {
    COMPONENT(ADVMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_PLAY = 1;

    const Handle<ADVPlayer>& Player() const { return m_Player; }
    const Handle<UIGroup>& DownloadWindow() const { return m_DownloadWindow; }

    void Destroy() override;
    bool IsCompleteDestroy() override;

private:
    void OnStart() override { SetNextState(STATE_INIT); }
    Ref<GameStateBase> ChangeState(int stateID) override;

    Handle<ADVPlayer> m_Player;
    /// Optional: the scene installs no voice files, so no state opens it.
    Handle<UIGroup> m_DownloadWindow;
};
