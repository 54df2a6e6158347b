/*
 * Scrolls a grid of entries with just enough cells to cover the view. Changes to the entries only
 * set m_IsDirty; LateUpdate then lets RebuildScroll make cells and size the content, and
 * UpdateItemPosition hand the cells out. While scrolling, UpdateItemPosition runs alone, freeing
 * cells that left the view and filling the places that came in. A cell in use sits in
 * m_ActiveDispItemList, a spare one in m_EmptyDispItemList, and m_DispItemList keeps them all.
 * Setup comes before everything else.
 */
#include "ui/widgets/list/ScrollViewBase.h"

#include "platform/ui/controls/ScrollRect.h"
#include "ui/widgets/scroll/ScrollBarInherited.h"
#include "ui/widgets/scroll/ScrollUtility.h"

FIELDS(ScrollViewBase, m_VerticalBar, m_DispItemMaxX, m_MarginY, m_SpaceX, m_SpaceY, m_ItemIconTemplate, m_EmptyObj);
REQUIRED(ScrollViewBase, m_ItemIconTemplate);

namespace {

// Vertical positions run from 0 at the bottom to 1 at the top.
constexpr float TOP = 1;
constexpr Vector2 TOP_LEFT{0, 1};
/// One at each end, for the rows that are partly in view.
constexpr int SPARE_ROWS = 2;

} // namespace

void ScrollViewBase::Setup() {
    // A later call only empties the list, so the handlers below are not bound a second time.
    if (m_ScrollRect) {
        RemoveAll();
        return;
    }
    const Vector2 cellSize = m_ItemIconTemplate->GetNode()->Size();
    m_ItemWidth = cellSize.x;
    m_ItemHeight = cellSize.y;
    m_ItemDataList.clear();
    ForgetSource();

    m_ScrollRect = GetComponent<ScrollRect>();
    m_Content = m_ScrollRect->Content();
    m_ScrollRect->OnValueChanged() += Bind(this, &ScrollViewBase::OnScrollRectValueChanged);
    if (m_VerticalBar) {
        m_VerticalBar = ScrollBarInherited::SwapScrollComponent(m_VerticalBar);
        // Hidden until RebuildScroll knows how far the content can scroll.
        m_VerticalBar->GetNode()->SetActive(false);
        m_VerticalBar->OnValueChanged() += Bind(this, &ScrollViewBase::OnVerticalScrollBarValueChanged);
    }
    SetScrollNormalizedPosition(TOP);
    CalcViewItemMax();
}

void ScrollViewBase::CalcViewItemMax() {
    const float viewHeight = m_ScrollRect->Viewport()->Size().y;
    // A view that has no height yet leaves the earlier numbers in place.
    if (viewHeight <= 0) {
        return;
    }
    // A view of 500 with cells of 90 and gaps of 10 holds 5 rows, and 7 with the spare ones; at 4
    // columns that makes 28 cells.
    m_DispItemMaxY = TruncToInt(viewHeight / (m_ItemHeight + m_SpaceY)) + SPARE_ROWS;
    m_DispItemMax = m_DispItemMaxX * m_DispItemMaxY;
    // Counts a gap after the last column too; UpdateItemPosition later replaces this with a margin
    // that leaves that gap out.
    m_MarginX = (m_Content->Size().x - (m_ItemWidth + m_SpaceX) * m_DispItemMaxX) / 2;
}

void ScrollViewBase::AddItem(const Ref<ScrollItemData>& item) {
    m_ItemDataList.push_back(item);
    m_IsDirty = true;
}

// entryAt is called whenever a place receives a cell, long after this returns, so whatever it
// captures has to live as long as the source is in use. It must not return null, since the cell
// uses the entry at once.
void ScrollViewBase::SetDataSource(int count, std::function<Ref<ScrollItemData>(int idx)> entryAt) {
    m_ItemDataList.clear();
    m_SourceCount = std::max(count, 0);
    m_EntryAt = std::move(entryAt);
    m_IsDirty = true;
}

// Empties the list but keeps the cells for the next entries, whereas RemoveAll destroys them.
void ScrollViewBase::RemoveAllData() {
    m_ScrollRect->StopMovement();
    SetScrollNormalizedPosition(TOP);
    // With the range at zero, SetScrollValueFromIdx stores its request until the new entries have
    // been laid out.
    m_ScrollMaxVertical = 0;
    m_ItemDataList.clear();
    ForgetSource();
    Refresh();
}

