#pragma once

#include "platform/ui/events/PointerEventData.h"

/// Turns each frame's touches into calls of the handlers in PointerHandlers.h. It is always there: no scene needs a
/// component for it.
namespace EventSystem {

/// How many pixels a finger goes before it drags.
inline constexpr float DRAG_THRESHOLD = 10;

/// All that takes a touch at the point, topmost first: graphics, and colliders seen by a ColliderRaycaster.
std::vector<PointerHit> RaycastAll(Vector2 screenPoint);
/// The same into `hits`, reusing its room, as a finger does every frame.
void RaycastAll(Vector2 screenPoint, std::vector<PointerHit>& hits);
/// How many casts the run has made, by fingers and by callers: what a test counts of a frame's work.
int64_t RaycastCount();

/// The node on which a press of `hit` would be handled, or none.
Handle<Node> PressTargetOf(const Handle<Node>& hit);
/// Raised for every new finger, before its handlers hear of it.
Event<const PointerEventData&>& OnAnyPress();
/// False once the finger has been lifted or dropped.
bool IsPointerDown(int pointerId);

bool IsEnabled();
/// Switching it off drops the pointers.
void SetEnabled(bool enabled);
/// Forgets the fingers that are down: they send exit, and then nothing until they come down again.
void DropPointers();

} // namespace EventSystem
