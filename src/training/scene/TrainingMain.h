#pragma once

#include "system/scene/GameStateMain.h"

/// The training scene. It loads the screen, waits for it to end and leaves for where the screen chose.
class TrainingMain : public GameStateMain {
    COMPONENT(TrainingMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_MAIN = 1;

    void Destroy() override;
    bool IsCompleteDestroy() override { return true; }

protected:
    Ref<GameStateBase> ChangeState(int stateID) override;

private:
    void OnStart() override { SetNextState(STATE_INIT); }
};
