/*
 * Follows the touches as a small state machine. Two touches make a pinch, whose start fixes the
 * distance and focus that later frames refer to. Any other count first ends a running pinch, and
 * from the next frame on may start a drag, which goes from None through Ready to Dragging.
 */
#include "engine/core/PinchEvent.h"

#include "system/InputTouch.h"
#include "ui/framework/UIUtility.h"

float PinchEvent::CalcPinchDist() {
    const std::span<const Touch> touches = Input::Touches();
    return touches.size() == 2 ? Distance(touches[0].position, touches[1].position) : 0;
}

Vector2 PinchEvent::CalcFocusPos() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 2)
        return (touches[0].position + touches[1].position) / 2;
    return Input::PointerPosition();
}

void PinchEvent::Update() {
    if (Input::TouchCount() == 2)
        UpdatePinch();
    else if (m_IsPinching)
        EndPinch();
    else
        UpdateDrag();
    // Clears the last movement, so a drag that has stopped does not go on reporting it.
    if (m_IsPinching || !IsDragging())
        m_DraggingMove = {};
}

void PinchEvent::UpdatePinch() {
    m_CurrentPinchDist = CalcPinchDist();
    // Only the first frame of a pinch records its start. From 200 pixels apart, 300 then gives a
    // ratio of 1.5.
    if (!std::exchange(m_IsPinching, true)) {
        m_InitialPinchDist = m_CurrentPinchDist;
        m_FocusedPos = CalcFocusPos();
    }
    // Fingers that began at one point have no ratio to give: it stays 1 rather than dividing by zero.
    m_PinchRatio = m_InitialPinchDist > 0 ? m_CurrentPinchDist / m_InitialPinchDist : 1;
    m_DragState = eDragState::None;
}

void PinchEvent::EndPinch() {
    m_IsPinching = false;
    m_PinchRatio = -1;
    m_CurrentPinchDist = m_InitialPinchDist = 1;
    m_DragState = eDragState::None;
}

void PinchEvent::UpdateDrag() {
    const TOUCH_INFO touch = InputTouch::Inst()->GetInfo(0);
    const bool isAlone = InputTouch::Inst()->GetAvailableTouchCnt() == 1 && touch.m_bAvailable;
    const TouchPhase phase = touch.m_TouchPhase;
    if (m_DragState == eDragState::None) {
        // Needs a fresh touch, so the finger left over from a pinch cannot start a drag.
        if (isAlone && phase == TouchPhase::Began &&
            !UIUtility::CheckPointOverUI(touch.m_StartPos, m_IgnoreLayerOnDragReady))
            m_DragState = eDragState::Ready;
    } else if (!isAlone || (phase != TouchPhase::Moved && phase != TouchPhase::Stationary)) {
        m_DragState = eDragState::None;
    } else if (IsDragging()) {
        // The z of a difference serves as its length, and scales the direction in x and y.
        m_DraggingMove = touch.m_DiffFromPrev.XY() * touch.m_DiffFromPrev.z;
    } else if (touch.m_DiffFromStart.z >= m_ThresholdMovePixel) {
        // Movement is reported from the next frame on. On a screen 1080 pixels across its shorter
        // side, the threshold is 5.4.
        m_DragState = eDragState::Dragging;
    }
}
