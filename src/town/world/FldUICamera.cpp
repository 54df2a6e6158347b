/*
 * Maps world and screen points to a canvas with its origin in the middle, and builds the camera
 * that shows it. Both mappings and the camera take their height from CanvasHeight, so they agree
 * while the screen keeps its shape. A small helper fetches texts by key.
 */
#include "town/world/FldUICamera.h"

#include "data/master/DatabaseManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "system/GameSystem.h"

FIELDS(FldUICamera);

float FldUICamera::CanvasHeight() {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // The width is fixed and the height follows: a 2668 x 1200 screen gives 600.
    return WD_KEY / HI_KEY / (width / height) * HI_KEY;
}

Handle<Camera> FldUICamera::CreateUICamera() {
    const Handle<Camera> camera = Node::Create("UI_Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // An orthographic size is half the visible height.
    camera->SetOrthographicSize(CanvasHeight() * 0.5f);
    camera->SetCullingMask(LayerMask::Of("FldUI"));
    camera->SetDepth(100);
    camera->SetNearClip(0);
    camera->SetFarClip(100);
    // Nothing is cleared, so the picture drawn before stays visible behind the interface.
    camera->SetClearMode(ClearMode::Nothing);
    return camera;
}

Vector3 FldUICamera::CalcCanvasPos(const Camera& camera, Vector3 worldPosition) {
    const Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
    const float height = CanvasHeight();
    // Viewport 0 to 1 becomes -667 to 667 across.
    return {viewport.x * WD_KEY - WD_KEY / 2, height * viewport.y - height * 0.5f, 0};
}

Vector3 FldUICamera::CalcScreenCanvasPos(Vector2 screenPosition) {
    const float height = CanvasHeight();
    return {screenPosition.x / static_cast<float>(Screen::Width()) * WD_KEY - WD_KEY / 2,
            height * (screenPosition.y / static_cast<float>(Screen::Height())) - height * 0.5f, 0};
}

std::string FldMessageUtil::GetMessage(int key) {
    return GameSystem::Inst()->DbMng()->GetTextCommon(static_cast<eText_CommonDB>(39000 + key));
}
