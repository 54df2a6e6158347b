/*
 * Gives each press a single release: lifting, leaving and disabling all end in Release, which
 * reports just the first of them.
 */
#include "ui/widgets/select/PointerEventRelay.h"

FIELDS(PointerEventRelay, m_OnPress, m_OnRelease);

void PointerEventRelay::AddEntry(eKind kind, Callback<> callback) {
    Entry(kind) += std::move(callback);
}

void PointerEventRelay::OnPointerDown(const PointerEventData& /*event*/) {
    m_IsPressed = true;
    Entry(eKind::PointerDown)();
    m_OnPress();
}

void PointerEventRelay::OnPointerUp(const PointerEventData& /*event*/) {
    Entry(eKind::PointerUp)();
    Release();
}

void PointerEventRelay::OnPointerExit(const PointerEventData& /*event*/) {
    Entry(eKind::PointerExit)();
    Release();
}

void PointerEventRelay::Release() {
    // Cleared before the call, so that a handler which disables this component does not set off a
    // second release.
    if (std::exchange(m_IsPressed, false)) {
        m_OnRelease();
    }
}
