#pragma once

#include "platform/scene/Component.h"

enum class eActionAggregationState { Wait, Play, Finish };

/// Knows how to start, skip and reset one kind of action of a timeline. By itself it does nothing for one frame.
class ActionAggregationChildActionAdapter : public Component {
    COMPONENT(ActionAggregationChildActionAdapter, Component);

public:
    virtual void Setup() { m_State = eActionAggregationState::Wait; }
    void Update() override;
    /// Only while waiting, so that an action starts once however often it is asked.
    virtual void PlayStart();
    virtual void PlayStartExtendProcess() {}
    virtual void Skip() { m_State = eActionAggregationState::Finish; }
    /// Makes a finished action wait again.
    virtual void RecoveryFinishToWait();
    /// Makes it wait again, whatever its state.
    virtual void ForceRecoveryFinishToWait();
    virtual void RecoveryFinishToWaitExtendProcess() {}
    virtual void ForceRecoveryFinishToWaitExtendProcess() {}
    /// Always true: a timeline ends by its clock and never waits for a child.
    virtual bool IsFinished() const { return true; }

    eActionAggregationState GetState() const { return m_State; }
    void SetState(eActionAggregationState state) { m_State = state; }

protected:
    bool IsPlaying() const { return m_State == eActionAggregationState::Play; }

private:
    eActionAggregationState m_State = eActionAggregationState::Wait;
};

/// An adapter for a component elsewhere. The derived class lists `m_Action` among its fields.
template <class GenType>
class ActionAggregationChildActionAdapterExGen : public ActionAggregationChildActionAdapter {
protected:
    Handle<GenType> m_Action;
};
