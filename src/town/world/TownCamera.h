#pragma once

// The TownCamera family: TownCamera, the town's orthographic camera, its animation keys (ITownCameraKey,
// TownCameraMove, TownCameraSize, TownCameraKeyPakage), its pinch tracker (TownPinchEvent, TownPinchState) and
// TownCameraBackUpKey, the camera's place kept on the game's root object between two visits of the town.

#include <array>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

class Camera;
class TownCamera;

/// The pinch tracker's output of one frame.
struct TownPinchState {
    /// The tracker reports this frame.
    bool m_Event = false;
    bool IsPinching = false;
    float PinchRatio = 0;
};

/// Turns two fingers into pinch events: one when a pinch begins, one a frame while it runs, one when it ends.
class TownPinchEvent {
public:
    void UpdatePinch(TownPinchState& state);

    float m_CurrentPinchDist = 0;
    float m_OldPinchRatio = 0;
    float InitialPinchDist = 0;
    bool IsPinching = false;
    /// Between the two fingers when the pinch began.
    Vector2 FocusedPos;
    /// 1 when a pinch begins, -1 once it ended.
    float PinchRatio = 0;
};

enum class eTownCameraAction { Pos, Size };
enum class ePathType { Linear, Bez };

/// A short animation of the camera.
class ITownCameraKey {
public:
    virtual ~ITownCameraKey() = default;
    /// False once the key has ended.
    virtual bool PartsUpdate() { return false; }

    eTownCameraAction m_Type = eTownCameraAction::Pos;
    int m_UID = 0;
    bool m_Active = false;
    TownCamera* m_Camera = nullptr;
};

/// Moves the camera's local position.
class TownCameraMove : public ITownCameraKey {
public:
    TownCameraMove(TownCamera* camera, Vector3 base, Vector3 target, float time);
    TownCameraMove(TownCamera* camera, Vector3 base, Vector3 point1, Vector3 point2, Vector3 target, float time);
    bool PartsUpdate() override;

    Vector3 m_BasePos;
    Vector3 m_TargetPos;
    Vector3 m_Point1;
    Vector3 m_Point2;
    float m_Time = 0;
    float m_MaxTime = 0;
    ePathType m_LineType = ePathType::Linear;
};

/// Changes the camera's orthographic size; it always zooms forced.
class TownCameraSize : public ITownCameraKey {
public:
    TownCameraSize(TownCamera* camera, float base, float target, float time);
    TownCameraSize(TownCamera* camera, float base, float point1, float point2, float target, float time);
    bool PartsUpdate() override;

    float m_BaseSize = 0;
    float m_TargetSize = 0;
    float m_Point1 = 0;
    float m_Point2 = 0;
    float m_Time = 0;
    float m_MaxTime = 0;
    ePathType m_LineType = ePathType::Linear;
};

/// The running keys, at most eight, updated in the order they came.
class TownCameraKeyPakage {
public:
    static constexpr int TABLE_SIZE = 8;

    /// A key that finds the table full is dropped.
    void EntryAction(Ref<ITownCameraKey> key, int uid);
    void PakageUpdate();
    /// The first running key with this uid.
    ITownCameraKey* GetAction(int uid) const;
    void Relase();

    int m_Num = 0;
    std::array<Ref<ITownCameraKey>, TABLE_SIZE> m_Table;
};

/// The camera's world position and size, kept on the game's root object while no town scene runs.
class TownCameraBackUpKey : public Component {
    COMPONENT(TownCameraBackUpKey, Component);

public:
    float m_OrthoSize = 0;
    Vector3 m_BackPos;
};

/// The town's orthographic camera: one finger drags it, with a drift after release, two fingers zoom it, and the view
/// stays inside the town's rectangle. The scene plays short position and size keys on it for its mode changes.
class TownCamera : public Component {
    COMPONENT(TownCamera, Component);

public:
    enum class eDragState { None = -1, Ready, Dragging };

    const Handle<Camera>& GetCamera() const { return m_Camera; }
    bool IsDragging() const { return m_DragState == eDragState::Dragging; }
    void SetIsDragging(bool dragging) { m_DragState = dragging ? eDragState::Dragging : eDragState::None; }
    eDragState DragState() const { return m_DragState; }
    bool IsControllable() const { return m_IsControllable; }
    void SetIsControllable(bool flg);
    /// At once for a time of 0, else a linear key over `time` seconds; z is kept.
    void SetPositionKey(Vector2 position, float time);
    /// Back inside the move range of the present size, as each frame without a key puts it.
    void ClampIntoRange();
    /// A position or size key is under way.
    bool IsKeyRunning() const { return m_Anime.m_Num > 0; }
    void SetSizeKey(float size, float time, bool force);
    /// Sizes that are not numbers are ignored; unless forced the size is kept in its limits.
    void SetZoom(float size, bool force);
    float GetSizeMax() const { return m_SizeMax; }
    /// 0 at the closest zoom, 1 at the widest.
    float GetSizePer() const;
    void SetCameraMoveVec(Vector2 move) { m_vMove = move; }
    Vector2 CameraMoveVec() const { return m_vMove; }
    void BuildMoveRange() { UpdateMoveRange(); }
    void UpdateMoveRange();
    Rect CalcMoveRange(float orthographicSize) const;
    const Rect& MoveRange() const { return m_MoveRange; }
    float ThresholdMovePixel() const { return m_ThresholdMovePixel; }
    bool IsPinching() const { return m_IsPinching; }
    TownCameraKeyPakage& Anime() { return m_Anime; }
    /// Keeps the camera's place on the game's root object.
    void PushPopBackUpData();
    /// Takes the kept place back, unless `fnooverwrite`, and drops it.
    void PopBackUpData(bool fnooverwrite);

    Handle<Camera> m_Camera;
    Handle<Node> m_Transform;
    /// Of the screen's shorter side.
    float m_ThresholdMoveRatio = 0.005f;
    float m_SizeMin = 3;
    float m_SizeMax = 5.5f;
    /// Of the drift, lost each frame.
    float m_Inertia = 0.04f;
    /// The town area that the view stays in, in world units.
    float m_RangeW = 19.2f;
    float m_RangeH = 14.4f;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnPinch(const TownPinchState& state);
    void UpdateMove();
    float OrthoSize() const;
    float AspectOf() const;
    void Move(Vector2 step);

    TownPinchEvent m_PinchEventListener;
    TownPinchState m_PinchState;
    float m_ThresholdMovePixel = 0;
    bool m_IsControllable = true;
    TownCameraKeyPakage m_Anime;
    float m_SizeOnStartPinch = 1;
    bool m_IsPinching = false;
    Rect m_MoveRange;
    /// World units, the last frame's.
    Vector2 m_vMove;
    eDragState m_DragState = eDragState::None;
};
