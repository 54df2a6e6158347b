#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/events/PointerHandlers.h"

class Scrollbar;

/// Lets a finger move its content behind its viewport. The clipping is the job of a mask on the viewport.
class ScrollRect : public Component, public IDragHandler {
    COMPONENT(ScrollRect, Component);

public:
    /// What happens at the content's ends: nothing, it stretches and springs back, or it stops.
    enum class Movement { Unrestricted, Elastic, Clamped };

    const Handle<Node>& Content() const { return m_Content; }
    void SetContent(const Handle<Node>& content) { m_Content = content; }
    /// Its own node, unless one was set.
    Handle<Node> Viewport() const { return m_Viewport ? m_Viewport : Handle<Node>(GetNode()); }
    void SetViewport(const Handle<Node>& viewport) { m_Viewport = viewport; }

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }
    Movement GetMovement() const { return m_Movement; }
    void SetMovement(Movement movement) { m_Movement = movement; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    /// The share of its speed that is left after a second of coasting.
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }

    /// Of the content, in units a second.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_DragPointer.has_value(); }

    /// 0 shows the content's left or lower end and 1 the other; beyond the ends it goes on counting. Setting one stops
    /// the movement on that axis.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedOnAxis(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedOnAxis(1, position); }

    /// Optional bars, whose value and size it keeps in step.
    Handle<Scrollbar> HorizontalScrollbar() const { return m_HorizontalBar; }
    void SetHorizontalScrollbar(const Handle<Scrollbar>& bar);
    Handle<Scrollbar> VerticalScrollbar() const { return m_VerticalBar; }
    void SetVerticalScrollbar(const Handle<Scrollbar>& bar);

    /// With the normalised position, late in each frame in which the content moved or a size changed.
    Event<Vector2>& OnValueChanged() { return m_OnValueChanged; }

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The content's box in the viewport's space, widened around its pivot to at least the viewport's size.
    Rect ContentBox() const;
    /// What would bring the content back inside its limits, after a move by `shift`.
    Vector2 Correction(Vector2 shift = {}) const;
    void MoveContentTo(Vector2 position);
    void SetNormalizedOnAxis(int axis, float position);
    void Coast(float seconds);
    void ListenToBars(bool listen);
    void ReportChange();
    void UpdateBars();

    Handle<Node> m_Content;
    Handle<Node> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    Movement m_Movement = Movement::Elastic;
    /// About how many seconds it takes to spring back.
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    Handle<Scrollbar> m_HorizontalBar;
    Handle<Scrollbar> m_VerticalBar;
    Event<Vector2> m_OnValueChanged;

    Vector2 m_Velocity;
    std::optional<int> m_DragPointer;
    Vector2 m_DragStartPoint;
    Vector2 m_DragStartPosition;
    Vector2 m_LastPosition;
    Rect m_LastContentBox;
    Rect m_LastViewBox;
};
