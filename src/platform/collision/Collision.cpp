/*
 * Collects the colliders that a ray hits, filtered by layer and distance and sorted nearest first.
 * The other two functions go through the one that fills `hits`, so all three agree on what counts.
 */
#include "platform/collision/Collision.h"

#include "platform/collision/Collider.h"
#include "platform/core/InsertionSort.h"

std::optional<RayHit> Collision::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    const std::vector<RayHit> hits = RaycastAll(ray, layers, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Collision::RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RayHit> hits;
    RaycastAll(ray, layers, hits, maxDistance);
    return hits;
}

void Collision::RaycastAll(const Ray& ray, LayerMask layers, std::vector<RayHit>& hits, float maxDistance) {
    // Comes before the early return, so that hits of an earlier call never remain.
    hits.clear();
    // Colliders expect a unit direction; it also makes `maxDistance` a world length, whatever the
    // length of the given direction.
    const Ray unit{ray.origin, ray.direction.Normalized()};
    if (unit.direction == Vector3()) {
        return;
    }
    for (const Handle<Collider>& collider : Collider::All()) {
        if (!layers.Has(collider->GetNode()->Layer())) {
            continue;
        }
        if (const std::optional<float> distance = collider->Intersect(unit); distance && *distance <= maxDistance) {
            hits.push_back({collider, collider->GetNode(), unit.At(*distance), *distance});
        }
    }
    // A ray crosses few colliders.
    InsertionSort(hits, {}, &RayHit::distance);
}
