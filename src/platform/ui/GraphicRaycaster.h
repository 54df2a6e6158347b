#pragma once

#include "platform/scene/Component.h"

class Camera;
class Graphic;

struct GraphicHit {
    Handle<Graphic> graphic;
    Handle<Node> node;
    /// None on an overlay.
    Handle<Camera> camera;
    int sortingOrder = 0;
    /// From the camera to the root canvas, along the view.
    float distance = 0;
    Vector3 worldPosition;
};

/// Lets touches land on the graphics of the canvas on its node while it is enabled. A nested canvas needs its own.
class GraphicRaycaster : public Component {
    COMPONENT(GraphicRaycaster, Component);

public:
    /// Every graphic of every canvas that takes a touch at the point, the one drawn last first.
    static std::vector<GraphicHit> RaycastAll(Vector2 screenPoint);
    /// The same into `hits`, reusing its room: for what asks every frame.
    static void RaycastAll(Vector2 screenPoint, std::vector<GraphicHit>& hits);
};
