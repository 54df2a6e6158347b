#include "ui/widgets/select/PointerEventRelay.h"

FIELDS(PointerEventRelay, m_OnPress, m_OnRelease);

void PointerEventRelay::OnPointerDown(const PointerEventData& /*event*/) {
    m_IsPressed = true;
    m_OnPress();
}

void PointerEventRelay::Release() {
    if (std::exchange(m_IsPressed, false)) {
        m_OnRelease();
    }
}
