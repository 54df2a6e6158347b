/*
 * Ties a scroll rect and its bar together in both directions: a move of the rect puts the bar in
 * place through FollowContent, and a move of the bar sets the scroll of the rect. OnStart wires
 * the two, and LateUpdate then shows, hides and sizes the bar by whether there is anything to
 * scroll. The container variant marks itself changed when items come or go, and lays them out once
 * in its next LateUpdate, before the base looks at the bar.
 */
#include "ui/widgets/scroll/FixScrollRect.h"

#include "platform/ui/Layout.h"
#include "platform/ui/controls/ScrollRect.h"
#include "ui/widgets/scroll/ScrollBarInherited.h"
#include "ui/widgets/scroll/ScrollUtility.h"

FIELDS(FixScrollRect, m_VerticalScrollBar);
FIELDS(ContainerScrollRect, m_Inner, m_KeepScrollPosition);

namespace {

constexpr float TOP = 1;

} // namespace

Handle<ScrollRect> FixScrollRect::GetScrollRect() const {
    return GetComponent<ScrollRect>();
}

float FixScrollRect::ScrollValue() const {
    return m_VerticalScrollBar ? m_VerticalScrollBar->GetValue() : TOP;
}

void FixScrollRect::SetVerticalNormalizedPosition(float value) {
    GetScrollRect()->SetVerticalNormalizedPosition(value);
    OnScrollRectValueChanged({});
}

void FixScrollRect::OnStart() {
    if (!m_VerticalScrollBar) {
        m_VerticalScrollBar = GetComponentInChildren<Scrollbar>(Inactive::Include);
    }
    if (m_VerticalScrollBar) {
        // The swap may destroy this bar and return a new one, so the listener is added only
        // afterwards.
        m_VerticalScrollBar = ScrollBarInherited::SwapScrollComponent(m_VerticalScrollBar);
        m_VerticalScrollBar->OnValueChanged() += Bind(this, &FixScrollRect::OnVerticalScrollBarValueChanged);
        m_VerticalScrollBar->SetValueWithoutNotify(TOP);
    }
    GetScrollRect()->OnValueChanged() += Bind(this, &FixScrollRect::OnScrollRectValueChanged);
    SetVerticalNormalizedPosition(TOP);
    // Must be read before the first LateUpdate, which may overwrite the size of the viewport.
    m_DefaultSizeDelta = GetScrollRect()->Viewport()->SizeDelta();
}

void FixScrollRect::LateUpdate() {
    if (!m_VerticalScrollBar) {
        return;
    }
    // A content that fits itself to its text must have done so, or the bar would come a frame late.
    Layout::Flush();
    const ScrollRect& rect = *GetScrollRect();
    Scrollbar& bar = *m_VerticalScrollBar;
    const bool needsBar = ScrollUtility::MaxScroll(rect) > 0;
    if (needsBar != bar.GetNode()->IsActiveSelf()) {
        bar.GetNode()->SetActive(needsBar);
        ScrollUtility::FollowContent(bar, rect);
        rect.Viewport()->SetSizeDelta({needsBar ? m_DefaultSizeDelta.x : 0, m_DefaultSizeDelta.y});
    }
    if (needsBar) {
        // A share of 0.1 is raised to 0.2, while 0.5 stays as it is.
        bar.SetSize(std::max(ScrollUtility::VisibleShare(rect), VERTICAL_SCROLLBAR_MINSIZE));
    }
}

void FixScrollRect::OnScrollRectValueChanged(Vector2 /*position*/) {
    if (m_VerticalScrollBar) {
        ScrollUtility::FollowContent(*m_VerticalScrollBar, *GetScrollRect());
    }
}

void FixScrollRect::OnVerticalScrollBarValueChanged(float value) {
    const ScrollRect& rect = *GetScrollRect();
    // The bar counts from the bottom and the scroll from the top: with 400 to scroll, a value of
    // 0.25 gives 300.
    ScrollUtility::SetScroll(rect, (1 - value) * ScrollUtility::MaxScroll(rect));
}

void FixScrollRect::OnDrag(const PointerEventData& event) {
    if (GetScrollRect()->Vertical()) {
        ScrollUtility::CancelPressesIfDragged(*GetNode(), event);
    }
}

void FixScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
    ScrollUtility::FinishPresses(*GetNode());
}

void ContainerScrollRect::AddItem(const Handle<Node>& item) {
    item->SetParent(GetScrollRect()->Content(), Keep::Local);
    item->SetLocalPosition({});
    item->SetLocalRotation({});
    item->SetLocalScale(Vector3::One());
    if (m_Inner) {
        m_Inner->SetAsFirstSibling();
    }
    m_ItemList.push_back(item);
    m_HasChanged = true;
}

void ContainerScrollRect::Destroy() {
    for (const Handle<Node>& item : std::exchange(m_ItemList, {})) {
        if (item) {
            // It lives to the end of the frame, and must not count in this frame's layout.
            item->SetActive(false);
            item->Destroy();
        }
    }
    m_HasChanged = true;
}

void ContainerScrollRect::LateUpdate() {
    if (std::exchange(m_HasChanged, false)) {
        Validate();
    }
    Super::LateUpdate();
}

void ContainerScrollRect::Validate() {
    const ScrollRect& rect = *GetScrollRect();
    // Read before the rebuilds below, which can change it.
    const float position = m_KeepScrollPosition ? rect.VerticalNormalizedPosition() : TOP;
    if (m_Inner) {
        m_Inner->SetActive(!m_ItemList.empty());
        Layout::Rebuild(m_Inner);
    }
    Layout::Rebuild(rect.Content());
    // A kept position is written back only if the new layout has left the rect past its bottom, at
    // a value under 0.
    if (!m_KeepScrollPosition || rect.VerticalNormalizedPosition() < 0) {
        SetVerticalNormalizedPosition(position);
    }
}
