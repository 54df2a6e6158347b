/*
 * Scrolls and zooms an orthographic camera from touches, one step a frame. Update lets the pinch
 * listener set the zoom first, then runs the drag states or, without a drag, lets the last step
 * die away, and clamps the position at the end. The clamp uses m_MoveRange, which depends on both
 * m_MoveRect and the zoom, so SetZoom and SetMoveRange recompute it; after a size change made
 * directly on the camera, UpdateMoveRange has to be called.
 */
#include "room/camera/RoomGameCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "system/InputTouch.h"
#include "ui/framework/UIUtility.h"

FIELDS(RoomGameCamera, m_Camera, m_Transform, m_ThresholdMoveRatio, m_SizeMin, m_SizeMax, m_Inertia, m_SpaceLimitX,
       m_SpaceLimitY);

namespace {

constexpr float WIDE_SCREEN = 0.5625f;
constexpr float DESIGN_WIDTH = 1334;
constexpr float DESIGN_HEIGHT = 750;

// Needed before std::clamp, which would hand back a NaN unchanged and turn infinity into a limit.
bool Usable(float value) {
    return std::isfinite(value);
}

} // namespace

void RoomGameCamera::OnCreate() {
    m_MoveRange = {};
    m_PinchEventListener = {};
    m_PinchState = {};
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    // On a 1334 by 750 screen the default ratio gives 0.005 * 750 = 3.75 pixels. This and the edge
    // widths are measured only here, while the other methods read the screen size on each call.
    m_ThresholdMovePixel = m_ThresholdMoveRatio * std::min(w, h);
    m_DecisionType = eCamMoveDecisionType::type_Normal;
    m_edgeWidth = w * edgeRangeRate;
    m_edgeHeight = h * edgeRangeRate;
}

float RoomGameCamera::GetZoom() const {
    return m_Camera ? m_Camera->OrthographicSize() : 0;
}

void RoomGameCamera::SetZoom(float size) {
    if (!Usable(size)) {
        return;
    }
    size = std::clamp(size, m_SizeMin, m_SizeMax);
    // The range must be renewed before the position is clamped below: zooming out shrinks it and
    // may push the camera inward.
    m_MoveRange = CalcMoveRange(size);
    if (m_Camera) {
        m_Camera->SetOrthographicSize(size);
    }
    if (m_Transform) {
        m_Transform->SetLocalPosition(ClampPosition(m_Transform->LocalPosition()));
    }
}

// Builds its own range from the given size, so m_MoveRange stays as it is. With a size that is not
// finite, neither argument is changed.
void RoomGameCamera::SimulatePosition(Vector3& pos, float& size) const {
    if (!Usable(size)) {
        return;
    }
    size = std::clamp(size, m_SizeMin, m_SizeMax);
    const Rect range = CalcMoveRange(size);
    pos.x = std::clamp(pos.x, range.Min().x, std::max(range.Min().x, range.Max().x));
    pos.y = std::clamp(pos.y, range.Min().y, std::max(range.Min().y, range.Max().y));
}

void RoomGameCamera::SetMoveRange(const Rect& frect) {
    m_MoveRect = frect;
    m_MoveCenter = frect.Center();
    UpdateMoveRange();
}

void RoomGameCamera::UpdateMoveRange() {
    m_MoveRange = CalcMoveRange(GetZoom());
}

Rect RoomGameCamera::CalcMoveRange(float orthographicSize) const {
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    float f = 1;
    if (h / w <= WIDE_SCREEN) {
        // Keeps very wide screens from narrowing the range further: at 2000 by 750, f is 1334 /
        // 2000 = 0.667, and an aspect of 2.667 counts as about 1.779, the same as at 1334 by 750.
        f = DESIGN_WIDTH / (w * DESIGN_HEIGHT / h);
    }
    const float aspect = m_Camera ? m_Camera->Aspect() : w / h;
    const float halfWidth = f * aspect * orthographicSize;
    Vector2 min;
    Vector2 max;
    // With a rectangle from -10 to 10, a limit of 1 and a half width of 4, the camera may go from
    // -7 to 7. With a half width of 12 the start would be 1, past the centre 0, so x is fixed at
    // the centre.
    const float a = m_MoveRect.Min().x - m_SpaceLimitX + halfWidth;
    if (a > m_MoveCenter.x) {
        min.x = max.x = m_MoveCenter.x;
    } else {
        min.x = a;
        max.x = m_MoveRect.Max().x + m_SpaceLimitX - halfWidth;
    }
    const float b = m_MoveRect.Min().y - m_SpaceLimitY + orthographicSize;
    if (b > m_MoveCenter.y) {
        min.y = max.y = m_MoveCenter.y;
    } else {
        min.y = b;
        max.y = m_MoveRect.Max().y + m_SpaceLimitY - orthographicSize;
    }
    return Rect::FromCorners(min, max);
}

