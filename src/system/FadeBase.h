#pragma once

#include "platform/scene/Component.h"

/// Moves a cover ratio between 0 (clear) and 1 (covered), in scaled time.
class FadeBase : public Component {
    COMPONENT(FadeBase, Component);

public:
    /// Only the first call does anything.
    void Init();
    /// Shows that ratio at once. A running fade goes on.
    void SetFadeRatio(float ratio);
    bool IsComplete() const { return !m_IsFading; }

    /// `time` is for the whole way, so a fade that starts part-way takes less. Each stops the running fade, whose
    /// action is then never called.
    RoutineHandle FadeOut(float time, Callback<> action = {}) { return FadeTo(1, time, std::move(action)); }
    RoutineHandle FadeIn(float time, Callback<> action = {}) { return FadeTo(0, time, std::move(action)); }

protected:
    virtual void OnInit() = 0;
    virtual void ShowRatio(float ratio) = 0;
    void StopFade();

private:
    void OnStart() override { Init(); }
    RoutineHandle FadeTo(float goal, float time, Callback<> action);
    Routine Run(float goal, float time, Callback<> action);

    float m_Ratio = 0;
    bool m_IsFading = false;
    bool m_IsDoneInit = false;
    RoutineHandle m_Running;
};
