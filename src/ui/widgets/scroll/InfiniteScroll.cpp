/*
 * Shows a long row of entries with a few pages that are used again and again. Setup measures the
 * page and the view; Update creates missing pages, then follows a drag or settles on the selected
 * page; LateUpdate advances a running ease and places the pages where the row now stands. Moves
 * and edits set m_IsDirty, so pages are placed at most once a frame. A page is in either the
 * active or the empty list. Setup must come before AddItem, which needs the scroll rect and the
 * page size.
 */
#include "ui/widgets/scroll/InfiniteScroll.h"

#include "platform/ui/events/EventSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/scroll/PageSignal.h"
#include "ui/widgets/scroll/ScrollRectEx.h"
#include "ui/widgets/scroll/ScrollUtility.h"

FIELDS(InfiniteScrollItem);
ENUM(InfiniteScroll::eScrollDirection, Horizontal, Vertical);
FIELDS(InfiniteScroll, m_ItemTemplate, m_Direction, m_Adjust, m_AdjustSpeed, m_Signal, m_NotInfinite);
REQUIRED(InfiniteScroll, m_ItemTemplate);
METHODS(InfiniteScroll, OnClickRightButtonCallBack, OnClickLeftButtonCallBack);

namespace {

/// An ease whose step is smaller has arrived.
constexpr float NEGLIGIBLE_STEP = 0.001f;
/// No ease is started when the normalised way, times the width of the view, is at most this.
constexpr float JUMP_DISTANCE = 10;

} // namespace

void InfiniteScroll::Setup() {
    // Listeners are bound on the first call only; later calls just measure again and recount the
    // pages.
    if (!std::exchange(m_IsDonePrepare, true)) {
        m_ScrollRect = GetComponent<ScrollRectEx>();
        m_ScrollRect->OnValueChanged() += Bind(this, [this](Vector2) { OnScrollValueChanged(); });
        if (m_Signal) {
            m_Signal->OnClickButton() += Bind(this, &InfiniteScroll::OnClickSignalCallBack);
        }
    }
    const Vector2 pageSize = m_ItemTemplate->GetNode()->Size();
    m_ItemWidth = pageSize.x;
    m_ItemHeight = pageSize.y;
    // A view of 1000 with pages of 200 gives 6, since a row between two pages shows a piece of one
    // more. Pages of 400 give 3.
    m_MaxDispItem = std::max(TruncToInt(ViewSize() / PageSize()) + 1, MIN_DISP_ITEM);
    m_DispItemNum = Count(m_EmptyInstList) + Count(m_ActiveInstList);
    SetNotInfiniteFlag(m_NotInfinite);
}

void InfiniteScroll::SetNotInfiniteFlag(bool flg) {
    m_NotInfinite = flg;
    if (m_ScrollRect) {
        m_ScrollRect->SetInertia(flg);
        m_ScrollRect->SetMovement(flg ? ScrollRect::Movement::Elastic : ScrollRect::Movement::Unrestricted);
    }
}

void InfiniteScroll::AddItem(const Ref<InfiniteScrollItemData>& data) {
    m_ItemList.push_back(data);
    m_ScrollMax = PageSize() * Count(m_ItemList);

    Node& content = *m_ScrollRect->Content();
    Vector2 anchorMin = content.AnchorMin();
    Vector2 anchorMax = content.AnchorMax();
    Vector2 size = content.SizeDelta();
    // With both anchors at one point, the size delta along this axis is the size itself.
    anchorMin[AxisIndex()] = anchorMax[AxisIndex()] = 0;
    size[AxisIndex()] = m_ScrollMax;
    content.SetAnchors(anchorMin, anchorMax);
    content.SetSizeDelta(size);

    if (!IsHorizontal() && HiddenLength() >= 0) {
        m_ScrollRect->SetVertical(true);
    }
    m_ScrollRect->SetHorizontal(Count(m_ItemList) > 1);
    if (m_Signal) {
        m_Signal->SetPageMax(Count(m_ItemList));
        m_Signal->SetPage(EntryAt(m_NowSelect));
    }
    m_IsDirty = true;
}

void InfiniteScroll::Remove(const Ref<InfiniteScrollItemData>& data) {
    RemoveFirst(m_ItemList, data);
    Refresh();
}

void InfiniteScroll::RemoveAll() {
    m_ItemList.clear();
    Refresh();
}

void InfiniteScroll::ChangeItemData(int idx, const Ref<InfiniteScrollItemData>& data) {
    m_ItemList.at(idx) = data;
    Refresh();
}

