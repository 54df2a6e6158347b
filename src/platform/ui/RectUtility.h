#pragma once

#include "platform/scene/Node.h"

class Camera;

/// Between the screen and rectangles. The camera is that of the rectangle's canvas: none for an overlay.
namespace RectUtility {

/// Where the line of sight through a screen point meets the node's plane; none when it does not.
std::optional<Vector3> ScreenToWorld(const Handle<Node>& node, Vector2 screenPoint, const Handle<Camera>& camera);
/// The same place in the node's own space.
std::optional<Vector2> ScreenToLocal(const Handle<Node>& node, Vector2 screenPoint, const Handle<Camera>& camera);
Vector2 WorldToScreen(Vector3 worldPoint, const Handle<Camera>& camera);
bool Contains(const Handle<Node>& node, Vector2 screenPoint, const Handle<Camera>& camera);
/// The middle of the node's rectangle in the world, wherever its pivot lies.
Vector3 WorldCentre(const Handle<Node>& node);

/// The box on the screen around the node's rectangle, seen through the camera of its canvas.
Rect ScreenRect(const Handle<Node>& node);
/// The box, in x and y, around a transformed rectangle.
Rect BoxAround(const Rect& rect, const Matrix4& transform);

} // namespace RectUtility
