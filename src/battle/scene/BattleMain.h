#pragma once

#include "system/scene/GameStateMain.h"

class BattleSystem;

/// The battle scene: its states Main, Result and Final, and in each frame after them the battle's driver.
class BattleMain : public GameStateMain {
    COMPONENT(BattleMain, GameStateMain);

public:
    static constexpr int STATE_MAIN = 1;
    static constexpr int STATE_RESULT = 2;
    static constexpr int STATE_FINAL = 3;

    const Handle<BattleSystem>& System() const { return m_System; }
    /// The player chose to play the same quest again.
    bool IsReorder() const { return m_IsReorder; }
    void SetIsReorder(bool flg) { m_IsReorder = flg; }

protected:
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    Ref<GameStateBase> ChangeState(int stateID) override;

private:
    Handle<BattleSystem> m_System;
    bool m_IsReorder = false;
};
