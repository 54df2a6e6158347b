/*
 * Finds the graphics under a screen point across the root canvases and lists them front to back.
 * For each root, a HitFinder walks the node tree depth first, passing down by value what the
 * canvases and masks above have decided, and appends to one shared list. RaycastAll then sorts
 * that list across the roots and reverses it.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/core/InsertionSort.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasParts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectUtility.h"

FIELDS(GraphicRaycaster);

namespace {

/// Adds the hits of one root canvas in drawing order.
class HitFinder {
public:
    HitFinder(const Canvas& root, Vector2 point, std::vector<GraphicHit>& hits)
        : m_Root(root), m_Camera(root.EventCamera()), m_Point(point), m_Hits(hits) {}

    void Run() {
        if (m_Camera) {
            // A camera that draws into a texture has no place on the screen to touch, and one that
            // covers part of it takes points inside that part only.
            if (m_Camera->TargetTexture() || !m_Camera->PixelRect().Contains(m_Point)) {
                return;
            }
            // Measured once, to the root's own node, so all hits of one root share the distance
            // and are ordered among themselves by sorting order and visit.
            m_Distance = m_Camera->WorldToScreenPoint(m_Root.GetNode()->Position()).z;
        } else if (m_Root.Mode() == CanvasMode::World) {
            return;
        }
        Visit(*m_Root.GetNode(), {});
    }

private:
    struct Above {
        int order = 0;
        bool takesTouches = false;
        bool maskedOut = false;
    };

    void Visit(Node& node, Above above) {
        const CanvasParts parts(node);
        // Returning here drops the whole subtree, nested canvases included.
        if (parts.hidden || (parts.group && !parts.group->BlocksRaycasts())) {
            return;
        }
        if (parts.canvas) {
            const auto raycaster = node.GetComponent<GraphicRaycaster>();
            // A nested canvas starts afresh: without an enabled raycaster of its own it takes no
            // touches, whatever the canvas above does. It stays masked out unless it overrides
            // sorting.
            above = {.order = parts.canvas->SortingOrder(),
                     .takesTouches = raycaster && raycaster->IsEnabled(),
                     .maskedOut = above.maskedOut && !parts.canvas->OverrideSorting()};
        }
        if (above.takesTouches && !above.maskedOut && parts.graphic && parts.graphic->RaycastTarget() &&
            IsUnderPoint(node)) {
            m_Hits.push_back({parts.graphic, &node, m_Camera, above.order, m_Distance,
                              *RectUtility::ScreenToWorld(&node, m_Point, m_Camera)});
        }
        // The walk goes on below a missed mask, because a nested canvas that overrides sorting can
        // still be hit there. The flag is set on this call's copy, so siblings do not see it.
        if ((parts.mask || parts.rectMask) && !IsUnderPoint(node)) {
            above.maskedOut = true;
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (node.Child(i)->IsActiveSelf()) {
                Visit(*node.Child(i), above);
            }
        }
    }

    bool IsUnderPoint(Node& node) const { return RectUtility::Contains(&node, m_Point, m_Camera); }

    const Canvas& m_Root;
    Handle<Camera> m_Camera;
    Vector2 m_Point;
    float m_Distance = 0;
    std::vector<GraphicHit>& m_Hits;
};

} // namespace

std::vector<GraphicHit> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<GraphicHit> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<GraphicHit>& hits) {
    // Kept from call to call: a finger asks every frame.
    static std::vector<Handle<Canvas>> s_Roots;
    hits.clear();
    Canvas::Roots(s_Roots);
    for (const auto& root : s_Roots) {
        HitFinder(*root, screenPoint, hits).Run();
    }
    s_Roots.clear();
    // Sorted back to front: camera canvases before overlays, then rising depth and order, then far
    // before near. Reversed, an overlay leads and, at equal keys, the graphic visited last comes
    // first, which needs the sort to keep ties in order.
    InsertionSort(hits, {}, [](const GraphicHit& hit) {
        return std::tuple(!hit.camera, hit.camera ? hit.camera->Depth() : 0, hit.sortingOrder, -hit.distance);
    });
    std::ranges::reverse(hits);
}
