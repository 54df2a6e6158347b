#pragma once

#include "engine/core/PinchEvent.h"

class Camera;
class QuestMapHandler;

/// Moves the orthographic camera over a quest map: one finger drags with a short glide, two fingers (or the wheel)
/// zoom between a close-up and the size at which the whole map fits. The view never leaves the map's area.
class QuestMapController {
public:
    static constexpr float BASE_W = 1920;
    static constexpr float BASE_H = 1080;
    static constexpr float BASE_PIXEL_PER_UNIT = 100;
    /// The closest zoom.
    static constexpr float ORTHOGRAPHICSIZE_MIN = 3.2f;
    /// The share of the glide lost in each frame.
    static constexpr float INERTIA = 0.2f;

    QuestMapController();

    void AttachCamera(const Handle<Camera>& camera);
    void DetachCamera();
    void SetOwner(QuestMapHandler* owner) { m_Owner = owner; }
    void Destroy();

    /// Off also ends a pinch and drops the glide.
    void SetIsControllable(bool flag);
    bool IsControllable() const { return m_IsControllable; }
    /// Unless forced, the size stays between the close-up and the fitted size.
    void SetZoom(float size, bool isForce);
    /// The camera positions at which a view of that size stays inside the map.
    Rect CalcMoveRange(float orthographicSize) const;
    void CorrectCameraTransform();
    /// One frame of input.
    void Update();

    float OrthographicSizeMin() const { return ORTHOGRAPHICSIZE_MIN; }
    float OrthographicSizeMax() const { return m_OrthographicSizeDefault; }
    bool EnableCamera() const { return m_Camera && m_CameraTransform; }
    const Handle<::Camera>& Camera() const { return m_Camera; }
    const Rect& MoveRange() const { return m_MoveRange; }
    Vector2 CameraMove() const { return m_vCameraMove; }

private:
    void ResetOnControllableDisable();
    void UpdatePinch();
    void UpdateDrag();

    /// Not owned: the handler owns this controller.
    QuestMapHandler* m_Owner = nullptr;
    Handle<::Camera> m_Camera;
    Handle<Node> m_CameraTransform;
    bool m_IsControllable = false;
    bool m_WasPincheStarted = false;
    float m_OrthographicSizeDefault = 0;
    float m_SizeOnStartPinch = 1;
    /// This frame's movement in map units: the glide after a drag.
    Vector2 m_vCameraMove;
    Rect m_MoveRange;
    PinchEvent m_PinchEvent;
    LayerMask m_SavedCameraCullingMask;
    /// The map's area in units.
    float m_RangeW;
    float m_RangeH;
    /// Visible width over height.
    float m_Aspect = 1;
};
