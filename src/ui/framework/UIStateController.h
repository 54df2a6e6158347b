#pragma once

#include "platform/scene/Component.h"

class UIGroup;

/// Switches a screen between numbered states. A switch runs the old state's exit callbacks, switches the input of
/// the panels off, and runs the new state's enter callbacks.
class UIStateController : public Component {
    COMPONENT(UIStateController, Component);

public:
    /// Every switch starts as allowed or not by `transit`. Runs no callback.
    void Setup(int stateNum, int startState, bool transit);
    void AddTransit(int sourceStateID, int destStateID, bool flg);
    void AddTransitEach(int sourceStateID, int destStateID, bool flg);
    void AddOnEnter(int stateID, Callback<> action) { m_StateDatas.at(stateID).OnEnter += std::move(action); }
    void AddOnExit(int stateID, Callback<> action) { m_StateDatas.at(stateID).OnExit += std::move(action); }

    /// False when the table refuses it.
    bool ChangeState(int state);
    /// Whatever the table says, but never to the present state.
    void ForceChangeState(int state);
    int NowState() const { return m_NowState; }

    void SetEnableUIGroups(bool flg);
    bool IsPlayingInOut() const;

private:
    struct StateData {
        std::vector<bool> m_TransitDest;
        Event<> OnEnter;
        Event<> OnExit;
    };

    void SwitchTo(int state);

    std::vector<Handle<UIGroup>> m_UIGroups;
    std::vector<StateData> m_StateDatas;
    int m_NowState = -1;
};
