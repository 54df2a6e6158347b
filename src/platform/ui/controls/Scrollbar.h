#pragma once

#include "platform/ui/controls/Control.h"

/// A handle that slides in its parent. A press beside the handle brings the handle there.
class Scrollbar : public Control, public IDragHandler {
    COMPONENT(Scrollbar, Control);

public:
    /// From 0 to 1.
    float GetValue() const { return m_Value; }
    /// Clamps it, and raises OnValueChanged if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track, from 0 to 1.
    float Size() const { return m_Size; }
    void SetSize(float size);
    const Handle<Node>& HandleRect() const { return m_Handle; }
    void SetHandleRect(const Handle<Node>& handle);
    ControlDirection Direction() const { return m_Direction; }
    void SetDirection(ControlDirection direction);

    Event<float>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnEnable() override;

private:
    std::optional<float> ShareAt(const PointerEventData& event) const;
    float HandleStart() const;
    void PlaceHandle();

    Handle<Node> m_Handle;
    ControlDirection m_Direction = ControlDirection::BottomToTop;
    float m_Value = 0;
    float m_Size = 0.2f;
    Event<float> m_OnValueChanged;

    /// From the handle's start to where it is held, as a share of the track.
    float m_Grab = 0;
};
