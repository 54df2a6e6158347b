#pragma once

#include "platform/core/Vector.h"

/// This frame's pinch event.
struct RoomPinchState {
    /// A pinch event happened this frame.
    bool m_Event = false;
    bool IsPinching = false;
    float PinchRatio = 0;
};

/// Turns two fingers into pinch events: one when a pinch begins, one for every change of distance, one when it ends.
class RoomPinchEvent {
public:
    /// 0 unless exactly two touches are down.
    static float CalcPinchDist();
    /// Between the two touches, or else where the first touch is.
    static Vector2 CalcFocusPos();

    void UpdatePinch(RoomPinchState& state);

    float InitialPinchDist = 0;
    bool IsPinching = false;
    Vector2 FocusedPos;
    /// 1 when a pinch begins and -1 once it ended; infinite or not a number when it began with the fingers together.
    float PinchRatio = 0;

private:
    void Raise(RoomPinchState& state) const;

    /// Pixels.
    float m_CurrentPinchDist = 0;
    float m_OldPinchRatio = 0;
};
