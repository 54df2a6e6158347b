#pragma once

#include "system/scene/SceneDefine.h"

/// One state of a scene. It is made on entering and dropped on leaving.
class GameStateBase : public Tracked {
public:
    /// What OnStateUpdate returns to stay.
    static constexpr int STAY = -1;

    virtual ~GameStateBase() = default;
    virtual int GetStateID() const = 0;
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    /// The id of the next state, or STAY.
    virtual int OnStateUpdate() = 0;
    /// After OnStateExit, or without it when the scene is destroyed.
    virtual void OnDispose() {}
    virtual void OnClickBackButton(bool isCallFromShortCut) {}
};

/// The main component of a scene: it runs the scene's states.
class GameStateMain : public Component {
    COMPONENT(GameStateMain, Component);

public:
    static constexpr int COMMON_STATE_FINAL = 0x7FFFFFFE;

    /// Takes effect at the next tick.
    void SetNextState(int stateID) { m_NextStateID = stateID; }
    int PrevStateID() const { return m_PrevStateID; }
    int NextStateID() const { return m_NextStateID; }
    const Ref<GameStateBase>& CurrentState() const { return m_CurrentState; }
    eSceneID NextTransitSceneID() const { return m_NextTransitSceneID; }
    void SetNextTransitSceneID(eSceneID id) { m_NextTransitSceneID = id; }

    /// Releases what the scene holds, ahead of a scene change.
    virtual void Destroy() {}
    virtual bool IsCompleteDestroy() { return true; }

protected:
    /// Makes the state of an id; COMMON_STATE_FINAL is a CommonState_Final.
    virtual Ref<GameStateBase> ChangeState(int stateID) { return nullptr; }

    void Update() override;
    void OnDestroy() override;

private:
    int m_PrevStateID = -1;
    int m_NextStateID = -1;
    eSceneID m_NextTransitSceneID = eSceneID::None;
    Ref<GameStateBase> m_CurrentState;
};
