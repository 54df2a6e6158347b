/*
 * Adds a lock to the row, and after the base's own Update switches horizontal scrolling and the
 * two arrows by their control types and the number of entries.
 */
#include "ui/widgets/scroll/InfiniteScrollEx.h"

#include "ui/widgets/scroll/PageSignal.h"

ENUM(InfiniteScrollEx::eActiveControlType, None, AlwaysDeactive, AlwaysActive, AutoActive);
FIELDS(InfiniteScrollEx, m_RightButtonObj, m_LeftButtonObj, m_ScrollActiveControlType, m_ButtonActiveControlType);
METHODS(InfiniteScrollEx, OnLeftButton, OnRightButton);

void InfiniteScrollEx::Lock(bool isLock) {
    // Setup must have run, as it finds m_ScrollRect. The horizontal flag cannot serve as the lock,
    // because Update may set it again in each frame.
    m_ScrollRect->SetEnabled(!isLock);
    if (m_Signal) {
        m_Signal->Lock(isLock);
    }
}

void InfiniteScrollEx::SetOnBeginDragCallback(ScrollRectEx::BeginDragCallback callback) {
    // Looked up here rather than taken from m_ScrollRect, which is empty until Setup.
    GetComponent<ScrollRectEx>()->SetOnBeginDragCallback(std::move(callback));
}

void InfiniteScrollEx::SetOnEndDragCallback(Callback<Handle<Node>> callback) {
    GetComponent<ScrollRectEx>()->SetOnEndDragCallback(std::move(callback));
}

bool InfiniteScrollEx::IsOn(eActiveControlType type) const {
    // None and AlwaysDeactive both come out as off.
    return type == eActiveControlType::AlwaysActive ||
           (type == eActiveControlType::AutoActive && Count(m_ItemList) > 1);
}

void InfiniteScrollEx::Update() {
    InfiniteScrollUpdate();
    if (!m_ScrollRect || m_ScrollActiveControlType == eActiveControlType::None) {
        return;
    }
    // Replaces the choice that AddItem made from the count alone.
    m_ScrollRect->SetHorizontal(IsOn(m_ScrollActiveControlType));
    for (const Handle<Node>& arrow : {m_RightButtonObj, m_LeftButtonObj}) {
        if (arrow) {
            arrow->SetActive(IsOn(m_ButtonActiveControlType));
        }
    }
}
