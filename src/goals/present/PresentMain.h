#pragma once

#include "system/scene/GameStateMain.h"

/// The present scene: it fetches the box, then runs the present screen until the player leaves it.
class PresentMain : public GameStateMain {
    COMPONENT(PresentMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_MAIN = 1;

    void Destroy() override;
    bool IsCompleteDestroy() override { return true; }

protected:
    Ref<GameStateBase> ChangeState(int stateID) override;

private:
    void OnStart() override;
};