void InfiniteScroll::Refresh() {
    // Free appends to the empty list, so the loop below reaches these pages as well.
    for (const Handle<InfiniteScrollItem>& page : std::exchange(m_ActiveInstList, {})) {
        Free(page);
    }
    // The free ones too: their index may now be another entry's.
    for (const Handle<InfiniteScrollItem>& page : m_EmptyInstList) {
        page->SetPosIdx(-1);
        page->SetDataIdx(-1);
    }
    m_IsDirty = true;
}

void InfiniteScroll::ForceApply() {
    for (const Handle<InfiniteScrollItem>& page : m_ActiveInstList) {
        page->Apply(m_ItemList.at(page->DataIdx()));
    }
    for (const Handle<InfiniteScrollItem>& page : m_EmptyInstList) {
        // With no entry noted, Place draws the page again when it is next used.
        page->SetDataIdx(-1);
    }
}

void InfiniteScroll::Destroy() {
    Refresh();
    for (const Handle<InfiniteScrollItem>& page : std::exchange(m_EmptyInstList, {})) {
        page->Destroy();
        page->GetNode()->Destroy();
    }
    // Update creates pages while this count is below the maximum, so a full count holds it back
    // until Setup counts again.
    m_DispItemNum = m_MaxDispItem;
}

int InfiniteScroll::EntryAt(int position) const {
    const int count = Count(m_ItemList);
    // The second modulo is for negative positions: with 5 entries, -1 gives -1, then 4. Position 7
    // gives 2.
    return count > 0 ? (position % count + count) % count : 0;
}

int InfiniteScroll::GetNowSelectDataIdx() const {
    return m_NotInfinite ? Clamp(m_NowSelect, 0, Count(m_ItemList) - 1) : EntryAt(m_NowSelect);
}

void InfiniteScroll::SetNowSelect(int idx) {
    if (idx == m_NowSelect) {
        return;
    }
    m_IsDirty = true;
    m_NowSelect = idx;
    m_OnChangedCurrent();
    if (m_NotInfinite) {
        m_NowSelect = GetNowSelectDataIdx();
    }
    if (m_Signal) {
        m_Signal->SetPage(GetNowSelectDataIdx());
    }
}

void InfiniteScroll::SetSelectIdx(int idx, bool move) {
    SetNowSelect(idx);
    m_IsDirty = true;
    // Otherwise AdjustHorizontal would keep the running ease with its old goal.
    StopEase();
    AdjustPosition(move);
}

void InfiniteScroll::OnClickSignalCallBack(int idx) {
    const int count = Count(m_ItemList);
    if (count == 0) {
        return;
    }
    // Looks for the copy of the entry nearest to the selected position. In a looping row of 5 at
    // position 9, dot 0 first gives 5, which is 4 pages back, so it becomes 10, one page on.
    int target = idx + m_NowSelect / count * count;
    if (m_NowSelect - target > count / 2) {
        target += count;
    } else if (m_NowSelect - target < -(count / 2)) {
        target -= count;
    }
    SetSelectIdx(target, true);
}

void InfiniteScroll::Turn(int direction) {
    WrapPosition();
    SetSelectIdx(m_NowSelect + direction, true);
    // The nearest copy of the page may lie the other way.
    if (!m_NotInfinite && HiddenLength() > 0 && (m_EaseGoal - GetNormalizedScrollValue()) * direction < 0) {
        // With two entries the other page is half a round away on both sides, so the nearest copy
        // alone does not settle the direction.
        m_EaseGoal += LoopLength() * direction;
    }
}

void InfiniteScroll::OnScrollValueChanged() {
    if (!m_ScrollRect->IsDrag()) {
        m_OnDragAction();
    }
    m_IsDirty = true;
}

void InfiniteScroll::OnDrag(const PointerEventData& event) {
    if (m_ScrollRect && m_ScrollRect->Horizontal()) {
        ScrollUtility::CancelPressesIfDragged(*GetNode(), event);
    }
}

void InfiniteScroll::OnEndDrag(const PointerEventData& /*event*/) {
    // A possible flick is left to Settle, which cancels the presses instead.
    if (!m_IsReserveFlick) {
        ScrollUtility::FinishPresses(*GetNode());
    }
}

void InfiniteScroll::ForceReleaseDrag() {
    m_ScrollRect->ReleaseDrag();
    m_IsReserveFlick = false;
    EventSystem::DropPointers();
}

float InfiniteScroll::ViewSize() const {
    return m_ScrollRect->Viewport()->Size()[AxisIndex()];
}

float InfiniteScroll::HiddenLength() const {
    return m_ScrollRect->Content()->Size()[AxisIndex()] - ViewSize();
}

float InfiniteScroll::GoalOf(int position) const {
    // With a view of 1000 and 5 pages of 400, the hidden length is 1000: position 0 gives -0.3 and
    // position 2 gives 0.5.
    return (PageSize() * position + (PageSize() - ViewSize()) / 2) / HiddenLength();
}

