#pragma once

#include "system/scene/GameStateMain.h"

/// The gacha scene: it fetches the lotteries, then drives the select screen and, for a selection lottery, the
/// selection screen, until a draw leads on to the play scene.
class GachaMain : public GameStateMain {
    COMPONENT(GachaMain, GameStateMain);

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
