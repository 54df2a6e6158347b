#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

/// Shows several canvas groups in turn, fading each in and out. A single one just stays.
class SwitchFade : public Component {
    COMPONENT(SwitchFade, Component);

public:
    static constexpr float DEFAULT_DISPTIME_SEC = 1.5f;
    static constexpr float DEFAULT_FADETIME_SEC = 0.25f;

    void SetTarget(std::vector<Handle<CanvasGroup>> targets);

private:
    enum class eStep { Hide, In, Idle, Out };

    void OnStart() override;
    void Update() override;
    void FollowSceneClock();
    void UpdateStep();
    void ChangeStep(eStep step);
    void ApplyAlpha(int idx, float alpha);

    std::vector<Handle<CanvasGroup>> m_Targets;
    float m_DispTimeSec = -1;
    float m_FadeTimeSec = -1;
    /// Follows the scene's clock, so that all cells of a list switch together.
    bool m_Sync = true;
    /// -1 until there are targets.
    int m_Idx = -1;
    eStep m_Step = eStep::Hide;
    float m_StepTime = 0;
};
