/*
 * Swings a colour or an opacity between two ends along a sine wave. Both components blend by the
 * same Pulse and take their time from the scene's clock or from a count of their own.
 */
#include "ui/framework/effects/Blink.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

FIELDS(BlinkColor, m_TargetGraphic, m_BlinkColor, m_Speed, m_Sync);
REQUIRED(BlinkColor, m_TargetGraphic);
FIELDS(BlinkCanvasGroup, m_MaxValue, m_MinValue, m_Speed, m_TimeOffsetSec, m_Sync);

namespace {

/// From 0 to 1, starting halfway up.
float Pulse(float phase) {
    return std::sin(phase) * 0.5f + 0.5f;
}

} // namespace

void BlinkColor::ForceUpdate(bool isUpdateTimeCount) {
    if (!m_IsSaved) {
        return;
    }
    // Without this the phase stays put, and the same blend is simply written again.
    if (isUpdateTimeCount) {
        m_TimeCount = m_Sync ? Time::SinceSceneLoad() : m_TimeCount + Time::Delta();
    }
    const float k = Pulse(m_TimeCount * m_Speed);
    m_TargetGraphic->SetColor(m_BlinkColor * k + m_Color * (1 - k));
}

void BlinkColor::Reset() {
    if (m_IsSaved) {
        m_TargetGraphic->SetColor(m_Color);
    }
}

void BlinkColor::OnStart() {
    // Has to come before the first blend, after which the graphic holds a mixture.
    m_Color = m_TargetGraphic->GetColor();
    m_IsSaved = true;
}

void BlinkCanvasGroup::Stop() {
    // Once disabled, a further call leaves the group's alpha alone.
    if (IsEnabled()) {
        GetNode()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
        SetEnabled(false);
    }
}

void BlinkCanvasGroup::OnStart() {
    m_CanvasGroup = GetNode()->GetOrAddComponent<CanvasGroup>();
    m_TimeCount += m_TimeOffsetSec;
}

void BlinkCanvasGroup::Update() {
    // The exchange hands out the count from before this frame, so an unsynced pulse begins exactly
    // at its offset.
    const float clock =
        m_Sync ? m_TimeOffsetSec + Time::SinceSceneLoad() : std::exchange(m_TimeCount, m_TimeCount + Time::Delta());
    const float k = Pulse(clock * m_Speed);
    m_CanvasGroup->SetAlpha(m_MinValue * (1 - k) + m_MaxValue * k);
}
