#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/events/PointerHandlers.h"

class Graphic;

/// What sliders, scroll bars, toggles and input fields share: a switch for input, and a graphic that darkens while it
/// is pressed and fades while it takes none.
class Control : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerExitHandler,
                public IPointerEnterHandler {
    COMPONENT(Control, Component);

public:
    enum class Look { Normal, Pressed, Disabled };

    /// Its own switch, and those of the canvas groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    const Handle<Graphic>& TargetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(const Handle<Graphic>& graphic);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Look CurrentLook() const { return m_Look; }
    void ShowLook(Look look);

    /// Anchors a part between two shares of its parent, on one axis.
    static void SpanParent(const Handle<Node>& part, int axis, float from, float to);
    /// How far along the track the finger is, from 0 at its left or lower end to 1, and beyond.
    static std::optional<float> ShareAlong(const Handle<Node>& track, int axis, const PointerEventData& event);

private:
    Look RestingLook() const { return m_Interactable ? Look::Normal : Look::Disabled; }

    bool m_Interactable = true;
    Handle<Graphic> m_TargetGraphic;

    Look m_Look = Look::Normal;
    /// The graphic's own colour, kept while another look is shown.
    Color m_NormalColor;
    bool m_IsPressed = false;
};

/// The way in which the value of a slider or a scroll bar grows.
enum class ControlDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// 0 for x, 1 for y.
constexpr int AxisOf(ControlDirection direction) {
    return direction == ControlDirection::LeftToRight || direction == ControlDirection::RightToLeft ? 0 : 1;
}

constexpr bool IsReversed(ControlDirection direction) {
    return direction == ControlDirection::RightToLeft || direction == ControlDirection::TopToBottom;
}
