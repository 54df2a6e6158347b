#pragma once

#include "ui/framework/action/ActionAggregationChildActionAdapter.h"

/// One line of a timeline: an action and the frame at which it starts. Without an adapter it does nothing.
class ActionAggregationChildAction {
    RECORD(ActionAggregationChildAction);

    void Setup() { Forward(&ActionAggregationChildActionAdapter::Setup); }
    void Update() { Forward(&ActionAggregationChildActionAdapter::Update); }
    void PlayStart() { Forward(&ActionAggregationChildActionAdapter::PlayStart); }
    void Skip() { Forward(&ActionAggregationChildActionAdapter::Skip); }
    void RecoveryFinishToWait() { Forward(&ActionAggregationChildActionAdapter::RecoveryFinishToWait); }
    void ForceRecoveryFinishToWait() { Forward(&ActionAggregationChildActionAdapter::ForceRecoveryFinishToWait); }

    eActionAggregationState GetState() const;
    bool IsFinished() const { return true; }
    bool IsExecute() const { return m_IsExecute; }
    void SetIsExecute(bool flag) { m_IsExecute = flag; }
    int GetPlayStartFrame() const { return m_PlayStartFrame; }
    void SetPlayStartFrame(int frame) { m_PlayStartFrame = frame; }
    /// Whether skipping the timeline starts this action and does not skip it.
    bool IsExecuteEvenIfSkip() const { return m_IsExecuteEvenIfSkip; }
    void SetIsExecuteEvenIfSkip(bool flag) { m_IsExecuteEvenIfSkip = flag; }

private:
    void Forward(void (ActionAggregationChildActionAdapter::*operation)()) const;

    Handle<ActionAggregationChildActionAdapter> m_ChildActionAdapter;
    bool m_IsExecute = true;
    int m_PlayStartFrame = 0;
    bool m_IsExecuteEvenIfSkip = false;
};

/// A timeline: starts its actions at their frames, and counts as finished at its finish frame even if they go on.
class ActionAggregation : public Component {
    COMPONENT(ActionAggregation, Component);

public:
    virtual void Setup();
    /// Ignored while playing. The actions of frame 0 start inside the call.
    void PlayStart();
    void Skip();
    void UpdateChildren();
    virtual void RecoveryChildFinishToWait();
    virtual void ForceRecoveryChildFinishToWait();

    eActionAggregationState GetState() const { return m_State; }
    bool IsFinished() const { return m_State == eActionAggregationState::Finish; }
    /// None outside the list. The setters ignore such an index.
    Ref<ActionAggregationChildAction> GetChildAction(int index) const;
    void SetFinishFrame(int finishFrame) { m_FinishFrame = finishFrame; }
    void SetPlayStartFrame(int index, int playStartFrame);
    void SetIsExecuteEvenIfSkip(int index, bool flag);

protected:
    void Update() override { UpdateChildren(); }

private:
    auto PresentChildren() const;

    int m_FrameParSecond = 30;
    int m_FinishFrame = 0;
    std::vector<Ref<ActionAggregationChildAction>> m_ChildActions;
    eActionAggregationState m_State = eActionAggregationState::Wait;
    double m_PlayStartTime = 0;
    /// The timeline's own clock: set to the real time at the start, and then advanced by scaled time.
    double m_RealtimeSinceStartup = 0;
};
