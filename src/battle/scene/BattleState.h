#pragma once

// The BattleState family: BattleState, BattleState_Main and BattleState_Final, the states of the battle scene.

#include "system/scene/GameStateMain.h"

class BattleMain;

/// A state of the battle scene.
class BattleState : public GameStateBase {
public:
    explicit BattleState(BattleMain* owner) : m_Owner(owner) {}

    int GetStateID() const override { return -1; }
    int OnStateUpdate() override { return STAY; }
    /// The story to play after a cleared battle; -1 for none.
    int GetAfterADV() const;

protected:
    /// The scene owns its states.
    BattleMain* m_Owner;
};

/// Starts the battle once the game is ready, and waits until it has finished.
class BattleState_Main : public BattleState {
public:
    enum class eStep { None = -1, First, CacheClearWait, Prepare, Main };

    using BattleState::BattleState;
    int GetStateID() const override;
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    eStep Step() const { return m_Step; }

private:
    eStep m_Step = eStep::None;
};

/// Fades out, has the driver take everything down and goes on to the next scene.
class BattleState_Final : public BattleState {
public:
    enum class eStep { None = -1, First, FadeOut, FadeOut_Wait, Destory, Destory_Wait, End };

    using BattleState::BattleState;
    int GetStateID() const override;
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    eStep Step() const { return m_Step; }

private:
    void HandOver();

    eStep m_Step = eStep::None;
};
