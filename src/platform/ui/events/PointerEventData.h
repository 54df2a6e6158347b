#pragma once

#include "platform/scene/Node.h"

class Camera;

/// Something under a point of the screen: a graphic or a collider.
struct PointerHit {
    Handle<Node> node;
    /// None on an overlay.
    Handle<Camera> camera;
    Vector3 worldPosition;
};

/// One finger, as the handlers see it. Positions are screen pixels, y up.
struct PointerEventData {
    /// 0 for the first finger and for the mouse.
    int pointerId = 0;
    Vector2 position;
    /// Since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// The topmost thing under it, now and when it came down.
    PointerHit hit;
    PointerHit pressHit;
    bool dragging = false;

    bool IsPointerMoving() const { return delta != Vector2(); }
};