void ScrollViewBase::RemoveAll() {
    // A screen may close before it has set up its list.
    if (!m_ScrollRect) {
        return;
    }
    m_ScrollMaxVertical = 0;
    for (const Ref<DispItem>& item : std::exchange(m_DispItemList, {})) {
        if (const Handle<ScrollItemIcon>& cell = item->m_ItemIconObject) {
            cell->Destroy();
            cell->GetNode()->Destroy();
        }
    }
    m_ItemDataList.clear();
    ForgetSource();
    m_ActiveDispItemList.clear();
    m_EmptyDispItemList.clear();
    SetScrollNormalizedPosition(TOP);
    RebuildScroll();
    ForgetLayout();
}

// Takes every cell from its place, so that the next LateUpdate hands out the entries anew.
// ForceApply instead redraws the visible cells where they are.
void ScrollViewBase::Refresh() {
    for (const Ref<DispItem>& item : std::exchange(m_ActiveDispItemList, {})) {
        item->m_Visible = false;
        m_EmptyDispItemList.push_back(item);
    }
    for (const Ref<DispItem>& item : m_EmptyDispItemList) {
        item->m_ItemIconObject->GetNode()->SetActive(false);
    }
    ForgetLayout();
    m_IsDirty = true;
}

void ScrollViewBase::ForceApply() {
    for (const Ref<DispItem>& item : m_DispItemList) {
        if (item->m_Visible) {
            item->m_ItemIconObject->Refresh();
        }
    }
}

float ScrollViewBase::GetScrollValue() const {
    return ScrollUtility::GetScroll(*m_ScrollRect);
}

void ScrollViewBase::SetScrollValue(float value) {
    // Brings m_ScrollMaxVertical up to date with the present entries before the value is limited
    // by it.
    RebuildIfDirty();
    m_Content->SetAnchoredPosition({0, m_ScrollMaxVertical > 0 ? Clamp(value, 0, m_ScrollMaxVertical) : value});
    if (m_VerticalBar) {
        ScrollUtility::FollowContent(*m_VerticalBar, *m_ScrollRect);
    }
    m_IsDirty = true;
}

void ScrollViewBase::SetScrollValueFromIdx(int idx) {
    // While there is no range to scroll in, the request waits in m_ReserveSetIdx, and LateUpdate
    // tries it again.
    if (m_ScrollMaxVertical <= 0) {
        m_ReserveSetIdx = idx;
        return;
    }
    RebuildIfDirty();
    // idx is used as a row. With a top margin of 20 and a row pitch of 100, row 3 gives a scroll
    // of 320, cut down to the end of the content if that comes sooner.
    SetScrollValue(Clamp(-GridPosition(0, idx).y, 0, std::max(m_ScrollMaxVertical, 0.0f)));
    m_ReserveSetIdx = -1;
}

void ScrollViewBase::SetScrollNormalizedPosition(float position) {
    RebuildIfDirty();
    if (m_ScrollMaxVertical <= 0) {
        position = TOP;
    }
    m_ScrollRect->SetVerticalNormalizedPosition(position);
    if (m_VerticalBar) {
        // Setting the value without notice keeps the bar from calling back and scrolling the
        // content again.
        m_VerticalBar->SetValueWithoutNotify(position);
    }
    m_IsDirty = true;
}

// Counts cells in the order they were made, not entries; an index outside the list gives null.
Handle<ScrollItemIcon> ScrollViewBase::GetItemInst(int idx) const {
    return HasIndex(m_DispItemList, idx) ? m_DispItemList[idx]->m_ItemIconObject : nullptr;
}

std::vector<Handle<ScrollItemIcon>> ScrollViewBase::GetItemInstAll() const {
    std::vector<Handle<ScrollItemIcon>> cells;
    for (const Ref<DispItem>& item : m_DispItemList) {
        cells.push_back(item->m_ItemIconObject);
    }
    return cells;
}

Handle<ScrollItemIcon> ScrollViewBase::InstantiateCell(const Handle<ScrollItemIcon>& cellTemplate) {
    const Handle<ScrollItemIcon> cell = Instantiate(cellTemplate, m_Content);
    Node& node = *cell->GetNode();
    // The top left corner is the origin that GridPosition counts from, with x growing to the right
    // and y falling downwards.
    node.SetPivot(TOP_LEFT);
    node.SetAnchors(TOP_LEFT, TOP_LEFT);
    node.SetSize({m_ItemWidth, m_ItemHeight});
    node.SetLocalScale(Vector3::One());
    return cell;
}

void ScrollViewBase::InstantiateItem() {
    // Makes only the cells that are lacking: with room for 28, ten entries get 10 cells and two
    // hundred get 28. Later calls add to these and never remove one.
    while (Count(m_DispItemList) < std::min(m_DispItemMax, EntryCount())) {
        const Handle<ScrollItemIcon> cell = InstantiateCell(m_ItemIconTemplate);
        cell->SetScroll(this);
        cell->OnClickIcon() += Bind(this, &ScrollViewBase::OnClickIconCallBack);
        cell->OnHoldIcon() += Bind(this, &ScrollViewBase::OnHoldIconCallBack);
        cell->GetNode()->SetActive(false);

        const auto item = MakeRef<DispItem>();
        item->m_ItemIconObject = cell;
        m_DispItemList.push_back(item);
        m_EmptyDispItemList.push_back(item);
    }
}

