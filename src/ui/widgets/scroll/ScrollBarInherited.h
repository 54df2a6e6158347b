#pragma once

#include "platform/ui/controls/Scrollbar.h"

class ScrollRect;

/// The game's scroll bar: a press on it stops a coasting list, and it stays pressed when the finger strays.
class ScrollBarInherited : public Scrollbar {
    COMPONENT(ScrollBarInherited, Scrollbar);

public:
    /// Puts one in the place of a plain bar. One that is already of this kind stays.
    static Handle<ScrollBarInherited> SwapScrollComponent(const Handle<Scrollbar>& scrollbar);

    /// For this frame only.
    void StopInertia();
    void ForcePressState() { ShowLook(Look::Pressed); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

private:
    void LateUpdate() override;
    /// After the scroll rect, which must meet the stopped inertia once.
    int ExecutionOrder() const override { return 1; }

    Handle<ScrollRect> m_ScrollRect;
    float m_DefaultDecelerationRate = 0;
    bool m_StopInertia = false;
};
