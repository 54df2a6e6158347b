#include "system/Utility.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/events/EventSystem.h"

bool Utility::CheckTapUI(const Handle<Node>& obj) {
    const Handle<Canvas> canvas = obj->GetComponentInParent<Canvas>(Inactive::Include);
    if (!canvas) {
        return true;
    }
    // The middle, not the pivot: a button held at a corner has its pivot on the very edge of its picture.
    const Vector3 middle = obj->TransformPoint(Vector3(obj->LocalRect().Center()));
    const std::vector<PointerHit> hits =
        EventSystem::RaycastAll(RectUtility::WorldToScreen(middle, canvas->EventCamera()));
    return hits.empty() || hits.front().node->IsUnder(obj);
}

std::vector<Handle<Node>> Utility::GetAllSceneObject(const Handle<Node>& obj) {
    std::vector<Handle<Node>> list;
    GetChildrenSceneObjects(obj, list);
    return list;
}

void Utility::GetChildrenSceneObjects(const Handle<Node>& obj, std::vector<Handle<Node>>& list) {
    for (const Handle<Node>& child : obj->Children()) {
        list.push_back(child);
        GetChildrenSceneObjects(child, list);
    }
}
