/*
 * Converts between screen points and node rectangles. Inwards, a screen point becomes a ray, the
 * ray is cut with the node's plane, and the hit is taken into local space, where Contains tests
 * it. Outwards, corners are transformed, projected and boxed. Without a camera, screen and world
 * share x and y.
 */
#include "platform/ui/RectUtility.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace RectUtility {
namespace {

// Below this the ray runs almost along the plane, and dividing by the dot product would throw the
// hit far off.
constexpr float EDGE_ON = 1e-5f;

template <class Map>
Rect BoxAroundCorners(const Rect& rect, Map map) {
    // Starts from a real corner, not from zero, which would stretch the box to the origin. All
    // four are mapped because a rotation can make any of them the extreme.
    Vector2 low = map(rect.Min());
    Vector2 high = low;
    for (const Vector2 corner : {Vector2(rect.x, rect.Max().y), rect.Max(), Vector2(rect.Max().x, rect.y)}) {
        const Vector2 point = map(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low, high);
}

} // namespace

std::optional<Vector3> ScreenToWorld(const Handle<Node>& node, Vector2 screenPoint, const Handle<Camera>& camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint), Vector3::Forward()};
    const Vector3 normal = node->Forward();
    const float approach = Dot(normal, ray.direction);
    if (std::abs(approach) < EDGE_ON) {
        return {};
    }
    // With the plane 10 away along the normal and an approach of 0.5, the ray travels 20.
    const float distance = Dot(normal, node->Position() - ray.origin) / approach;
    // A perspective camera sees nothing behind it. With parallel rays the plane may lie on either
    // side of the ray's start, so a negative distance still counts.
    if (distance < 0 && camera && !camera->IsOrthographic()) {
        return {};
    }
    return ray.At(distance);
}

std::optional<Vector2> ScreenToLocal(const Handle<Node>& node, Vector2 screenPoint, const Handle<Camera>& camera) {
    const auto world = ScreenToWorld(node, screenPoint, camera);
    return world ? std::optional(node->InverseTransformPoint(*world).XY()) : std::nullopt;
}

Vector2 WorldToScreen(Vector3 worldPoint, const Handle<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(worldPoint).XY() : worldPoint.XY();
}

Vector3 WorldCentre(const Handle<Node>& node) {
    const auto corners = node->WorldCorners();
    // Relies on corners 0 and 2 being diagonal; neighbours would give the middle of an edge.
    return (corners[0] + corners[2]) * 0.5f;
}

bool Contains(const Handle<Node>& node, Vector2 screenPoint, const Handle<Camera>& camera) {
    // On a node that is scaled to nothing, every point would land on the pivot.
    const Vector3 scale = node->WorldScale();
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    const auto local = ScreenToLocal(node, screenPoint, camera);
    return local && node->LocalRect().Contains(*local);
}

Rect ScreenRect(const Handle<Node>& node) {
    // The canvas is found even while inactive; with none, the node is measured as on an overlay.
    const auto canvas = node->GetComponentInParent<Canvas>(Inactive::Include);
    const Handle<Camera> camera = canvas ? canvas->EventCamera() : nullptr;
    return BoxAroundCorners(node->LocalRect(), [&](Vector2 corner) {
        return WorldToScreen(node->TransformPoint(Vector3(corner)), camera);
    });
}

Rect BoxAround(const Rect& rect, const Matrix4& transform) {
    return BoxAroundCorners(rect, [&](Vector2 corner) { return transform.TransformPoint(Vector3(corner)).XY(); });
}

} // namespace RectUtility
