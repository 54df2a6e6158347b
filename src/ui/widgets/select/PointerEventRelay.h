#pragma once

#include "platform/ui/events/PointerHandlers.h"

/// Beside a button that acts while it is held: tells when the press begins and ends.
class PointerEventRelay : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
    COMPONENT(PointerEventRelay, Component);

public:
    Event<>& OnPress() { return m_OnPress; }
    /// The finger was lifted or has left, or the button is gone from under it.
    Event<>& OnRelease() { return m_OnRelease; }

    void OnPointerDown(const PointerEventData& /*event*/) override;
    void OnPointerUp(const PointerEventData& /*event*/) override { Release(); }
    void OnPointerExit(const PointerEventData& /*event*/) override { Release(); }

private:
    void OnDisable() override { Release(); }
    void Release();

    Event<> m_OnPress;
    Event<> m_OnRelease;
    bool m_IsPressed = false;
};
