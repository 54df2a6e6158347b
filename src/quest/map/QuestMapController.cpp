/*
 * Keeps an orthographic camera over a map of 19.2 x 10.8 units around the origin and turns drags
 * and pinches into movement and zoom. Update reads the gesture, which sets m_vCameraMove or the
 * size, then moves the camera, lets the glide fade and clamps the position to m_MoveRange. That
 * range depends on size and aspect, so SetZoom renews it before clamping. Without AttachCamera,
 * zoom and input have no effect.
 */
#include "quest/map/QuestMapController.h"

#include "engine/core/CameraUtility.h"
#include "platform/render/Camera.h"
#include "quest/map/QuestMapHandler.h"
#include "system/AspectScopeFilter.h"
#include "system/InputTouch.h"
#include "ui/framework/UIUtility.h"

namespace {

constexpr const char* MAP_LAYER = "QuestMap";

} // namespace

QuestMapController::QuestMapController()
    : m_RangeW(BASE_W / BASE_PIXEL_PER_UNIT), m_RangeH(BASE_H / BASE_PIXEL_PER_UNIT) {}

void QuestMapController::AttachCamera(const Handle<::Camera>& camera) {
    m_Camera = camera;
    m_CameraTransform = camera ? camera->GetNode() : Handle<Node>();
    if (!m_Camera) {
        return;
    }
    m_CameraTransform->SetPosition({0, 0, m_CameraTransform->Position().z});
    m_OrthographicSizeDefault = CameraUtility::CalcFitOrthographic(BASE_W, BASE_H, BASE_PIXEL_PER_UNIT);
    m_Camera->SetOrthographicSize(m_OrthographicSizeDefault);
    // Read before it is replaced, because DetachCamera puts this mask back.
    m_SavedCameraCullingMask = m_Camera->CullingMask();
    m_Camera->SetCullingMask(LayerMask::Of(MAP_LAYER));
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float visibleWidth = width - 2 * AspectScopeFilter::SideBarWidth();
    m_Aspect = height <= width ? visibleWidth / height : height / visibleWidth;
    // CalcMoveRange reads m_Aspect, so the aspect has to be set first.
    m_MoveRange = CalcMoveRange(m_Camera->OrthographicSize());
    m_SizeOnStartPinch = m_Camera->OrthographicSize();
}

void QuestMapController::DetachCamera() {
    if (!m_Camera) {
        return;
    }
    m_Camera->SetCullingMask(m_SavedCameraCullingMask);
    m_Camera = {};
    m_CameraTransform = {};
}

void QuestMapController::Destroy() {
    m_Owner = nullptr;
    DetachCamera();
}

void QuestMapController::SetIsControllable(bool flag) {
    m_IsControllable = flag;
    if (!flag) {
        ResetOnControllableDisable();
    }
}

void QuestMapController::ResetOnControllableDisable() {
    m_WasPincheStarted = false;
    m_vCameraMove = {};
}

void QuestMapController::SetZoom(float size, bool isForce) {
    // std::clamp would let a NaN through to the camera, so it is turned away here.
    if (!std::isfinite(size) || !m_Camera) {
        return;
    }
    if (!isForce) {
        size = std::clamp(size, ORTHOGRAPHICSIZE_MIN, m_OrthographicSizeDefault);
    }
    m_MoveRange = CalcMoveRange(size);
    m_Camera->SetOrthographicSize(size);
    CorrectCameraTransform();
}

// The view is 2 * size high and 2 * aspect * size wide; the rest of the map is free for the
// camera, split evenly about the origin. At size 3.2 and aspect 1.5, w = 19.2 - 9.6 = 9.6 and h =
// 10.8 - 6.4 = 4.4, so x runs from -4.8 to 4.8 and y from -2.2 to 2.2. A view larger than the map
// gives 0 and pins the camera to the centre.
Rect QuestMapController::CalcMoveRange(float orthographicSize) const {
    const float w = std::max(0.0f, m_RangeW - 2 * m_Aspect * orthographicSize);
    const float h = std::max(0.0f, m_RangeH - 2 * orthographicSize);
    return {-w / 2, -h / 2, w, h};
}

void QuestMapController::CorrectCameraTransform() {
    if (!m_CameraTransform) {
        return;
    }
    Vector3 position = m_CameraTransform->LocalPosition();
    const Vector2 min = m_MoveRange.Min();
    const Vector2 max = m_MoveRange.Max();
    if (position.x > max.x) {
        position.x = max.x;
    } else if (position.x < min.x) {
        position.x = min.x;
    }
    if (position.y > max.y) {
        position.y = max.y;
    } else if (position.y < min.y) {
        position.y = min.y;
    }
    m_CameraTransform->SetLocalPosition(position);
}

void QuestMapController::Update() {
    m_PinchEvent.Update();
    if (!m_IsControllable || !EnableCamera()) {
        ResetOnControllableDisable();
    } else if (m_PinchEvent.IsPinching()) {
        UpdatePinch();
    } else {
        UpdateDrag();
    }
    if (m_CameraTransform && m_vCameraMove != Vector2()) {
        m_CameraTransform->SetLocalPosition(m_CameraTransform->LocalPosition() -
                                            Vector3(m_vCameraMove.x, m_vCameraMove.y, 0));
    }
    const bool isTouching = m_PinchEvent.IsDragging() || m_PinchEvent.IsPinching();
    if (!isTouching) {
        // After a drag the last movement stays in place and loses a fifth per frame: 1, 0.8, 0.64.
        // It counts frames, not seconds.
        m_vCameraMove *= 1 - INERTIA;
    }
    CorrectCameraTransform();
    // Dropping the holds keeps the end of a drag or pinch from counting as a tap.
    if (isTouching && m_Owner) {
        m_Owner->ResetHoldQuestMapObjs();
    }
}

void QuestMapController::UpdatePinch() {
    m_vCameraMove = {};
    const auto& touch = InputTouch::Inst();
    const bool isOverUI =
        touch && ((touch->IsAvailable(0) && UIUtility::CheckPointOverUI(touch->GetInfo(0).m_CurrentPos)) ||
                  (touch->IsAvailable(1) && UIUtility::CheckPointOverUI(touch->GetInfo(1).m_CurrentPos)));
    if (isOverUI) {
        // Once the fingers are off the UI, the start size is taken anew.
        m_WasPincheStarted = false;
        return;
    }
    if (!std::exchange(m_WasPincheStarted, true)) {
        m_SizeOnStartPinch = m_Camera->OrthographicSize();
    }
    // The zoom is relative to the size at the start: 5.4 at a ratio of 1.5 gives 3.6. A ratio of 0
    // can't be divided by.
    if (const float ratio = m_PinchEvent.PinchRatio(); ratio != 0) {
        SetZoom(m_SizeOnStartPinch / ratio, false);
    }
}

void QuestMapController::UpdateDrag() {
    m_WasPincheStarted = false;
    if (!m_PinchEvent.IsDragging()) {
        return;
    }
    const float size = m_Camera->OrthographicSize();
    const Vector2 pixels = m_PinchEvent.vDraggingMove();
    // Pixels become map units through the view's extent: at size 5.4 on a screen 1080 high, 10
    // pixels are 10 * 10.8 / 1080 = 0.1 units.
    m_vCameraMove = {pixels.x * 2 * size * m_Camera->Aspect() / static_cast<float>(Screen::Width()),
                     pixels.y * 2 * size / static_cast<float>(Screen::Height())};
}
