#pragma once

// The ActionAdapters family: ActionAggregationChildActionAggregationActionAdapter,
// ActionAggregationChildAnimUIPlayerActionAdapter, ActionAggregationChildPlayInterfaceActionAdapter,
// ActionAggregationChildRotateZActionAdapter and ActionAggregationChildVoiceActionAdapter.

#include "ui/framework/action/ActionAggregationChildActionAdapter.h"

class ActionAggregation;
class AnimUIPlayer;
class PlayInterfaceComponent;

/// Plays another timeline.
class ActionAggregationChildActionAggregationActionAdapter
    : public ActionAggregationChildActionAdapterExGen<ActionAggregation> {
    COMPONENT(ActionAggregationChildActionAggregationActionAdapter, ActionAggregationChildActionAdapter);

public:
    void Setup() override;
    void Update() override;
    void PlayStartExtendProcess() override;
    void Skip() override;
    void ForceRecoveryFinishToWaitExtendProcess() override;
};

/// Plays an animation player in.
class ActionAggregationChildAnimUIPlayerActionAdapter : public ActionAggregationChildActionAdapterExGen<AnimUIPlayer> {
    COMPONENT(ActionAggregationChildAnimUIPlayerActionAdapter, ActionAggregationChildActionAdapter);

public:
    void Update() override;
    void PlayStartExtendProcess() override;
    void Skip() override;
    void RecoveryFinishToWaitExtendProcess() override;
};

/// Switches something on. It then plays until it is forced back to waiting.
class ActionAggregationChildPlayInterfaceActionAdapter : public ActionAggregationChildActionAdapter {
    COMPONENT(ActionAggregationChildPlayInterfaceActionAdapter, ActionAggregationChildActionAdapter);

public:
    void Update() override {}
    void PlayStartExtendProcess() override;
    void Skip() override { StopTarget(); }
    void RecoveryFinishToWaitExtendProcess() override { StopTarget(); }

private:
    void StopTarget();

    Handle<PlayInterfaceComponent> m_PlayInterface;
};

/// Shows its node, spinning, for a time.
class ActionAggregationChildRotateZActionAdapter : public ActionAggregationChildActionAdapter {
    COMPONENT(ActionAggregationChildRotateZActionAdapter, ActionAggregationChildActionAdapter);

public:
    void Update() override;
    void PlayStartExtendProcess() override;
    void Skip() override;

private:
    float m_PlaySecond = 0;
    float m_RotateZPerSecond = 0;
    /// Degrees added in every frame, however long it is.
    float m_BaseRotateZ = 0;
    float m_ElapsedTime = 0;
};

/// Plays the title call. Once it has chosen a voice, every replay uses the same one.
class ActionAggregationChildVoiceActionAdapter : public ActionAggregationChildActionAdapter {
    COMPONENT(ActionAggregationChildVoiceActionAdapter, ActionAggregationChildActionAdapter);

public:
    void Update() override {}
    void PlayStartExtendProcess() override;
    void Skip() override;

    void SetRequestData(int requestCueSheetIndex, int requestNamedIndex, int requestCharaIdForSelector);
    int GetRequestCueSheetIndex() const { return m_RequestCueSheetIndex; }
    int GetRequestNamedIndex() const { return m_RequestNamedIndex; }
    int GetRequestCharaIdForSelector() const { return m_RequestCharaIdForSelector; }

private:
    int m_RequestCueSheetIndex = -1;
    int m_RequestNamedIndex = -1;
    int m_RequestCharaIdForSelector = -1;
};
