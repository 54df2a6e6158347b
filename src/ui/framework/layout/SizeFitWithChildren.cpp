/*
 * Lays out the target child, sizes this node to the result plus the margins, then moves the child
 * to suit the margins and both pivots. An axis whose flag is off keeps its length.
 */
#include "ui/framework/layout/SizeFitWithChildren.h"

#include "platform/ui/Layout.h"

FIELDS(SizeFitWithChildren::Padding, m_Left, m_Right, m_Top, m_Bottom);
FIELDS(SizeFitWithChildren, m_FitTarget, m_Width, m_Height, m_Padding);
REQUIRED(SizeFitWithChildren, m_FitTarget);

void SizeFitWithChildren::Rebuild() {
    // Must come before the size is read, since inner is the child's size after layout.
    Layout::Rebuild(m_FitTarget);
    const Vector2 inner = m_FitTarget->SizeDelta();
    Vector2 size = GetNode()->SizeDelta();
    if (m_Width) {
        size.x = m_Padding.m_Left + m_Padding.m_Right + inner.x;
    }
    if (m_Height) {
        size.y = m_Padding.m_Top + m_Padding.m_Bottom + inner.y;
    }
    GetNode()->SetSizeDelta(size);

    // With margins of 10 left and 20 right around a width of 100, the node is 130 wide; with both
    // pivots at 0.5 the child's x is 10 - 65 + 50 = -5.
    const Vector2 toPivot = size * GetNode()->Pivot();
    const Vector2 toInnerPivot = inner * m_FitTarget->Pivot();
    m_FitTarget->SetAnchoredPosition(
        {m_Padding.m_Left - toPivot.x + toInnerPivot.x, toPivot.y - m_Padding.m_Top - toInnerPivot.y});
}
