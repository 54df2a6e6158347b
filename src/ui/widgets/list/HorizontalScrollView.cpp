/*
 * Lays entries out in one row and gives cells only to those near the view. Adding or removing
 * entries just marks the row dirty; Update then sizes the content and afterwards moves cells
 * between the active and the spare list. m_InstList holds every cell, and each of them is also in
 * exactly one of the other two lists. Setup has to run first, since it fetches the viewport and
 * content that the layout works on.
 */
#include "ui/widgets/list/HorizontalScrollView.h"

#include "platform/ui/controls/ScrollRect.h"
#include "ui/widgets/scroll/ScrollUtility.h"

FIELDS(HorizontalScrollView, m_ScrollRect, m_ItemTemplate);
REQUIRED(HorizontalScrollView, m_ScrollRect, m_ItemTemplate);

void HorizontalScrollView::Setup() {
    Destroy();
    m_DataList.clear();
    m_ViewPort = m_ScrollRect->Viewport();
    m_Content = m_ScrollRect->Content();
    // Makes the next layout measure a cell again.
    m_ItemWidth = -1;
    m_IsDirty = true;
}

void HorizontalScrollView::Destroy() {
    m_InactiveInstList.clear();
    m_ActiveInstList.clear();
    for (const Handle<ScrollItemIcon>& cell : std::exchange(m_InstList, {})) {
        // The cell gives back its pictures while its node still exists.
        cell->Destroy();
        cell->GetNode()->Destroy();
    }
    // Left in, they would be given new cells, whose pictures nobody gives back.
    RemoveAll();
}

void HorizontalScrollView::AddItem(const Ref<ScrollItemData>& data) {
    m_DataList.push_back(data);
    m_IsDirty = true;
}

void HorizontalScrollView::RemoveAll() {
    m_DataList.clear();
    m_IsDirty = true;
}

void HorizontalScrollView::ForceApply() {
    for (const Handle<ScrollItemIcon>& cell : m_ActiveInstList) {
        cell->Refresh();
    }
}

float HorizontalScrollView::GetNormalizedPosition() {
    // Entries added since the last Update change the width, and the position is a share of that
    // width, so the content is sized first.
    UpdateContentRect();
    return m_ScrollRect->HorizontalNormalizedPosition();
}

void HorizontalScrollView::SetNormalizedPosition(float normalizedPosition) {
    UpdateContentRect();
    m_ScrollRect->SetHorizontalNormalizedPosition(normalizedPosition);
}

void HorizontalScrollView::Update() {
    UpdateContentRect();
    UpdateItemPosition();
}

void HorizontalScrollView::UpdateItemWidth() {
    if (m_InstList.empty()) {
        // A cell made only to be measured is not wasted: it stays in the spare list for the first
        // entry.
        GetorCreateInactiveInstance();
    }
    m_ItemWidth = m_InstList.front()->GetNode()->Size().x;
}

void HorizontalScrollView::UpdateContentRect() {
    if (!m_IsDirty || !m_Content) {
        return;
    }
    if (m_ItemWidth <= 0) {
        UpdateItemWidth();
    }
    // A width of zero leaves the row dirty, so the next Update tries again.
    if (m_ItemWidth <= 0) {
        return;
    }
    const float width = m_ItemWidth * Count(m_DataList);
    // Five cells of 100 in a view of 800 make a row of 500, which is centred; ten make 1000, which
    // starts at the left edge and scrolls.
    const float x = width < m_ViewPort->Size().x ? 0.5f : 0;
    m_Content->SetPivot({x, 1});
    m_Content->SetAnchors({x, 0}, {x, 1});
    m_Content->SetSizeDelta({width, m_Content->SizeDelta().y});
    m_IsDirty = false;
}

void HorizontalScrollView::UpdateItemPosition() {
    if (m_ItemWidth <= 0) {
        return;
    }
    // The view, from the start of the row, and one spare cell on each side of it.
    const float rowStart = m_Content->LocalPosition().x + m_Content->LocalRect().x;
    const float from = m_ViewPort->LocalRect().x - rowStart - m_ItemWidth;
    const float to = from + m_ViewPort->Size().x + 2 * m_ItemWidth;
    // With cells of 100, a view of 300 and a scroll of 250, from is 150 and to is 650, giving
    // entries 1 to 6 where 2 to 5 are in view. The limits keep first at or below end, also for an
    // empty list or a row pulled past its edge.
    const int end = std::min(std::max(TruncToInt(to / m_ItemWidth), 0) + 1, Count(m_DataList));
    const int first = Clamp(TruncToInt(from / m_ItemWidth), 0, std::max(end - 1, 0));
    const auto wanted = std::span(m_DataList).subspan(first, end - first);

    std::erase_if(m_ActiveInstList, [&](const Handle<ScrollItemIcon>& cell) {
        // Cells are matched by entry and not by index, so a cell whose entry stays in range is not
        // drawn again. This needs each entry to be in the list only once, as two places would
        // share one cell.
        if (Contains(wanted, cell->GetItemData())) {
            return false;
        }
        cell->GetNode()->SetActive(false);
        m_InactiveInstList.push_back(cell);
        return true;
    });
    for (int index = first; index < end; ++index) {
        const Ref<ScrollItemData>& data = m_DataList[index];
        auto cell = FindFirst(m_ActiveInstList, [&](const auto& shown) { return shown->GetItemData() == data; });
        if (!cell) {
            cell = GetorCreateInactiveInstance();
            // The getter leaves the cell in the spare list, so it has to be taken out here or it
            // would be handed out twice.
            RemoveFirst(m_InactiveInstList, cell);
            m_ActiveInstList.push_back(cell);
            cell->GetNode()->SetActive(true);
            cell->SetItemData(data);
        }
        // Kept cells are placed as well, because their index may have changed.
        cell->GetNode()->SetAnchoredPosition({m_ItemWidth * index, 0});
    }
}

Handle<ScrollItemIcon> HorizontalScrollView::GetorCreateInactiveInstance() {
    if (m_InactiveInstList.empty()) {
        constexpr Vector2 LEFT{0, 0.5f};
        const Handle<ScrollItemIcon> cell = Instantiate(m_ItemTemplate, m_Content);
        Node& node = *cell->GetNode();
        // With pivot and anchors at the left, x is the left edge of the cell, so index times width
        // places it.
        node.SetPivot(LEFT);
        node.SetAnchors(LEFT, LEFT);
        node.SetLocalScale(Vector3::One());
        node.SetActive(false);
        m_InstList.push_back(cell);
        m_InactiveInstList.push_back(cell);
    }
    return m_InactiveInstList.front();
}

void HorizontalScrollView::OnDrag(const PointerEventData& event) {
    if (m_ScrollRect->Horizontal()) {
        ScrollUtility::CancelPressesIfDragged(*GetNode(), event);
    }
}

void HorizontalScrollView::OnEndDrag(const PointerEventData& /*event*/) {
    ScrollUtility::FinishPresses(*GetNode());
}
