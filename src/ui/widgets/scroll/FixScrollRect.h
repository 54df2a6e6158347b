#pragma once

// The FixScrollRect family: FixScrollRect and ContainerScrollRect.

#include "platform/ui/events/PointerHandlers.h"

class Scrollbar;
class ScrollRect;

/// Beside an upright scroll rect: keeps a bar in step with it, and gives the bar's room to the view while all fits.
class FixScrollRect : public Component, public IDragHandler {
    COMPONENT(FixScrollRect, Component);

public:
    /// The handle's smallest share of its track.
    static constexpr float VERTICAL_SCROLLBAR_MINSIZE = 0.2f;

    Handle<ScrollRect> GetScrollRect() const;
    /// 1 is the top and 0 the bottom, in both.
    float ScrollValue() const;
    void SetVerticalNormalizedPosition(float value);

    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void OnStart() override;
    void LateUpdate() override;

private:
    void OnScrollRectValueChanged(Vector2 position);
    void OnVerticalScrollBarValueChanged(float value);

    /// By default the first bar below.
    Handle<Scrollbar> m_VerticalScrollBar;
    /// The viewport's, with the bar shown.
    Vector2 m_DefaultSizeDelta;
};

/// A FixScrollRect whose content is a stack of objects that a screen adds.
class ContainerScrollRect : public FixScrollRect {
    COMPONENT(ContainerScrollRect, FixScrollRect);

public:
    void AddItem(const Handle<Node>& item);
    /// Destroys what was added.
    void Destroy();
    /// Otherwise every change goes back to the top.
    void KeepScrollNormalizePosition(bool flag) { m_KeepScrollPosition = flag; }

protected:
    void LateUpdate() override;

private:
    void Validate();

    /// Stays first, and is shown only while something has been added.
    Handle<Node> m_Inner;
    bool m_KeepScrollPosition = false;

    std::vector<Handle<Node>> m_ItemList;
    bool m_HasChanged = false;
};
