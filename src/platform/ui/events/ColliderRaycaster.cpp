/*
 * Casts a ray from the camera on its own node through a screen point and adds the colliders it
 * meets to a list of pointer hits.
 */
#include "platform/ui/events/ColliderRaycaster.h"

#include "platform/collision/Collision.h"
#include "platform/render/Camera.h"
#include "platform/ui/ShortFields.h"

SHORT_FIELDS(ColliderRaycaster, m_Layers);

std::vector<PointerHit> ColliderRaycaster::RaycastAll(Vector2 screenPoint) const {
    std::vector<PointerHit> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void ColliderRaycaster::RaycastAll(Vector2 screenPoint, std::vector<PointerHit>& hits) const {
    const Handle<Camera> camera = GetComponent<Camera>();
    // A camera that draws into a texture does not cover the screen, so screen points mean nothing
    // to it.
    if (!camera || camera->TargetTexture() || !camera->PixelRect().Contains(screenPoint)) {
        return;
    }
    // Kept from call to call: a finger asks every frame.
    static std::vector<RayHit> s_RayHits;
    Collision::RaycastAll(camera->ScreenPointToRay(screenPoint), m_Layers & camera->CullingMask(), s_RayHits);
    for (const RayHit& hit : s_RayHits) {
        // Leaves out colliders beyond the far plane, which the camera does not draw.
        if (camera->WorldToScreenPoint(hit.point).z <= camera->FarClip()) {
            hits.push_back({hit.node, camera, hit.point});
        }
    }
    s_RayHits.clear();
}
