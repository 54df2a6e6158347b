#include "platform/ui/events/ColliderRaycaster.h"

#include "platform/collision/Collision.h"
#include "platform/render/Camera.h"
#include "platform/ui/ShortFields.h"

SHORT_FIELDS(ColliderRaycaster, m_Layers);

std::vector<PointerHit> ColliderRaycaster::RaycastAll(Vector2 screenPoint) const {
    const Handle<Camera> camera = GetComponent<Camera>();
    if (!camera || camera->TargetTexture() || !camera->PixelRect().Contains(screenPoint)) {
        return {};
    }
    std::vector<PointerHit> hits;
    for (const RayHit& hit :
         Collision::RaycastAll(camera->ScreenPointToRay(screenPoint), m_Layers & camera->CullingMask())) {
        if (camera->WorldToScreenPoint(hit.point).z <= camera->FarClip()) {
            hits.push_back({hit.node, camera, hit.point});
        }
    }
    return hits;
}
