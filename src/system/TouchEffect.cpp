/*
 * Places a touch mark on a canvas and replays its child actions, which Update advances until they
 * finish and the node is hidden.
 */
#include "system/TouchEffect.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtility.h"

FIELDS(TouchEffect);

void TouchEffect::Play(Vector2 pos, const Handle<Canvas>& canvas, const Handle<Camera>& uicamera,
                       const Handle<Camera>&) {
    if (!canvas) {
        return;
    }
    // In Camera mode a point that cannot be converted falls back to the local origin.
    const Vector2 local = canvas->Mode() == CanvasMode::Camera
                              ? RectUtility::ScreenToLocal(canvas->GetNode(), pos, uicamera).value_or(Vector2())
                              : canvas->GetNode()->InverseTransformPoint(Vector3(pos)).XY();
    GetNode()->SetLocalPosition(Vector3(local));
    // Update deactivated the node when the last run finished, so a reused effect has to be woken
    // here.
    GetNode()->SetActive(true);
    GetNode()->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    ForceRecoveryChildFinishToWait();
    PlayStart();
}

void TouchEffect::Update() {
    UpdateChildren();
    if (IsFinished()) {
        GetNode()->SetActive(false);
    }
}
