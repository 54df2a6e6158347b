#pragma once

#include "platform/ui/controls/ScrollRect.h"

/// A scroll rect that tells how long it has been dragged, and whose owner may refuse a drag.
class ScrollRectEx : public ScrollRect {
    COMPONENT(ScrollRectEx, ScrollRect);

public:
    /// Clears its second argument to refuse the drag.
    using BeginDragCallback = Callback<Handle<Node>, bool&>;

    bool IsDrag() const { return m_IsDrag; }
    float DragTime() const { return m_DragTime; }
    void SetOnBeginDragCallback(BeginDragCallback callback) { m_OnBeginDragCallback = std::move(callback); }
    void SetOnEndDragCallback(Callback<Handle<Node>> callback) { m_OnEndDragCallback = std::move(callback); }
    virtual void ReleaseDrag();

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void Update() override;
    void OnDisable() override;

    bool m_IsDrag = false;
    float m_DragTime = 0;
    BeginDragCallback m_OnBeginDragCallback;
    Callback<Handle<Node>> m_OnEndDragCallback;
};
