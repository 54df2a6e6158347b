/*
 * Gathers stateless helpers for screens: hit tests against the UI, conversion of raw pixels to
 * canvas units, rect arithmetic, draw order, the Android back key and node lookup by path. The hit
 * tests rest on EventSystem raycasts, and the position conversion on GetScaledScreenSize.
 * Attaching and detaching a canvas form a pair. A back key press runs from UpdateAndroidBackKey
 * through GetInputAndroidBackKey to the button's click.
 */
#include "ui/framework/UIUtility.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/events/EventSystem.h"
#include "system/Utility.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"

namespace UIUtility {

// The bounds are exclusive: a point at x = 0 or at the full width is outside.
bool IsInsideScreen(Vector2 pos) {
    return pos.x > 0 && pos.y > 0 && pos.x < Screen::Size().x && pos.y < Screen::Size().y;
}

bool CheckPointOverUI(Vector2 pos, int ignoreLayer) {
    if (!EventSystem::IsEnabled()) {
        return false;
    }
    const auto counts = [&](const PointerHit& hit) { return hit.node->Layer() != ignoreLayer; };
    // A point off the screen counts as over the UI without a raycast. On the screen, at least one
    // hit must lie outside ignoreLayer.
    return !IsInsideScreen(pos) || std::ranges::any_of(EventSystem::RaycastAll(pos), counts);
}

bool CheckPointerOverTarget(Vector2 pos, const Handle<Node>& obj) {
    return std::ranges::any_of(EventSystem::RaycastAll(pos), [&](const PointerHit& hit) { return hit.node == obj; });
}

Vector2 GetScaledScreenSize(const Handle<CanvasScaler>& scaler) {
    const Vector2 screen = Screen::Size();
    const std::optional<float> match = scaler->Match();
    if (!match) {
        return screen / scaler->ScaleFor(screen);
    }
    const Vector2 reference = scaler->ReferenceResolution();
    // Each end fits one axis to the reference. For a 1000x2000 screen and a 500x800 reference the
    // ends are 500x1000 and 400x800, so a match of 0.5 gives 450x900.
    return Lerp(screen * (reference.x / screen.x), screen * (reference.y / screen.y), *match);
}

Vector2 RawScreenPositionToScaledScreenPosition(const Handle<CanvasScaler>& scaler, Vector2 rawPos) {
    const Vector2 scaled = GetScaledScreenSize(scaler);
    return {rawPos.x * scaled.x / Screen::Size().x, rawPos.y * scaled.y / Screen::Size().y};
}

Rect CalcurateScreenSpaceRect(const Handle<Node>& rectTrans, const Handle<Camera>& camera) {
    const auto corners = rectTrans->WorldCorners();
    const Vector2 topLeft = RectUtility::WorldToScreen(corners[1], camera);
    const Vector2 bottomRight = RectUtility::WorldToScreen(corners[3], camera);
    // Two opposite corners are regrouped into lower left and upper right, so two projections are
    // enough.
    return Rect::FromCorners({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
}

bool ContainRect(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x && outer.Max().y >= inner.Max().y;
}

// Reuses a canvas or raycaster that the node already has. Passing false adds no raycaster but
// leaves an existing one in place.
void AttachCanvasForChangeRenderOrder(const Handle<Node>& obj, int sortOrder, bool addGraphicsRaycaster) {
    const auto canvas = obj->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortOrder);
    if (addGraphicsRaycaster) {
        obj->GetOrAddComponent<GraphicRaycaster>();
    }
}

void DetachCanvasForChangeRenderOrder(const Handle<Node>& obj, bool removeGraphicsRaycaster) {
    // At once, so that attaching again in this frame does not pick up what is about to go.
    if (const auto raycaster = obj->GetComponent<GraphicRaycaster>(); raycaster && removeGraphicsRaycaster) {
        raycaster->DestroyComponentNow();
    }
    if (const auto canvas = obj->GetComponent<Canvas>()) {
        canvas->DestroyComponentNow();
    }
}

void UpdateAndroidBackKey(const Handle<CustomButton>& button, const std::function<bool()>& checkFunc) {
    // checkFunc runs last, only when the press would otherwise count, and an empty one agrees.
    if (button && GetInputAndroidBackKey(button) && button->GetNode()->IsActiveInHierarchy() &&
        !UIInputBlock::IsGloballyBlocked() && (!checkFunc || checkFunc())) {
        button->ExecuteClick();
    }
}

bool GetInputAndroidBackKey(const Handle<CustomButton>& button) {
    // A finger on the screen cancels the back key. Without a button, these two tests alone decide.
    if (!Input::IsBackPressed() || Input::TouchCount() > 0) {
        return false;
    }
    return !button || (button->GetNode()->IsActiveSelf() && button->IsEnableInput() && button->Interactable() &&
                       Utility::CheckTapUI(button->GetNode()));
}

Handle<Node> FindHrcTransform(const Handle<Node>& root, std::string_view path) {
    const std::vector<std::string> names = Strings::Split(path, '/');
    int index = 0;
    return FindKeyTransform(root, names, Count(names), index);
}

Handle<Node> FindKeyTransform(const Handle<Node>& node, const std::vector<std::string>& names, int count, int& index) {
    // index counts the names matched so far and is shared by the whole recursion. Nodes between
    // two names may be left out of the path: with A > B > C, the path A/C moves index to 1 at A,
    // passes B, and returns C when index reaches 2.
    if (node->Name() == names.at(index) && ++index == count) {
        return node;
    }
    for (const auto& child : node->Children()) {
        if (const auto found = FindKeyTransform(child, names, count, index)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace UIUtility
