/*
 * Moves a content node behind a viewport by finger, by scroll bars or by a normalized position. A
 * drag places the content relative to where it began, and LateUpdate measures its velocity; once
 * the finger lifts, Coast slows it down or springs it back. Correction decides how far the content
 * is past its ends, using ContentBox, which measures it in the viewport's space. LateUpdate
 * finishes with ReportChange, which updates the bars and raises the event when either box has
 * changed.
 */
#include "platform/ui/controls/ScrollRect.h"

#include "platform/ui/Layout.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/ShortFields.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/events/EventSystem.h"

SHORT_FIELDS(ScrollRect, m_Content, m_Viewport, m_Horizontal, m_Vertical, m_Movement, m_Elasticity, m_Inertia,
             m_DecelerationRate, m_HorizontalBar, m_VerticalBar, m_OnValueChanged);
ENUM(ScrollRect::Movement, Unrestricted, Elastic, Clamped);

namespace {

/// A shorter distance is rounding. It matters when a bar hands back the position that it was just given.
constexpr float SAME_PLACE = 0.01f;
constexpr float MIN_SPEED = 1;
/// How quickly, per second, the velocity takes on that of the finger.
constexpr float VELOCITY_RESPONSE = 10;

/// How far the content follows a finger that is `pull` past its end: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
    constexpr float GIVE = 0.55f;
    // In a view of 100, a pull of 100 gives 55 / 1.55, about 35, and one of 1000 gives 550 / 6.5,
    // about 85. The sign of the pull is kept.
    return viewSize > 0 ? pull * GIVE / (1 + std::abs(pull) * GIVE / viewSize) : 0;
}

} // namespace

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentBox();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float passed = view.Min()[axis] - content.Min()[axis];
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // With 300 of content in a view of 100, content starting 50 before the view gives 50 / 200
        // = 0.25. Where nothing is hidden the division is avoided and the answer is 0 or 1.
        position[axis] = hidden > SAME_PLACE ? passed / hidden : passed > SAME_PLACE ? 1 : 0;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float position) {
    if (!m_Content || !std::isfinite(position)) {
        return;
    }
    // Pending layout changes the content's size, so it is applied before the boxes are measured.
    Layout::Flush();
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentBox();
    Vector2 shift;
    // The inverse of NormalizedPosition: at 0.25 with 200 hidden, the content should start 50
    // before the view, and the shift is what it lacks.
    shift[axis] = (view.Min() - (content.Size() - view.Size()) * position - content.Min())[axis];
    if (std::abs(shift[axis]) > SAME_PLACE) {
        m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + shift);
        m_Velocity[axis] = 0;
    }
}

void ScrollRect::SetHorizontalScrollbar(const Handle<Scrollbar>& bar) {
    // Both bars are let go and then joined again, so the replaced bar keeps no handler and the
    // other one doesn't get a second.
    ListenToBars(false);
    m_HorizontalBar = bar;
    ListenToBars(IsActiveAndEnabled());
}

void ScrollRect::SetVerticalScrollbar(const Handle<Scrollbar>& bar) {
    ListenToBars(false);
    m_VerticalBar = bar;
    ListenToBars(IsActiveAndEnabled());
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    const auto point = RectUtility::ScreenToLocal(Viewport(), event.position, event.pressHit.camera);
    // While one finger drags, a second can't take over.
    if (!m_Content || !point || IsDragging()) {
        return;
    }
    m_DragPointer = event.pointerId;
    m_DragStartPoint = *point;
    m_DragStartPosition = m_Content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const auto point = RectUtility::ScreenToLocal(Viewport(), event.position, event.pressHit.camera);
    if (!m_Content || !point || m_DragPointer != event.pointerId) {
        return;
    }
    // Reckoned from the start of the drag rather than from the last event, so that corrections
    // don't add up.
    Vector2 position = m_DragStartPosition + *point - m_DragStartPoint;
    const Vector2 correction = Correction(position - m_Content->AnchoredPosition());
    // First back to the end, then past it by the stretched amount. Pulled 100 too far in a view of
    // 100, the correction is -100 and the content rests about 35 past its end.
    position += correction;
    if (m_Movement == Movement::Elastic) {
        const Vector2 view = Viewport()->Size();
        position -= {Stretch(correction.x, view.x), Stretch(correction.y, view.y)};
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    if (m_DragPointer == event.pointerId) {
        m_DragPointer.reset();
    }
}

void ScrollRect::OnEnable() {
    ListenToBars(true);
    // Forgetting the box makes the next LateUpdate report, and so set the bars, unless the
    // content's box is itself all zero.
    m_LastContentBox = {};
}

void ScrollRect::OnDisable() {
    ListenToBars(false);
    m_DragPointer.reset();
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!m_Content) {
        return;
    }
    // Ends a drag whose pointer is up although no OnEndDrag cleared it; the content would
    // otherwise never coast.
    if (IsDragging() && !EventSystem::IsPointerDown(*m_DragPointer)) {
        m_DragPointer.reset();
    }
    const float seconds = Time::UnscaledDelta();
    if (!IsDragging()) {
        Coast(seconds);
    } else if (m_Inertia && seconds > 0) {
        const Vector2 velocity = (m_Content->AnchoredPosition() - m_LastPosition) / seconds;
        // Blended in rather than taken over, so one uneven frame doesn't decide the throw: at 0.02
        // seconds a fifth of the new velocity counts.
        m_Velocity = Lerp(m_Velocity, velocity, seconds * VELOCITY_RESPONSE);
    }
    ReportChange();
}

