/*
 * Replaces a plain scroll bar with one that stops the glide of its scroll rect when pressed. A
 * press sets the deceleration rate to 0, and the next LateUpdate restores it.
 */
#include "ui/widgets/scroll/ScrollBarInherited.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/controls/ScrollRect.h"

FIELDS(ScrollBarInherited);

Handle<ScrollBarInherited> ScrollBarInherited::SwapScrollComponent(const Handle<Scrollbar>& scrollbar) {
    if (const auto own = scrollbar.As<ScrollBarInherited>()) {
        return own;
    }
    const Handle<Node> node = scrollbar->GetNode();
    // Read before the old bar is destroyed. Only these three settings are carried over; listeners,
    // value and size are for the caller to set.
    const Handle<Graphic> graphic = scrollbar->TargetGraphic();
    const Handle<Node> handle = scrollbar->HandleRect();
    const ControlDirection direction = scrollbar->Direction();
    scrollbar->DestroyComponentNow();

    const auto bar = node->AddComponent<ScrollBarInherited>();
    bar->SetTargetGraphic(graphic);
    bar->SetHandleRect(handle);
    bar->SetDirection(direction);
    return bar;
}

void ScrollBarInherited::StopInertia() {
    if (!m_ScrollRect) {
        m_ScrollRect = GetComponentInParent<ScrollRect>();
    }
    // A second press before LateUpdate must not save the 0 as the default rate.
    if (m_ScrollRect && !m_StopInertia) {
        m_DefaultDecelerationRate = m_ScrollRect->DecelerationRate();
        m_ScrollRect->SetDecelerationRate(0);
        m_StopInertia = true;
    }
}

void ScrollBarInherited::OnPointerDown(const PointerEventData& event) {
    Super::OnPointerDown(event);
    StopInertia();
}

void ScrollBarInherited::OnPointerExit(const PointerEventData& event) {
    // Put back after the base call, so leaving the bar does not change its look.
    const Look look = CurrentLook();
    Super::OnPointerExit(event);
    ShowLook(look);
}

void ScrollBarInherited::LateUpdate() {
    // A rate above 0 has been set by someone else since the press, and is kept.
    if (std::exchange(m_StopInertia, false) && m_ScrollRect && m_ScrollRect->DecelerationRate() <= 0) {
        m_ScrollRect->SetDecelerationRate(m_DefaultDecelerationRate);
    }
}