void ScrollViewBase::RebuildIfDirty() {
    if (m_IsDirty) {
        RebuildScroll();
    }
}

void ScrollViewBase::RebuildScroll() {
    InstantiateItem();
    // Rounds up, so 10 places in 4 columns take 3 rows. m_DispItemMaxX must be at least 1.
    const int rows = (PlaceCount() + m_DispItemMaxX - 1) / m_DispItemMaxX;
    // The last row has no gap after it: 3 rows at a pitch of 100 with margins of 20 and a gap of
    // 10 make 330.
    m_Content->SetSize({m_Content->Size().x, (m_ItemHeight + m_SpaceY) * rows + 2 * m_MarginY - m_SpaceY});
    // Read after the content has its new height, as the range depends on it.
    m_ScrollMaxVertical = ScrollUtility::MaxScroll(*m_ScrollRect);
    if (m_VerticalBar) {
        const bool needsBar = m_ScrollMaxVertical >= 0;
        m_VerticalBar->GetNode()->SetActive(needsBar);
        Node& viewport = *m_ScrollRect->Viewport();
        viewport.SetAnchors({}, Vector2::One());
        // Gives up a strip at the right, as wide as the bar, so that the bar does not cover the
        // cells.
        viewport.SetOffsets({}, {needsBar ? -m_VerticalBar->GetNode()->SizeDelta().x : 0, 0});
    }
    if (m_EmptyObj) {
        m_EmptyObj->SetActive(PlaceCount() == 0);
    }
    // New entries may belong in the rows that are already in view.
    ForgetLayout();
    m_IsDirty = false;
}

Vector2 ScrollViewBase::GridPosition(int column, int row) const {
    return {m_MarginX + (m_ItemWidth + m_SpaceX) * column, -m_MarginY - (m_ItemHeight + m_SpaceY) * row};
}

void ScrollViewBase::UpdateItemPosition() {
    const Vector2 pitch{m_ItemWidth + m_SpaceX, m_ItemHeight + m_SpaceY};
    const float margin = (m_SpaceX + m_Content->Size().x - pitch.x * m_DispItemMaxX) / 2;
    // Active cells are moved at once when the margin changes, because the return below would
    // otherwise leave them at the old one.
    if (std::exchange(m_MarginX, margin) != margin) {
        for (const Ref<DispItem>& item : m_ActiveDispItemList) {
            item->m_ItemIconObject->GetNode()->SetAnchoredPosition(GridPosition(item->m_PositionX, item->m_PositionY));
        }
    }

    const Vector2 scroll = m_Content->AnchoredPosition();
    const int firstColumn = std::max(TruncToInt((scroll.x - m_MarginX) / pitch.x), 0);
    const int firstRow = std::max(TruncToInt((scroll.y - m_MarginY / 2) / pitch.y), 0);
    // Scrolling within a row changes neither number and costs nothing more; at a pitch of 100 and
    // a margin of 20, scrolls of 250 and 290 both start at row 2.
    if (firstColumn == m_CurrentScrollX && firstRow == m_CurrentScrollY) {
        return;
    }
    // Stored before the cells are freed, since IsInView compares with these two.
    m_CurrentScrollX = firstColumn;
    m_CurrentScrollY = firstRow;

    const int freed = FreeCellsOutOfView();
    for (int row = firstRow; row < firstRow + m_DispItemMaxY; ++row) {
        for (int column = firstColumn; column < m_DispItemMaxX; ++column) {
            Fill(column, row);
        }
    }
    // Switching a cell off and on again refreshes the scene and lays the cell out anew, so a cell that went out of
    // view is hidden only if no place took it back. Fill takes from the front and the freed cells came last, so those
    // left over are the last of the spare ones.
    const int leftOver = std::min(freed, Count(m_EmptyDispItemList));
    for (auto item = m_EmptyDispItemList.end() - leftOver; item != m_EmptyDispItemList.end(); ++item) {
        HideItem(**item);
    }
}

bool ScrollViewBase::IsInView(const DispItem& item) const {
    return item.m_Visible && item.m_PositionX >= m_CurrentScrollX && item.m_PositionX < m_DispItemMaxX &&
           item.m_PositionY >= m_CurrentScrollY && item.m_PositionY < m_CurrentScrollY + m_DispItemMaxY &&
           item.m_PositionX + item.m_PositionY * m_DispItemMaxX < PlaceCount();
}