float InfiniteScroll::GetNormalizedScrollValue() const {
    return m_ScrollRect->NormalizedPosition()[AxisIndex()];
}

void InfiniteScroll::SetNormalizedScrollValue(float value) {
    if (IsHorizontal()) {
        m_ScrollRect->SetHorizontalNormalizedPosition(value);
    } else {
        m_ScrollRect->SetVerticalNormalizedPosition(value);
    }
}

void InfiniteScroll::ReadScrollValue() {
    const Vector3 place = m_ScrollRect->Content()->LocalPosition();
    m_ScrollValue = IsHorizontal() ? -place.x : place.y;
}

int InfiniteScroll::PositionInView() const {
    // Rounds down, not towards zero: -100 with pages of 400 is position -1.
    return FloorToInt(m_ScrollValue / PageSize());
}

void InfiniteScroll::Update() {
    if (m_ItemList.empty()) {
        return;
    }
    if (m_DispItemNum < m_MaxDispItem) {
        CreatePage();
    }
    if (m_ScrollRect->IsDrag()) {
        FollowDrag();
    } else if (m_Adjust) {
        Settle();
    }
}

void InfiniteScroll::CreatePage() {
    constexpr Vector2 TOP_LEFT{0, 1};
    const Handle<InfiniteScrollItem> page = Instantiate(m_ItemTemplate, m_ScrollRect->Content());
    // Place measures from the top left corner of the content to the middle of the page.
    page->GetNode()->SetAnchors(TOP_LEFT, TOP_LEFT);
    page->GetNode()->SetPivot({0.5f, 0.5f});
    page->GetNode()->SetSize({m_ItemWidth, m_ItemHeight});
    page->SetScroll(this);
    page->Setup();
    Free(page);
    ++m_DispItemNum;
}

void InfiniteScroll::FollowDrag() {
    m_OnDragAction();
    StopEase();
    const float before = m_ScrollValue;
    ReadScrollValue();
    SetNowSelect(PositionInView());
    // The scroll value grows towards later pages, so a move that way adds a negative amount.
    m_ScrollMove += before - m_ScrollValue;
    m_IsReserveFlick = m_EnableReserveFlick && std::abs(m_ScrollMove) > CustomButton::SCROLL_THRESHOLD &&
                       m_ScrollRect->DragTime() < FLICK_THRESHOLD;
}

void InfiniteScroll::Settle() {
    if (std::exchange(m_IsReserveFlick, false)) {
        // A longer drag has turned the page already.
        if (std::abs(m_ScrollMove) < PageSize() / 2) {
            // With pages of 400, a quick drag of -150 has not carried the next page into the
            // middle, so it is turned here.
            SetSelectIdx(m_NowSelect + (m_ScrollMove < 0 ? 1 : -1), true);
        }
        ScrollUtility::CancelPresses(*GetNode());
    }
    m_ScrollMove = 0;
    AdjustPosition(true);
    ReadScrollValue();
    m_IsDirty = true;
}

void InfiniteScroll::AdjustPosition(bool isEased) {
    if (IsHorizontal()) {
        AdjustHorizontal(isEased);
    } else if (isEased) {
        m_OnDragAction();
    } else {
        SetNormalizedScrollValue(HiddenLength() > 0 ? GoalOf(m_NowSelect) : 0.5f);
    }
}

void InfiniteScroll::WrapPosition() {
    if (m_NotInfinite || !IsHorizontal() || m_ItemList.empty() || HiddenLength() <= 0) {
        return;
    }
    // The tolerance keeps a row that rests at an end from jumping a round for a rounding error.
    const float position = GetNormalizedScrollValue();
    float shift = 0;
    // With a round of 2, 2.5 becomes 0.5 and -0.3 becomes 1.7. A round is longer than 1, so 1.1
    // first drops to -0.9 and the second loop brings it back: the shift is 0 and the row is left
    // alone.
    while (position + shift > 1 + NEGLIGIBLE_STEP) {
        shift -= LoopLength();
    }
    while (position + shift < -NEGLIGIBLE_STEP) {
        shift += LoopLength();
    }
    if (shift != 0) {
        SetNormalizedScrollValue(position + shift);
        // The goal moves along, so a running ease keeps its remaining way.
        m_EaseGoal += shift;
    }
}

