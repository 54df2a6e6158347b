#include "ui/framework/tween/UIScrollAnim.h"

FIELDS(UIScrollAnim, m_Duration, m_Reverse);

void UIScrollAnim::Update() {
    // A strip given no time, or less, to cross its width stands where it is: dividing by that time would send it
    // nowhere.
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