// Freed cells keep their nodes active; the caller hides those that Fill does not take back.
int ScrollViewBase::FreeCellsOutOfView() {
    return static_cast<int>(std::erase_if(m_ActiveDispItemList, [this](const Ref<DispItem>& item) {
        if (IsInView(*item)) {
            return false;
        }
        item->m_Visible = false;
        m_EmptyDispItemList.push_back(item);
        return true;
    }));
}

void ScrollViewBase::Fill(int column, int row) {
    // m_ViewItemStartIdx leaves places free before the first entry. In 4 columns, column 1 of row
    // 2 is place 9, which shows entry 9, or entry 8 with a start of 1.
    const int entry = column + row * m_DispItemMaxX - m_ViewItemStartIdx;
    if (entry < 0 || entry >= EntryCount() || m_EmptyDispItemList.empty()) {
        return;
    }
    const auto placeOf = [](const Ref<DispItem>& item) { return std::pair(item->m_PositionY, item->m_PositionX); };
    // The active list is sorted by row and then column, which this search relies on and the
    // insertion at next preserves.
    const auto next = std::ranges::lower_bound(m_ActiveDispItemList, std::pair(row, column), {}, placeOf);
    // A place that already has a cell is left alone, so showing other entries in the same places
    // takes Refresh or RemoveAllData first.
    if (next != m_ActiveDispItemList.end() && placeOf(*next) == std::pair(row, column)) {
        return;
    }
    // A copy, because the erase below removes the element it came from.
    const Ref<DispItem> item = m_EmptyDispItemList.front();
    m_EmptyDispItemList.erase(m_EmptyDispItemList.begin());
    m_ActiveDispItemList.insert(next, item);

    item->m_PositionX = column;
    item->m_PositionY = row;
    item->m_Idx = entry;
    ShowItem(*item);
    ScrollItemIcon& cell = *item->m_ItemIconObject;
    cell.GetNode()->SetAnchoredPosition(GridPosition(column, row));
    cell.GetNode()->SetLocalScale(Vector3::One());
    cell.SetItemData(m_EntryAt ? m_EntryAt(entry) : m_ItemDataList[entry]);
}

void ScrollViewBase::HideItem(DispItem& item) {
    item.m_Visible = false;
    item.m_ItemIconObject->GetNode()->SetActive(false);
}

void ScrollViewBase::ShowItem(DispItem& item) {
    item.m_Visible = true;
    item.m_ItemIconObject->GetNode()->SetActive(true);
}

void ScrollViewBase::LayOutIfDirty() {
    if (m_IsDirty) {
        RebuildScroll();
        UpdateItemPosition();
    }
}

// Any number of changes to the entries since the last call cost one rebuild here.
void ScrollViewBase::LateUpdate() {
    if (!m_ScrollRect) {
        return;
    }
    LayOutIfDirty();
    if (m_ReserveSetIdx >= 0) {
        SetScrollValueFromIdx(m_ReserveSetIdx);
        // The reserved scroll marks the list dirty again, so this second pass fills the new rows
        // within the same frame.
        LayOutIfDirty();
    }
    if (m_VerticalBar && m_Content->Size().y > 0) {
        // Turns the smallest handle height into a share of the bar, so that a long list does not
        // shrink the handle below it.
        const float least = VERTICAL_SCROLLBAR_MINHEIGHT / m_VerticalBar->GetNode()->Size().y;
        m_VerticalBar->SetSize(std::max(ScrollUtility::VisibleShare(*m_ScrollRect), least));
    }
}

void ScrollViewBase::OnScrollRectValueChanged(Vector2 /*position*/) {
    if (!CanScroll()) {
        return;
    }
    if (m_VerticalBar) {
        ScrollUtility::FollowContent(*m_VerticalBar, *m_ScrollRect);
    }
    UpdateItemPosition();
}

void ScrollViewBase::OnVerticalScrollBarValueChanged(float value) {
    if (CanScroll()) {
        // The bar counts from the bottom and the scroll from the top: at a range of 400, a value
        // of 0.25 scrolls to 300.
        ScrollUtility::SetScroll(*m_ScrollRect, (1 - value) * m_ScrollMaxVertical);
        UpdateItemPosition();
    }
}

void ScrollViewBase::OnDrag(const PointerEventData& event) {
    // A drag may arrive before Setup has found the scroll rect.
    if (m_ScrollRect && m_ScrollRect->Vertical()) {
        ScrollUtility::CancelPressesIfDragged(*GetNode(), event);
    }
}

void ScrollViewBase::OnEndDrag(const PointerEventData& /*event*/) {
    ScrollUtility::FinishPresses(*GetNode());
}
