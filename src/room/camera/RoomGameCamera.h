#pragma once

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "room/camera/RoomPinchEvent.h"

class Camera;

/// The room's orthographic camera: one finger scrolls it with inertia after release, two fingers zoom it, and while
/// a character is carried a finger held near an edge scrolls toward that edge. It stays inside a movable rectangle
/// that shrinks as the view widens.
class RoomGameCamera : public Component {
    COMPONENT(RoomGameCamera, Component);

public:
    enum class eDragState { None = -1, Ready, Dragging };
    enum class eCamMoveDecisionType { type_Normal, type_Edge };

    float GetZoom() const;
    void SetZoom(float size);
    /// Writes back what the camera would do with them, leaving the camera as it is.
    void SimulatePosition(Vector3& pos, float& size) const;
    void SetMoveRange(const Rect& frect);
    void UpdateMoveRange();
    Rect CalcMoveRange(float orthographicSize) const;
    Vector3 ClampPosition(Vector3 pos) const;
    void SetIsControllable(bool flg);
    bool IsDragging() const { return m_DragState == eDragState::Dragging; }
    void SetIsDragging(bool dragging) { m_DragState = dragging ? eDragState::Dragging : eDragState::None; }
    eCamMoveDecisionType decisionType() const { return m_DecisionType; }
    void SetDecisionType(eCamMoveDecisionType type) { m_DecisionType = type; }
    bool PinchControllable() const { return m_flgPinchCtrl; }
    void SetPinchControllable(bool flg) { m_flgPinchCtrl = flg; }
    /// The points are further apart than a drag needs.
    bool IsCheckTouchSlide(Vector2 fpos1, Vector2 fpos2) const;
    float sizeMin() const { return m_SizeMin; }
    float sizeMax() const { return m_SizeMax; }
    const Rect& moveRange() const { return m_MoveRange; }
    const Rect& moveRect() const { return m_MoveRect; }
    Vector2 moveCenter() const { return m_MoveCenter; }
    const Handle<Node>& cachedTransform() const { return m_Transform; }
    float ThresholdMovePixel() const { return m_ThresholdMovePixel; }
    float EdgeWidth() const { return m_edgeWidth; }
    float EdgeHeight() const { return m_edgeHeight; }
    Vector2 LastMove() const { return m_vMove; }
    bool IsPinching() const { return m_IsPinching; }

    Handle<Camera> m_Camera;
    Handle<Node> m_Transform;
    /// Of the screen's shorter side.
    float m_ThresholdMoveRatio = 0.005f;
    float m_SizeMin = 1.5f;
    float m_SizeMax = 4;
    /// Of the scroll speed, lost each frame after release.
    float m_Inertia = 0.2f;
    /// How far the view may pass the movable rectangle, in world units.
    float m_SpaceLimitX = 1;
    float m_SpaceLimitY = 1;

protected:
    void OnCreate() override;
    void Update() override;

private:
    static constexpr float edgeRangeRate = 0.25f;
    /// Of the screen's size, a frame, while edge scrolling.
    static constexpr float EDGE_STEP_RATE = 0.01f;

    void OnPinchEvent(const RoomPinchState& state);
    /// True in a frame in which the finger moves the camera.
    bool UpdateDrag();
    bool IsDragEnd() const;
    bool InEdgeBand(Vector2 raw) const;
    Vector2 PixelsToWorld(Vector2 pixels) const;
    void Move(Vector2 step);

    RoomPinchEvent m_PinchEventListener;
    RoomPinchState m_PinchState;
    float m_ThresholdMovePixel = 0;
    bool m_IsControllable = true;
    bool m_IsPinching = false;
    float m_SizeOnStartPinch = 1;
    bool m_flgPinchCtrl = true;
    Rect m_MoveRange;
    Rect m_MoveRect;
    Vector2 m_MoveCenter;
    /// World units, last frame.
    Vector2 m_vMove;
    eDragState m_DragState = eDragState::None;
    eCamMoveDecisionType m_DecisionType = eCamMoveDecisionType::type_Normal;
    /// Pixels.
    float m_edgeWidth = 0;
    float m_edgeHeight = 0;
};
