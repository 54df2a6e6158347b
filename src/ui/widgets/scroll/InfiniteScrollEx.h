#pragma once

#include "ui/widgets/scroll/InfiniteScroll.h"
#include "ui/widgets/scroll/ScrollRectEx.h"

/// An InfiniteScroll with two arrows and a lock.
class InfiniteScrollEx : public InfiniteScroll {
    COMPONENT(InfiniteScrollEx, InfiniteScroll);

public:
    /// AutoActive is on with two entries or more.
    enum class eActiveControlType { None, AlwaysDeactive, AlwaysActive, AutoActive };

    virtual void OnLeftButton() { OnClickScrollButton(m_NowSelect - 1); }
    virtual void OnRightButton() { OnClickScrollButton(m_NowSelect + 1); }
    virtual void OnClickScrollButton(int addIdx) { SetSelectIdx(addIdx, true); }
    /// Stops drags and the page dots.
    virtual void Lock(bool isLock);
    virtual bool IsDrag() const { return m_ScrollRect->IsDrag(); }
    virtual void ReleaseDrag() { m_ScrollRect->ReleaseDrag(); }

    void SetOnBeginDragCallback(ScrollRectEx::BeginDragCallback callback);
    void SetOnEndDragCallback(Callback<Handle<Node>> callback);

protected:
    void Update() override;
    /// For a subclass that replaces Update.
    void InfiniteScrollUpdate() { InfiniteScroll::Update(); }

    Handle<Node> m_RightButtonObj;
    Handle<Node> m_LeftButtonObj;
    /// None leaves the arrows alone too.
    eActiveControlType m_ScrollActiveControlType = eActiveControlType::AutoActive;
    eActiveControlType m_ButtonActiveControlType = eActiveControlType::AutoActive;

private:
    bool IsOn(eActiveControlType type) const;
};
