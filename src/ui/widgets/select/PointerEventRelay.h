#pragma once

#include "platform/ui/events/PointerHandlers.h"

/// Beside a button that acts while it is held: tells when the press begins and ends, and calls what is listed for each
/// kind of pointer event.
class PointerEventRelay : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
    COMPONENT(PointerEventRelay, Component);

public:
    enum class eKind { PointerDown, PointerUp, PointerExit };

    Event<>& OnPress() { return m_OnPress; }
    /// The finger was lifted or has left, or the button is gone from under it.
    Event<>& OnRelease() { return m_OnRelease; }
    /// Called for each event of that kind, press or not.
    void AddEntry(eKind kind, Callback<> callback);

    void OnPointerDown(const PointerEventData& /*event*/) override;
    void OnPointerUp(const PointerEventData& /*event*/) override;
    void OnPointerExit(const PointerEventData& /*event*/) override;

private:
    void OnDisable() override { Release(); }
    void Release();
    Event<>& Entry(eKind kind) { return m_Entries[static_cast<int>(kind)]; }

    Event<> m_OnPress;
    Event<> m_OnRelease;
    std::array<Event<>, 3> m_Entries;
    bool m_IsPressed = false;
};
