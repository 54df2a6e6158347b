/*
 * Compares the distance between two fingers with the distance at the pinch's start and copies the
 * result into the caller's state when something changed. UpdatePinch is meant to run once a frame,
 * since m_Event lasts until its next call.
 */
#include "room/camera/RoomPinchEvent.h"

#include "platform/input/Input.h"

float RoomPinchEvent::CalcPinchDist() {
    const auto touches = Input::Touches();
    return touches.size() == 2 ? Distance(touches[0].position, touches[1].position) : 0;
}

Vector2 RoomPinchEvent::CalcFocusPos() {
    const auto touches = Input::Touches();
    if (touches.size() == 2) {
        return (touches[0].position + touches[1].position) / 2;
    }
    return touches.empty() ? Vector2() : touches[0].position;
}

void RoomPinchEvent::Raise(RoomPinchState& state) const {
    state.IsPinching = IsPinching;
    state.PinchRatio = PinchRatio;
    state.m_Event = true;
}

void RoomPinchEvent::UpdatePinch(RoomPinchState& state) {
    state.m_Event = false;
    if (Input::TouchCount() != 2) {
        // IsPinching is cleared before Raise, so the end is reported once and with false.
        if (IsPinching) {
            IsPinching = false;
            m_CurrentPinchDist = InitialPinchDist = 1;
            PinchRatio = -1;
            Raise(state);
        }
        return;
    }
    if (IsPinching) {
        m_OldPinchRatio = PinchRatio;
        const float distance = CalcPinchDist();
        const bool changed = distance != m_CurrentPinchDist;
        m_CurrentPinchDist = distance;
        // Fingers 100 pixels apart at the start and 150 now give 1.5.
        PinchRatio = distance / InitialPinchDist;
        // Resting fingers raise nothing; the state then keeps its earlier ratio.
        if (changed) {
            Raise(state);
        }
        return;
    }
    InitialPinchDist = m_CurrentPinchDist = CalcPinchDist();
    PinchRatio = 1;
    FocusedPos = CalcFocusPos();
    IsPinching = true;
    Raise(state);
}