void ScrollRect::Coast(float seconds) {
    const Vector2 correction = Correction();
    if (correction == Vector2() && m_Velocity == Vector2()) {
        return;
    }
    Vector2 position = m_Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = m_Velocity[axis];
        if (m_Movement == Movement::Elastic && correction[axis] != 0) {
            const float goal = position[axis] + correction[axis];
            position[axis] = SmoothDamp(position[axis], goal, speed, m_Elasticity, seconds);
            // Snaps onto the goal when slow and less than a unit away, so that the spring comes to
            // rest.
            if (std::abs(speed) < MIN_SPEED && std::abs(goal - position[axis]) < 1) {
                position[axis] = goal;
                speed = 0;
            }
            continue;
        }
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // half a second leaves half. Without inertia the content stops at once.
        speed *= m_Inertia ? std::pow(m_DecelerationRate, seconds) : 0;
        speed = std::abs(speed) < MIN_SPEED ? 0 : speed;
        position[axis] += speed * seconds;
    }
    if (m_Movement == Movement::Clamped) {
        // Correction measures from where the content is now, so it is given the step and not the
        // new position.
        position += Correction(position - m_Content->AnchoredPosition());
    }
    MoveContentTo(position);
}

void ScrollRect::ReportChange() {
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentBox();
    // Recorded even when nothing changed, as the velocity of a drag is measured from one frame to
    // the next.
    m_LastPosition = m_Content->AnchoredPosition();
    if (content == m_LastContentBox && view == m_LastViewBox) {
        return;
    }
    m_LastContentBox = content;
    m_LastViewBox = view;
    UpdateBars();
    m_OnValueChanged(NormalizedPosition());
}

Rect ScrollRect::ContentBox() const {
    const Handle<Node> view = Viewport();
    if (!m_Content) {
        return view->LocalRect();
    }
    // By local placements, not through the world: the window around it may be scaled to nothing as it opens.
    Vector2 min = m_Content->LocalRect().Min();
    Vector2 size = m_Content->Size();
    // Each step carries the box from a node's own space into its parent's, until it is in that of
    // the viewport.
    for (const Node* node = m_Content.Get(); node && view != node; node = node->ParentOrNull()) {
        min = min * node->LocalScale().XY() + node->LocalPosition().XY();
        size = size * node->LocalScale().XY();
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (const float spare = view->Size()[axis] - size[axis]; spare > 0) {
            // Content smaller than the view is widened to fill it, split by its pivot. With 60 in
            // a view of 100 and a pivot of 1, all 40 spare go before it, so its far edge stays
            // put.
            min[axis] -= spare * m_Content->Pivot()[axis];
            size[axis] = view->Size()[axis];
        }
    }
    return {min.x, min.y, size.x, size.y};
}

Vector2 ScrollRect::Correction(Vector2 shift) const {
    if (m_Movement == Movement::Unrestricted) {
        return {};
    }
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentBox();
    const Vector2 gapBefore = content.Min() + shift - view.Min();
    const Vector2 gapAfter = view.Max() - content.Max() - shift;
    const auto onAxis = [&](int axis) {
        // A gap at the low end asks for a move back, one at the high end for a move forward. Both
        // can't be open at once, as ContentBox is at least as large as the view.
        return gapBefore[axis] > SAME_PLACE ? -gapBefore[axis] : gapAfter[axis] > SAME_PLACE ? gapAfter[axis] : 0;
    };
    return {m_Horizontal ? onAxis(0) : 0, m_Vertical ? onAxis(1) : 0};
}

void ScrollRect::MoveContentTo(Vector2 position) {
    const Vector2 before = m_Content->AnchoredPosition();
    // An axis that doesn't scroll keeps its position, whatever the caller worked out for it.
    m_Content->SetAnchoredPosition({m_Horizontal ? position.x : before.x, m_Vertical ? position.y : before.y});
}

void ScrollRect::ListenToBars(bool listen) {
    const auto follow = [listen](const Handle<Scrollbar>& bar, const Callback<float>& handler) {
        if (bar) {
            // Removal relies on Bind giving a handler equal to the one added, since both are made
            // afresh from the same object and method.
            listen ? bar->OnValueChanged().Add(handler) : bar->OnValueChanged().Remove(handler);
        }
    };
    follow(m_HorizontalBar, Bind(this, &ScrollRect::SetHorizontalNormalizedPosition));
    follow(m_VerticalBar, Bind(this, &ScrollRect::SetVerticalNormalizedPosition));
}

void ScrollRect::UpdateBars() {
    for (int axis = 0; axis < 2; ++axis) {
        if (const Handle<Scrollbar>& bar = axis == 0 ? m_HorizontalBar : m_VerticalBar) {
            // Pulling past the end shortens the handle: a view of 100 on 400 of content gives
            // 0.25, and 20 too far gives 80 / 400 = 0.2.
            bar->SetSize((Viewport()->Size()[axis] - std::abs(Correction()[axis])) / ContentBox().Size()[axis]);
            // A notifying call would come back through the handler and move the content again.
            bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
        }
    }
}
