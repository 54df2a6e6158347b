/*
 * Holds a number between two bounds and shows it through the anchors of a fill and a handle.
 * Fingers go the other way: a share of the track, less m_Grab, becomes a normalised value and then
 * passes through SetValue, which limits it and notifies.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/ui/RectUtility.h"
#include "platform/ui/ShortFields.h"

SHORT_FIELDS(Slider, m_Fill, m_Handle, m_Direction, m_Min, m_Max, m_WholeNumbers, m_Value, m_OnValueChanged);

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before) {
        m_OnValueChanged(m_Value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounded before it is clamped, so a bound that is not whole still holds: 2.7 in a range up to
    // 2.5 becomes 3 and then 2.5.
    m_Value = Clamp(m_WholeNumbers ? std::nearbyint(value) : value, m_Min, m_Max);
    PlaceParts();
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    // Fits the old value to the new range, notifying if it changes. Even an unchanged value needs
    // its parts placed again, as its share of the range may differ.
    SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    SetValue(m_Value);
}

void Slider::SetFillRect(const Handle<Node>& fill) {
    m_Fill = fill;
    PlaceParts();
}

void Slider::SetHandleRect(const Handle<Node>& handle) {
    m_Handle = handle;
    PlaceParts();
}

Handle<Node> Slider::Track() const {
    return m_Handle ? m_Handle->Parent() : m_Fill ? m_Fill->Parent() : GetNode();
}

Vector2 Slider::PointOnTrack(float share) const {
    const Rect track = Track()->LocalRect();
    const int axis = AxisOf(m_Direction);
    Vector2 point = track.Center();
    point[axis] = Lerp(track.Min()[axis], track.Max()[axis], Oriented(share));
    return point;
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Super::OnPointerDown(event);
    const std::optional<float> share = ShareAlong(Track(), AxisOf(m_Direction), event);
    if (share && m_Handle && RectUtility::Contains(m_Handle, event.position, event.pressHit.camera)) {
        // Pressed at 0.53 with the handle at 0.5, it keeps 0.03, and the value stays until the
        // finger moves. A press elsewhere holds it at 0 and jumps there at once.
        m_Grab = *share - Oriented(NormalizedValue());
        return;
    }
    m_Grab = 0;
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (const std::optional<float> share = ShareAlong(Track(), AxisOf(m_Direction), event); share && IsInteractable()) {
        SetNormalizedValue(Oriented(*share - m_Grab));
    }
}

void Slider::OnEnable() {
    Super::OnEnable();
    SetValueWithoutNotify(m_Value);
}

void Slider::PlaceParts() {
    const int axis = AxisOf(m_Direction);
    const float place = Oriented(NormalizedValue());
    if (m_Fill) {
        // The fill begins at the minimum's end. Reversed, that end is 1, so a normalised value of
        // 0.3 spans 0.7 to 1.
        SpanParent(m_Fill, axis, std::min(Oriented(0), place), std::max(Oriented(0), place));
    }
    if (m_Handle) {
        SpanParent(m_Handle, axis, place, place);
    }
}
