/*
 * Takes a ring of canvas groups through fade in, display and fade out, with at most one of them
 * active. Unsynced, UpdateStep carries the index, step and step time on from frame to frame.
 * Synced, FollowSceneClock overwrites all three from the scene's clock before each UpdateStep,
 * which then serves to draw them.
 */
#include "ui/framework/effects/SwitchFade.h"

#include "platform/ui/CanvasGroup.h"

FIELDS(SwitchFade, m_Targets, m_DispTimeSec, m_FadeTimeSec, m_Sync);

void SwitchFade::SetTarget(std::vector<Handle<CanvasGroup>> targets) {
    m_Targets = std::move(targets);
    // Any index that the new list does not reach starts it over from its first target, not only the -1 of a fade
    // that has never run: a shorter list would otherwise show none of its targets.
    if (!HasIndex(m_Targets, m_Idx)) {
        m_Idx = 0;
    }
    for (const auto& target : m_Targets) {
        if (target) {
            target->GetNode()->SetActive(false);
        }
    }
    m_Step = eStep::Idle;
    ApplyAlpha(m_Idx, 1);
    // Both times are above zero from here on, as the divisions by the fade time and by the cycle
    // need.
    if (m_FadeTimeSec <= 0) {
        m_FadeTimeSec = DEFAULT_FADETIME_SEC;
    }
    if (m_DispTimeSec <= 0) {
        m_DispTimeSec = DEFAULT_DISPTIME_SEC;
    }
}

void SwitchFade::OnStart() {
    // An index already set means that SetTarget came first and has done this work.
    if (m_Idx < 0) {
        SetTarget(m_Targets);
    }
}

void SwitchFade::Update() {
    // Also keeps an empty list away from the modulo by its count further down.
    if (Count(m_Targets) < 2) {
        ApplyAlpha(0, 1);
        return;
    }
    if (m_Sync) {
        FollowSceneClock();
    }
    UpdateStep();
    m_StepTime += Time::Delta();
}

void SwitchFade::FollowSceneClock() {
    // With the default times a cycle lasts 2 * 0.25 + 1.5 = 2 seconds. At 5.9 seconds, 2 cycles
    // are over and 1.9 seconds remain; less 0.25 and 1.5 that is 0.15 into the fade out, so target
    // 2 of three is drawn at alpha 1 - 0.15 / 0.25 = 0.4.
    const float cycle = 2 * m_FadeTimeSec + m_DispTimeSec;
    const int cycles = TruncToInt(Time::SinceSceneLoad() / cycle);
    m_StepTime = Time::SinceSceneLoad() - cycle * cycles;
    m_Idx = cycles % Count(m_Targets);
    m_Step = eStep::In;
    if (m_StepTime >= m_FadeTimeSec) {
        m_Step = eStep::Idle;
        m_StepTime -= m_FadeTimeSec;
    }
    if (m_StepTime >= m_DispTimeSec) {
        m_Step = eStep::Out;
        m_StepTime -= m_DispTimeSec;
    }
}

void SwitchFade::UpdateStep() {
    switch (m_Step) {
    case eStep::Hide:
        // The index has already moved on, so this wakes the next target at alpha 0 before its fade
        // in.
        ApplyAlpha(m_Idx, 0);
        ChangeStep(eStep::In);
        break;
    case eStep::In:
        ApplyAlpha(m_Idx, Clamp01(m_StepTime / m_FadeTimeSec));
        if (m_StepTime >= m_FadeTimeSec) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle:
        ApplyAlpha(m_Idx, 1);
        if (m_StepTime >= m_DispTimeSec) {
            ChangeStep(eStep::Out);
        }
        break;
    case eStep::Out:
        ApplyAlpha(m_Idx, Clamp01(1 - m_StepTime / m_FadeTimeSec));
        if (m_StepTime >= m_FadeTimeSec) {
            ChangeStep(eStep::Hide);
            m_Idx = (m_Idx + 1) % Count(m_Targets);
        }
        break;
    }
}

void SwitchFade::ChangeStep(eStep step) {
    m_Step = step;
    m_StepTime = 0;
}

void SwitchFade::ApplyAlpha(int idx, float alpha) {
    for (int i = 0; i < Count(m_Targets); ++i) {
        if (!m_Targets[i]) {
            continue;
        }
        m_Targets[i]->GetNode()->SetActive(i == idx);
        if (i == idx) {
            m_Targets[i]->SetAlpha(alpha);
        }
    }
}
