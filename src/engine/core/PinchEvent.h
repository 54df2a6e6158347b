#pragma once

/// Turns the touches into a two-finger pinch or a one-finger drag. Its owner updates it in every frame.
class PinchEvent {
public:
    enum class eDragState { None = -1, Ready, Dragging };

    /// 0 unless exactly two touches are down.
    static float CalcPinchDist();
    /// Between the two touches, or else where the pointer is.
    static Vector2 CalcFocusPos();

    void Update();

    float InitialPinchDist() const { return m_InitialPinchDist; }
    void SetInitialPinchDist(float distance) { m_InitialPinchDist = distance; }
    bool IsPinching() const { return m_IsPinching; }
    void SetIsPinching(bool isPinching) { m_IsPinching = isPinching; }
    /// Where the pinch began.
    Vector2 FocusedPos() const { return m_FocusedPos; }
    void SetFocusedPos(Vector2 pos) { m_FocusedPos = pos; }
    /// 1 when a pinch begins, and -1 after it has ended.
    float PinchRatio() const { return m_PinchRatio; }
    void SetPinchRatio(float ratio) { m_PinchRatio = ratio; }
    /// In this frame, in pixels.
    Vector2 vDraggingMove() const { return m_DraggingMove; }
    void SetvDraggingMove(Vector2 move) { m_DraggingMove = move; }
    bool IsDragging() const { return m_DragState == eDragState::Dragging; }
    void SetIsDragging(bool isDragging) { m_DragState = isDragging ? eDragState::Dragging : eDragState::None; }
    /// A drag may start over the interface on this layer.
    void SetIgnoreLayerOnDragReady(int layer) { m_IgnoreLayerOnDragReady = layer; }

private:
    static constexpr float m_ThresholdMoveRatio = 0.005f;

    void UpdatePinch();
    void EndPinch();
    void UpdateDrag();

    float m_CurrentPinchDist = 0;
    float m_InitialPinchDist = 0;
    bool m_IsPinching = false;
    Vector2 m_FocusedPos;
    float m_PinchRatio = 0;
    float m_ThresholdMovePixel = m_ThresholdMoveRatio * std::min(Screen::Width(), Screen::Height());
    Vector2 m_DraggingMove;
    eDragState m_DragState = eDragState::None;
    int m_IgnoreLayerOnDragReady = 19;
};
