/*
 * Maps a value and a size, both from 0 to 1, to the anchors of a handle in its parent, and maps a
 * finger's place on that parent back to a value. The setters end in PlaceHandle, so the handle
 * follows the fields. A press stores in m_Grab where the handle is held, and later drags subtract
 * it.
 */
#include "platform/ui/controls/Scrollbar.h"

#include "platform/ui/ShortFields.h"

SHORT_FIELDS(Scrollbar, m_Handle, m_Direction, m_Value, m_Size, m_OnValueChanged);

void Scrollbar::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before) {
        m_OnValueChanged(m_Value);
    }
}

void Scrollbar::SetValueWithoutNotify(float value) {
    // A list that cannot scroll divides 0 by 0 to find its place.
    if (!std::isnan(value)) {
        m_Value = Clamp01(value);
    }
    PlaceHandle();
}

void Scrollbar::SetSize(float size) {
    // NaN, as from 0 divided by 0, gives a handle that fills the track.
    m_Size = std::isnan(size) ? 1 : Clamp01(size);
    PlaceHandle();
}

void Scrollbar::SetHandleRect(const Handle<Node>& handle) {
    m_Handle = handle;
    PlaceHandle();
}

void Scrollbar::SetDirection(ControlDirection direction) {
    m_Direction = direction;
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    Super::OnPointerDown(event);
    const std::optional<float> share = ShareAt(event);
    if (!share) {
        return;
    }
    // With value 0.5 and size 0.2 the handle starts at 0.4. A press at 0.45 holds it at 0.05; one
    // at 0.7 misses it, so it is held by its middle, 0.1, and moves to start at 0.6, which is
    // value 0.75.
    m_Grab = *share - HandleStart();
    if (m_Grab < 0 || m_Grab > m_Size) {
        m_Grab = m_Size / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    const std::optional<float> share = ShareAt(event);
    // A handle of full size has no room to slide, and the division below would be by 0.
    if (!share || m_Size >= 1 || !IsInteractable()) {
        return;
    }
    const float place = (*share - m_Grab) / (1 - m_Size);
    SetValue(IsReversed(m_Direction) ? 1 - place : place);
}

void Scrollbar::OnEnable() {
    Super::OnEnable();
    PlaceHandle();
}

std::optional<float> Scrollbar::ShareAt(const PointerEventData& event) const {
    return m_Handle ? ShareAlong(m_Handle->Parent(), AxisOf(m_Direction), event) : std::nullopt;
}

float Scrollbar::HandleStart() const {
    return (IsReversed(m_Direction) ? 1 - m_Value : m_Value) * (1 - m_Size);
}

void Scrollbar::PlaceHandle() {
    if (m_Handle) {
        const int axis = AxisOf(m_Direction);
        SpanParent(m_Handle, axis, HandleStart(), HandleStart() + m_Size);
        SpanParent(m_Handle, 1 - axis, 0, 1);
    }
}
