#pragma once

#include "platform/scene/Layers.h"
#include "platform/scene/Node.h"

class Collider;

struct RayHit {
    Handle<Collider> collider;
    Handle<Node> node;
    Vector3 point;
    float distance = 0;
};

/// Rays against the colliders whose nodes are on the given layers. A ray's direction may have any length.
namespace Collision {

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::Everything(),
                              float maxDistance = UNLIMITED);
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = LayerMask::Everything(),
                               float maxDistance = UNLIMITED);
/// The same into `hits`, reusing its room: for what asks every frame.
void RaycastAll(const Ray& ray, LayerMask layers, std::vector<RayHit>& hits, float maxDistance = UNLIMITED);

} // namespace Collision
