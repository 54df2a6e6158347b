#include "ui/framework/tween/UIScrollAnim.h"

FIELDS(UIScrollAnim, m_Duration, m_Reverse);

void UIScrollAnim::Update() {
    if (m_Duration <= 0) {
        return;
    }
    m_TimeCount += Time::Delta();
    if (m_TimeCount > m_Duration) {
        m_TimeCount = Repeat(m_TimeCount, m_Duration);
    }
    const float distance = GetNode()->Size().x * m_TimeCount / m_Duration;
    GetNode()->SetAnchoredPosition(m_StartPos + Vector2(m_Reverse ? -distance : distance, 0));
}