Vector3 RoomGameCamera::ClampPosition(Vector3 pos) const {
    // A range whose ends crossed holds its start.
    pos.x = std::clamp(pos.x, m_MoveRange.Min().x, std::max(m_MoveRange.Min().x, m_MoveRange.Max().x));
    pos.y = std::clamp(pos.y, m_MoveRange.Min().y, std::max(m_MoveRange.Min().y, m_MoveRange.Max().y));
    return pos;
}

void RoomGameCamera::SetIsControllable(bool flg) {
    m_IsControllable = flg;
    // Only the gestures are ended. m_vMove is kept, so a scroll in progress still runs out with
    // inertia.
    if (!flg) {
        m_DragState = eDragState::None;
        m_IsPinching = false;
    }
}

// A distance equal to the threshold is not a slide here, though it is enough for UpdateDrag to
// start dragging.
bool RoomGameCamera::IsCheckTouchSlide(Vector2 fpos1, Vector2 fpos2) const {
    return Distance(fpos1, fpos2) > m_ThresholdMovePixel;
}

void RoomGameCamera::OnPinchEvent(const RoomPinchState& state) {
    const auto& touch = InputTouch::Inst();
    const bool overInterface =
        touch && ((touch->IsAvailable(0) && UIUtility::CheckPointOverUI(touch->GetInfo(0).m_CurrentPos)) ||
                  (touch->IsAvailable(1) && UIUtility::CheckPointOverUI(touch->GetInfo(1).m_CurrentPos)));
    if (!m_IsControllable || !m_flgPinchCtrl || overInterface || !state.IsPinching) {
        m_IsPinching = false;
        return;
    }
    // The ratio is measured from the start of the pinch, so it divides the size of that moment,
    // not the current one. From size 3, fingers twice as far apart give 1.5.
    if (!m_IsPinching) {
        m_SizeOnStartPinch = GetZoom();
        m_IsPinching = true;
    }
    // A ratio of zero or not a number gives a size that SetZoom ignores.
    SetZoom(m_SizeOnStartPinch / state.PinchRatio);
}

// A second finger ends the drag only while pinching is enabled; otherwise the first finger goes on
// scrolling. InputTouch must exist, which UpdateDrag checks beforehand.
bool RoomGameCamera::IsDragEnd() const {
    const auto& input = InputTouch::Inst();
    const TOUCH_INFO touch = input->GetInfo(0);
    return (input->GetAvailableTouchCnt() != 1 && m_flgPinchCtrl) || m_IsPinching || !touch.m_bAvailable ||
           (touch.m_TouchPhase != TouchPhase::Moved && touch.m_TouchPhase != TouchPhase::Stationary);
}

bool RoomGameCamera::InEdgeBand(Vector2 raw) const {
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    // Points outside the screen belong to no band, so a finger reported beyond the border does not
    // scroll.
    return (raw.x >= 0 && raw.x <= m_edgeWidth) || (raw.x >= w - m_edgeWidth && raw.x <= w) ||
           (raw.y >= 0 && raw.y <= m_edgeHeight) || (raw.y >= h - m_edgeHeight && raw.y <= h);
}

Vector2 RoomGameCamera::PixelsToWorld(Vector2 pixels) const {
    const float size = GetZoom();
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    const float aspect = m_Camera ? m_Camera->Aspect() : w / h;
    // An orthographic view is twice its size high: at size 3 on a 750 pixel high screen, 75 pixels
    // are 0.6 world units.
    return {pixels.x * 2 * size / w * aspect, pixels.y * 2 * size / h};
}