void InfiniteScroll::AdjustHorizontal(bool isEased) {
    WrapPosition();
    // Settle comes here in each frame without a drag, and must not restart an ease that is under
    // way.
    if (isEased && m_IsEasing) {
        return;
    }
    const bool canMove = HiddenLength() > 0 && !m_ItemList.empty();
    const float position = GetNormalizedScrollValue();
    float goal = canMove ? GoalOf(GetNowSelectDataIdx()) : 0;
    if (isEased && canMove && !m_NotInfinite) {
        // Takes the nearest copy. With a round of 2, going from the last of 5 pages at 1.3 to the
        // first at -0.3 is -0.8 rounds, rounded to -1, so the goal becomes 1.7: one page on
        // instead of four back.
        goal -= LoopLength() * RoundToInt((goal - position) / LoopLength());
    }
    if (isEased && std::abs(goal - position) * ViewSize() > JUMP_DISTANCE) {
        m_OnDragAction();
        ScrollEase(goal);
    } else {
        SetNormalizedScrollValue(goal);
        StopEase();
    }
}

void InfiniteScroll::ScrollEase(float goal) {
    m_EaseGoal = goal;
    m_IsEasing = true;
}

void InfiniteScroll::UpdateEase() {
    const float position = GetNormalizedScrollValue();
    const float rest = m_EaseGoal - position;
    const float wanted = std::abs(rest) * m_AdjustSpeed * Time::Delta();
    const float step = std::max(wanted, MINSPEED);
    // The step shrinks with the remaining way but not below MINSPEED. At speed 10 and 60 frames a
    // second, a rest of 0.6 moves by 0.1 and a rest of 0.03 by 0.01; a rest of 0.009 is less than
    // one step and ends at the goal.
    if (wanted < NEGLIGIBLE_STEP || step >= std::abs(rest)) {
        SetNormalizedScrollValue(m_EaseGoal);
        OnCompleteEase();
    } else {
        SetNormalizedScrollValue(position + step * Sign(rest));
    }
    m_IsDirty = true;
    m_OnDragAction();
}

void InfiniteScroll::LateUpdate() {
    if (m_IsEasing) {
        UpdateEase();
    }
    // Cleared before the call, because PlacePages sets it again when it runs out of free pages.
    if (std::exchange(m_IsDirty, false) && m_IsDonePrepare && !m_ItemList.empty()) {
        PlacePages();
    }
}

void InfiniteScroll::PlacePages() {
    ReadScrollValue();
    const int span = m_MaxDispItem;
    int first = PositionInView() - span / 2;
    if (m_NotInfinite) {
        // With 5 entries and a span of 3, the last page in view gives 2, so 2 to 4 are placed.
        // With only 2 entries this becomes -1, and isWanted drops the negative position.
        first = std::min(std::max(first, 0), Count(m_ItemList) - span);
    }
    const auto isWanted = [&](int position) {
        return position >= first && position < first + span && (position >= 0 || !m_NotInfinite);
    };
    std::erase_if(m_ActiveInstList, [&](const Handle<InfiniteScrollItem>& page) {
        if (isWanted(page->PosIdx())) {
            return false;
        }
        Free(page);
        return true;
    });

    // From the middle on, so that the page in view comes first while there are too few.
    for (int i = 0; i < span; ++i) {
        // With a span of 3 and first at -1, the order is 0, 1, -1.
        const int position = first + (span / 2 + i) % span;
        const auto holds = [&](const Handle<InfiniteScrollItem>& page) { return page->PosIdx() == position; };
        if (!isWanted(position) || std::ranges::any_of(m_ActiveInstList, holds)) {
            continue;
        }
        if (m_EmptyInstList.empty()) {
            // Update may create another page in the next frame, so the placing is tried again
            // then.
            m_IsDirty = true;
            return;
        }
        Place(position);
    }
}

void InfiniteScroll::Place(int position) {
    const int entry = EntryAt(position);
    // A free page that still shows this entry is preferred, as it need not be drawn again. The
    // caller has made sure that a free page exists.
    const int drawn = FindIndex(m_EmptyInstList, [&](const auto& page) { return page->DataIdx() == entry; });
    const Handle<InfiniteScrollItem> page = m_EmptyInstList[std::max(drawn, 0)];
    RemoveFirst(m_EmptyInstList, page);
    m_ActiveInstList.push_back(page);

    page->SetDataIdx(entry);
    page->SetPosIdx(position);
    // In a horizontal row with pages of 400 by 300, position 2 is centred at 1000 across and 150
    // down; down is negative.
    const Vector2 cell = IsHorizontal() ? Vector2(position + 0.5f, 0.5f) : Vector2(0.5f, position + 0.5f);
    page->GetNode()->SetAnchoredPosition({m_ItemWidth * cell.x, -m_ItemHeight * cell.y});
    page->GetNode()->SetActive(true);
    if (drawn < 0) {
        page->Apply(m_ItemList[entry]);
    }
}

// The caller takes the page out of the active list. Its entry index stays, so that Place can find
// it again.
void InfiniteScroll::Free(const Handle<InfiniteScrollItem>& page) {
    page->GetNode()->SetActive(false);
    m_EmptyInstList.push_back(page);
}
