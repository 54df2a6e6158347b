#include "system/FadeBase.h"

FIELDS(FadeBase, m_Ratio);

void FadeBase::Init() {
    if (!std::exchange(m_IsDoneInit, true)) {
        m_IsFading = false;
        OnInit();
    }
}

void FadeBase::SetFadeRatio(float ratio) {
    Init();
    m_Ratio = ratio;
    ShowRatio(ratio);
}

void FadeBase::StopFade() {
    m_Running.Stop();
    m_IsFading = false;
}

RoutineHandle FadeBase::FadeTo(float goal, float time, Callback<> action) {
    Init();
    StopFade();
    const RoutineHandle started = StartRoutine(Run(goal, time, std::move(action)));
    // A fade that is over at once may already have started the next one from its action.
    if (started) {
        m_Running = started;
    }
    return started;
}

Routine FadeBase::Run(float goal, float time, Callback<> action) {
    m_IsFading = true;
    // Not the time since the scene was loaded: a scene often changes behind a fade.
    const float end = Time::Now() + time * std::abs(goal - m_Ratio);
    while (Time::Now() <= end) {
        const float shareLeft = time > 0 ? (end - Time::Now()) / time : 0;
        SetFadeRatio(Lerp(goal, 1 - goal, shareLeft));
        co_await EndOfFrame();
    }
    m_IsFading = false;
    m_Running = {};
    SetFadeRatio(goal);
    action();
}