// Does not clamp; Update does so once after all movement of the frame.
void RoomGameCamera::Move(Vector2 step) {
    if (m_Transform) {
        const Vector3 pos = m_Transform->LocalPosition();
        m_Transform->SetLocalPosition({pos.x + step.x, pos.y + step.y, pos.z});
    }
}

bool RoomGameCamera::UpdateDrag() {
    const auto& input = InputTouch::Inst();
    if (!input) {
        return false;
    }
    const TOUCH_INFO touch = input->GetInfo(0);
    switch (m_DragState) {
    case eDragState::None:
        // Only a touch that begins now can start a drag, so the finger left over from a pinch has
        // to be lifted and put down again.
        if (input->GetAvailableTouchCnt() == 1 && !m_IsPinching && touch.m_TouchPhase == TouchPhase::Began &&
            touch.m_bAvailable && !UIUtility::CheckPointOverUI(touch.m_StartPos)) {
            m_DragState = eDragState::Ready;
        }
        return false;
    case eDragState::Ready:
        if (IsDragEnd()) {
            m_DragState = eDragState::None;
        } else if (m_DecisionType == eCamMoveDecisionType::type_Edge
                       ? InEdgeBand(touch.m_RawPos)
                       : Distance(touch.m_RawPos, touch.m_StartPos) >= m_ThresholdMovePixel) {
            m_DragState = eDragState::Dragging;
        }
        // No movement in the frame of the change: not an inertia frame either.
        return m_DragState == eDragState::Dragging;
    case eDragState::Dragging:
        if (IsDragEnd()) {
            m_DragState = eDragState::None;
            return false;
        }
        if (m_DecisionType == eCamMoveDecisionType::type_Normal) {
            m_vMove = PixelsToWorld(touch.m_DiffFromPrev.XY() * touch.m_DiffFromPrev.z);
            // The camera goes against the finger, which makes the room appear to follow it.
            Move(-m_vMove);
        } else {
            const float w = float(Screen::Width());
            const float h = float(Screen::Height());
            const Vector2 raw = touch.m_RawPos;
            Vector2 pixels;
            // The two axes add up, so a finger in a corner scrolls diagonally. The step is per
            // frame, not per second.
            if (raw.x >= 0 && raw.x <= m_edgeWidth) {
                pixels.x -= w * EDGE_STEP_RATE;
            }
            if (raw.x >= w - m_edgeWidth && raw.x <= w) {
                pixels.x += w * EDGE_STEP_RATE;
            }
            if (raw.y >= 0 && raw.y <= m_edgeHeight) {
                pixels.y -= h * EDGE_STEP_RATE;
            }
            if (raw.y >= h - m_edgeHeight && raw.y <= h) {
                pixels.y += h * EDGE_STEP_RATE;
            }
            m_vMove = PixelsToWorld(pixels);
            Move(m_vMove);
        }
        return true;
    }
    return false;
}

void RoomGameCamera::Update() {
    // Runs even while control is off, so the listener keeps track of the fingers. It comes before
    // UpdateDrag, which reads m_IsPinching.
    m_PinchEventListener.UpdatePinch(m_PinchState);
    if (m_PinchState.m_Event) {
        OnPinchEvent(m_PinchState);
    }
    // With control off no touch is read, but a drag state set through SetIsDragging still holds
    // inertia back.
    const bool dragFrame = m_IsControllable ? UpdateDrag() : m_DragState == eDragState::Dragging;
    if (!dragFrame) {
        if (m_IsPinching) {
            m_vMove = {};
        } else {
            // With an inertia of 0.2, a last step of 1 is followed by 0.8, 0.64 and so on, about 4
            // in total.
            m_vMove *= 1 - m_Inertia;
            if (m_vMove != Vector2()) {
                Move(-m_vMove);
            }
        }
    }
    if (m_IsPinching) {
        m_vMove = {};
    }
    if (m_Transform) {
        m_Transform->SetLocalPosition(ClampPosition(m_Transform->LocalPosition()));
    }
}
