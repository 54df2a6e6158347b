/*
 * Filters a drag before the base class sees its moves: the owner's answer at the start sets
 * m_IsDrag, and OnDrag passes nothing on while that is false.
 */
#include "ui/widgets/scroll/ScrollRectEx.h"

FIELDS(ScrollRectEx);

void ScrollRectEx::ReleaseDrag() {
    m_IsDrag = false;
    m_DragTime = 0;
}

void ScrollRectEx::OnBeginDrag(const PointerEventData& event) {
    if (Horizontal() || Vertical()) {
        bool isAccepted = true;
        m_OnBeginDragCallback(GetNode(), isAccepted);
        m_IsDrag |= isAccepted;
    }
    Super::OnBeginDrag(event);
}

void ScrollRectEx::OnDrag(const PointerEventData& event) {
    if (m_IsDrag) {
        Super::OnDrag(event);
    }
}

void ScrollRectEx::OnEndDrag(const PointerEventData& event) {
    // Called before ReleaseDrag, so that the owner can still read DragTime; it also hears the end
    // of a drag it refused.
    m_OnEndDragCallback(GetNode());
    ReleaseDrag();
    Super::OnEndDrag(event);
}

void ScrollRectEx::Update() {
    // A finger that was dropped sends no end.
    m_IsDrag &= IsDragging();
    m_DragTime = m_IsDrag ? m_DragTime + Time::Delta() : 0;
}

void ScrollRectEx::OnDisable() {
    ReleaseDrag();
    Super::OnDisable();
}
