/*
 * On each LateUpdate, Arrange moves the window onto its target, then Rebuild reads the window's
 * size and offset and sizes the four pieces around it. Rebuild must come last, or the pieces would
 * fit the window's former place.
 */
#include "ui/widgets/scroll/ScrollField.h"

FIELDS(ScrollField, m_Top, m_Body, m_Bottom, m_Left, m_Right, m_FitTarget, m_TopFrame, m_BottomFrame);
REQUIRED(ScrollField, m_Body);

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};

/// Across the whole width, at the lower (0) or the upper edge (1).
void PlaceBand(const Handle<Node>& piece, float anchorY, float height) {
    if (piece) {
        piece->SetAnchors({0, anchorY}, {1, anchorY});
        piece->SetPivot({0.5f, 1});
        piece->SetAnchoredPosition({});
        piece->SetSizeDelta({0, height});
    }
}

} // namespace

void ScrollField::FitTarget(const Handle<Node>& target) {
    m_FitTarget = target;
    if (!target) {
        // Only the size goes; the window keeps its last place, and the pieces meet there.
        SetFieldSize({});
        return;
    }
    const Vector3 centre = target->TransformPoint(Vector3(target->LocalRect().Center()));
    SetFieldPosition(GetNode()->InverseTransformPoint(centre).XY() + Vector2(0, OFFSET_Y));
    // The margin counts on both sides: a target of 100 by 40 gets a window of 110 by 44.
    SetFieldSize(target->Size() + 2 * Vector2(MARGIN_X, MARGIN_Y));
}

void ScrollField::SetFieldPosition(Vector2 point) {
    m_Body->SetLocalPosition(Vector3(point));
}

void ScrollField::SetFieldSize(Vector2 size) {
    m_Body->SetSizeDelta(size);
}

void ScrollField::Arrange(Axis axis) {
    if (axis == Axis::Vertical) {
        // With both anchors at the centre, the size delta is the size itself and the anchored
        // position is the offset that Rebuild counts on.
        m_Body->SetAnchors(CENTRE, CENTRE);
        m_Body->SetPivot(CENTRE);
        FitTarget(m_FitTarget);
        Rebuild();
    }
}

void ScrollField::Rebuild() {
    // In a field 100 high, a window 20 high and 10 above the middle leaves 40 - 10 = 30 above it
    // and 50 below.
    const Vector2 room = (GetNode()->Size() - m_Body->Size()) / 2;
    const Vector2 shift = m_Body->AnchoredPosition();
    PlaceBand(m_Top, 1, room.y - shift.y);
    PlaceBand(m_Bottom, 0, room.y + shift.y);
    PlaceSide(m_Left, 0, room.x + shift.x);
    PlaceSide(m_Right, 1, room.x - shift.x);
}

void ScrollField::PlaceSide(const Handle<Node>& piece, float anchorX, float width) const {
    if (!piece) {
        return;
    }
    piece->SetPivot({0, 0.5f});
    if (m_TopFrame && m_BottomFrame) {
        const float top = m_TopFrame->Size().y;
        const float bottom = m_BottomFrame->Size().y;
        piece->SetAnchors({anchorX, 0}, {anchorX, 1});
        // Frames of 30 above and 50 below in a height of 100 leave 20, whose middle lies 10 above
        // the centre.
        piece->SetAnchoredPosition({0, (bottom - top) / 2});
        piece->SetSizeDelta({width, -top - bottom});
    } else {
        piece->SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
        piece->SetAnchoredPosition({0, m_Body->AnchoredPosition().y});
        piece->SetSizeDelta({width, m_Body->Size().y});
    }
}
