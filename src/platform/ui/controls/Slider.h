#pragma once

#include "platform/ui/controls/Control.h"

/// Picks a number from a range. It moves the anchors of its fill and its handle across their parents; both are
/// optional.
class Slider : public Control, public IDragHandler {
    COMPONENT(Slider, Control);

public:
    float GetValue() const { return m_Value; }
    /// Clamps and rounds it, and raises OnValueChanged if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(m_Min, m_Max, m_Value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(m_Min, m_Max, share)); }

    float MinValue() const { return m_Min; }
    void SetMinValue(float min) { SetRange(min, m_Max); }
    float MaxValue() const { return m_Max; }
    void SetMaxValue(float max) { SetRange(m_Min, max); }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    void SetFillRect(const Handle<Node>& fill);
    void SetHandleRect(const Handle<Node>& handle);
    /// The node that the values span, and the place in it that stands for a normalised value.
    Handle<Node> Track() const;
    Vector2 PointOnTrack(float share) const;

    Event<float>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnEnable() override;

private:
    /// Between a normalised value and a share of the track, either way.
    float Oriented(float share) const { return IsReversed(m_Direction) ? 1 - share : share; }
    void PlaceParts();

    Handle<Node> m_Fill;
    Handle<Node> m_Handle;
    ControlDirection m_Direction = ControlDirection::LeftToRight;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    Event<float> m_OnValueChanged;

    /// From the handle's place to where it is held, as a share of the track, so that it does not jump under the finger.
    float m_Grab = 0;
};
