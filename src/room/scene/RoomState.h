#pragma once

// The room scene's states: RoomState, their base; RoomState_Init, which loads the screens and builds the room; and
// RoomState_Main, which runs the room until its screen has played out.

#include "room/scene/RoomMain.h"

class RoomState : public GameStateBase {
public:
    explicit RoomState(RoomMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

protected:
    /// The scene owns its states.
    RoomMain& m_Owner;
    int m_NextState = STAY;
};

class RoomState_Init : public RoomState {
public:
    enum class eStep {
        None = -1,
        First,
        UIPrepare_Start,
        UIPrepare_Processing,
        ShopUIPrepare_Start,
        ShopUIPrepare_Processing,
        BuilderPrepare_Start,
        BuilderPrepare_Processing,
        UIStart,
        End
    };

    using RoomState::RoomState;

    int GetStateID() const override { return RoomMain::STATE_INIT; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    eStep Step() const { return m_Step; }

private:
    void First();
    void StartLoading(eChildSceneID screen, eStep next);
    void WaitLoading(eChildSceneID screen, eStep next);
    void BuilderPrepareStart();

    eStep m_Step = eStep::None;
};

class RoomState_Main : public RoomState {
public:
    enum class eStep { None = -1, First, Main, End };

    using RoomState::RoomState;

    int GetStateID() const override { return RoomMain::STATE_MAIN; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void Main();

    eStep m_Step = eStep::None;
};
