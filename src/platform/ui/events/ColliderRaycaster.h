#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/ui/events/PointerEventData.h"

/// Beside a camera, lets pointer events reach the colliders that the camera sees. They lie behind its canvases.
class ColliderRaycaster : public Component {
    COMPONENT(ColliderRaycaster, Component);

public:
    void SetLayers(LayerMask layers) { m_Layers = layers; }
    /// Nearest first.
    std::vector<PointerHit> RaycastAll(Vector2 screenPoint) const;
    /// Adds them to `hits`, nearest first.
    void RaycastAll(Vector2 screenPoint, std::vector<PointerHit>& hits) const;

private:
    LayerMask m_Layers = LayerMask::Everything();
};
