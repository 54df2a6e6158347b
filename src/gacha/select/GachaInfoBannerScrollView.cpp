/*
 * Shows the lotteries as an upright list whose cells read their look from shared row data, with
 * fillers behind the real rows to pad a short list. A selection writes the current mark into the
 * rows and raises a flag; the next LateUpdate redraws the cursors and, if the row was out of view,
 * starts an ease that later frames carry on. A click goes the other way, from the cell to the
 * owning screen, which is given the row's index. Setup has to run before the drag callbacks are
 * set, because it looks up the ScrollRectEx that takes them.
 */
#include "gacha/select/GachaInfoBannerScrollView.h"

#include "gacha/GachaLayoutParts.h"
#include "gacha/select/GachaSelectUI.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/ScrollRect.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/scroll/ScrollRectEx.h"

using GachaDefine::eFreeDrawType;

FIELDS(GachaInfoBannerScrollItem, m_Banner, m_Cursor, m_FreeObj, m_Free1Image, m_Free10Image, m_VariableImage);
REQUIRED(GachaInfoBannerScrollItem, m_Banner, m_Cursor);
FIELDS(GachaInfoBannerScrollView);

namespace {

using GachaLayoutParts::SetActive;
using GachaLayoutParts::SetText;

/// Below this a step of the ease is lengthened, so that it ends.
constexpr float MIN_EASE_STEP = 0.01f;
/// Below this the ease has arrived.
constexpr float EASE_ARRIVED = 0.001f;

} // namespace

// --- The cell ---

int GachaInfoBannerScrollItem::GetIndex() const {
    const auto data = m_Data.As<GachaInfoBannerScrollData>();
    // A cell without data answers -1, the same as a filler, so IsFiller covers both.
    return data ? data->m_Index : -1;
}

void GachaInfoBannerScrollItem::ApplyData() {
    const auto data = m_Data.As<GachaInfoBannerScrollData>();
    if (!data) {
        return;
    }
    if (IsFiller()) {
        data->m_IsCurrent = false;
        m_Button->SetInteractable(false);
    } else {
        // Reads the stored lock, so a cell given new data while the list is locked stays
        // unclickable.
        m_Button->SetInteractable(!m_Lock);
    }
    const Ref<Sprite> picture =
        data->m_BannerID.empty() || !data->OwnerUI() ? nullptr : data->OwnerUI()->GetBannerListSprite(data->m_BannerID);
    m_Banner->SetSprite(picture);
    m_Banner->GetNode()->SetActive(picture != nullptr);
    const bool variable = data->m_ContainUnlimitedGemVariable;
    // A free draw takes precedence over the variable mark. With Free10 and the variable flag both
    // set, m_FreeObj and m_Free10Image show and m_VariableImage stays off.
    SetActive(m_FreeObj, data->m_FreeType != eFreeDrawType::None || variable);
    SetActive(m_Free1Image, data->m_FreeType == eFreeDrawType::Free1);
    SetActive(m_Free10Image, data->m_FreeType == eFreeDrawType::Free10);
    SetActive(m_VariableImage, data->m_FreeType == eFreeDrawType::None && variable);
    RefreshCursor();
    ScrollItemIcon::ApplyData();
}

void GachaInfoBannerScrollItem::RefreshCursor() {
    const auto data = m_Data.As<GachaInfoBannerScrollData>();
    m_Cursor->SetActive(data && data->m_IsCurrent);
}

void GachaInfoBannerScrollItem::Destroy() {
    m_Banner->SetSprite(nullptr);
}

void GachaInfoBannerScrollItem::OnClickBanner() {
    const auto data = m_Data.As<GachaInfoBannerScrollData>();
    if (data && data->m_Index >= 0 && data->OwnerUI()) {
        data->OwnerUI()->SetCurrentGacha(data->m_Index);
    }
}

// The state is stored as well as applied, because ApplyData sets the button again. Fillers are
// passed over, or unlocking would make them clickable.
void GachaInfoBannerScrollItem::Lock(bool isLock) {
    m_Lock = isLock;
    if (!IsFiller()) {
        m_Button->SetInteractable(!isLock);
    }
}

// --- The list ---

void GachaInfoBannerScrollView::Setup() {
    ScrollViewBase::Setup();
    m_DummyItemDataList.clear();
    m_ScrollRectEx = m_ScrollRect ? m_ScrollRect->GetNode()->GetComponent<ScrollRectEx>() : nullptr;
    m_CurrentIndex = -1;
    m_UpdateCursorAnimation = false;
    m_PlayingMoveAnimation = false;
    m_ExecEasing = false;
}

void GachaInfoBannerScrollView::RemoveAll() {
    // Cleared together with the rows, since RealCount subtracts this list's size from the row
    // count.
    m_DummyItemDataList.clear();
    ScrollViewBase::RemoveAll();
}

float GachaInfoBannerScrollView::ViewportHeight() const {
    return m_ScrollRect ? m_ScrollRect->Viewport()->Size().y : GetNode()->Size().y;
}

float GachaInfoBannerScrollView::ContentHeight() const {
    return m_Content ? m_Content->Size().y : 0.0f;
}

// Takes rows off the height left between the margins; the last row may fit without a gap after it.
// With a view of 500, margin 10, rows of 100 and gap 10, 480 shrinks to 370, 260, 150 and 40: four
// rows, or five rounded up for the 40 left. A row height of 0 skips the loop, which would
// otherwise not end.
int GachaInfoBannerScrollView::CalcItemCountJustFit(bool isRoundUp) const {
    float left = ViewportHeight() - 2 * m_MarginY;
    int count = 0;
    while (m_ItemHeight > 0) {
        if (left >= m_ItemHeight + m_SpaceY) {
            left -= m_ItemHeight + m_SpaceY;
        } else if (left >= m_ItemHeight) {
            left -= m_ItemHeight;
        } else {
            break;
        }
        ++count;
    }
    if (isRoundUp && left > 0) {
        ++count;
    }
    return count;
}

int GachaInfoBannerScrollView::CalcDummyCount(bool isRoundUp) const {
    // Fillers already added count as rows here, so the answer shrinks with each AddDummy. If five
    // rows fit and three exist, it is 2; with seven rows it is 0.
    return std::max(CalcItemCountJustFit(isRoundUp) - Count(m_ItemDataList), 0);
}

void GachaInfoBannerScrollView::AddDummy(const Ref<GachaInfoBannerScrollData>& data) {
    m_DummyItemDataList.push_back(data);
    AddItem(data);
}

int GachaInfoBannerScrollView::RealCount() const {
    const int rows = Count(m_ItemDataList);
    return std::clamp(rows - Count(m_DummyItemDataList), 0, rows);
}

// Refuses the current row, fillers and anything out of range. Rows are matched by m_Index, so a
// filler's -1 is never marked. The cells themselves change in UpdateCursor, at the next
// LateUpdate.
bool GachaInfoBannerScrollView::SetSelectIndex(int index) {
    if (index == m_CurrentIndex || index < 0 || index >= RealCount()) {
        return false;
    }
    m_CurrentIndex = index;
    for (const Ref<ScrollItemData>& row : m_ItemDataList) {
        const auto data = row.As<GachaInfoBannerScrollData>();
        data->SetCurrent(data->m_Index == index);
    }
    m_UpdateCursorAnimation = true;
    return true;
}

bool GachaInfoBannerScrollView::Prev() {
    if (RealCount() <= 0 || m_CurrentIndex - 1 < 0) {
        return false;
    }
    m_ExecEasing = IsOutsideViewport(m_CurrentIndex - 1);
    return SetSelectIndex(m_CurrentIndex - 1);
}

// Stops at the last real row without wrapping. With nothing selected yet, -1 + 1 selects row 0.
bool GachaInfoBannerScrollView::Next() {
    if (m_CurrentIndex + 1 < 0 || m_CurrentIndex + 1 >= RealCount()) {
        return false;
    }
    m_ExecEasing = IsOutsideViewport(m_CurrentIndex + 1);
    return SetSelectIndex(m_CurrentIndex + 1);
}

bool GachaInfoBannerScrollView::IsOutsideViewport(int index) const {
    const Handle<Camera>& camera = GameSystem::Inst()->UICamera();
    const Handle<Node> viewport = m_ScrollRect ? m_ScrollRect->Viewport() : Handle<Node>(GetNode());
    const Rect view = UIUtility::CalcurateScreenSpaceRect(viewport, camera);
    for (const Ref<DispItem>& item : m_ActiveDispItemList) {
        const auto cell = item->m_ItemIconObject.As<GachaInfoBannerScrollItem>();
        if (item->m_Visible && cell && cell->GetIndex() == index) {
            return !UIUtility::ContainRect(view, UIUtility::CalcurateScreenSpaceRect(cell->RectTransform(), camera));
        }
    }
    // A row with no visible cell on show counts as outside, so selecting it starts an ease.
    return true;
}

void GachaInfoBannerScrollView::ReserveImmediateScroll(int index) {
    m_ImmediateScroll = true;
    m_ImmediateScrollTargetIndex = index;
}

// 1 is the top of the list and 0 its end, with rows taken as equal shares of the content. For a
// view of 400, content of 1000 and row 5 of 10, rate 0 gives 1 - 0.5 / 0.6 = 0.17 and rate 1 gives
// 1 - (0.6 - 0.4) / 0.6 = 0.67. Rows near either end can fall outside the range and are clamped:
// row 9 at rate 0 gives -0.5, so 0.
float GachaInfoBannerScrollView::CalcNormalizePosition(int index, int indexMax, float rate) const {
    const float view = ViewportHeight();
    const float content = ContentHeight();
    // A list no taller than its view cannot move: it stays at its top.
    if (content <= view || indexMax <= 0) {
        return 1.0f;
    }
    const float position =
        1.0f - ((static_cast<float>(index) + rate) / static_cast<float>(indexMax) - view * rate / content) /
                   (1.0f - view / content);
    return std::clamp(position, 0.0f, 1.0f);
}

float GachaInfoBannerScrollView::Position() const {
    return m_ScrollRect ? m_ScrollRect->VerticalNormalizedPosition() : 1.0f;
}

void GachaInfoBannerScrollView::SetPosition(float position) {
    SetScrollNormalizedPosition(position);
    UpdateItemPosition();
}

void GachaInfoBannerScrollView::LateUpdate() {
    // The cursor goes first, so an ease it starts takes its first step in the same frame. A
    // reserved jump comes after the base update and overrides that frame's step.
    UpdateCursor();
    UpdateMove();
    ScrollViewBase::LateUpdate();
    if (m_ImmediateScroll) {
        m_ImmediateScroll = false;
        SetPosition(CalcNormalizePosition(m_ImmediateScrollTargetIndex, Count(m_ItemDataList), 0.0f));
    }
    if (m_ScrollRectEx && m_ScrollRectEx->IsDrag()) {
        OnDragAction();
    }
}

void GachaInfoBannerScrollView::UpdateCursor() {
    if (!m_UpdateCursorAnimation) {
        return;
    }
    for (const Handle<ScrollItemIcon>& icon : GetItemInstAll()) {
        if (const auto cell = icon.As<GachaInfoBannerScrollItem>()) {
            cell->RefreshCursor();
        }
    }
    if (m_ExecEasing) {
        m_ExecEasing = false;
        const int rows = Count(m_ItemDataList);
        const float top = CalcNormalizePosition(m_CurrentIndex, rows, 0.0f);
        const float bottom = CalcNormalizePosition(m_CurrentIndex, rows, 1.0f);
        const float now = Position();
        // Picks the shorter way to bring the row into view. From the top, 1.0, a row with top 0.17
        // and bottom 0.67 is eased to 0.67, which sets it at the lower edge.
        const float target = std::abs(bottom - now) < std::abs(top - now) ? bottom : top;
        if (target != now) {
            m_EaseEndPosition = target;
            m_PlayingMoveAnimation = true;
        }
    }
    m_UpdateCursorAnimation = false;
}

void GachaInfoBannerScrollView::UpdateMove() {
    if (!m_PlayingMoveAnimation) {
        return;
    }
    const float now = Position();
    // The step is a share of the distance left, so the move slows as it nears the end. At 60
    // frames a second it is a sixth: 0.5 to go gives about 0.083.
    float step = Time::Delta() * (m_EaseEndPosition - now) * ADJUST_SPEED;
    if (std::abs(step) < EASE_ARRIVED) {
        m_PlayingMoveAnimation = false;
        SetPosition(m_EaseEndPosition);
        return;
    }
    if (std::abs(step) < MIN_EASE_STEP) {
        step = std::copysign(MIN_EASE_STEP, step);
    }
    // Ends the ease when the step would reach or pass the target. A frame of 0.2 seconds asks for
    // twice the distance, and without this the list would overshoot.
    if (std::abs(m_EaseEndPosition - now) <= std::max(std::abs(step), MIN_EASE_STEP)) {
        m_PlayingMoveAnimation = false;
        SetPosition(m_EaseEndPosition);
        return;
    }
    SetPosition(now + step);
}

void GachaInfoBannerScrollView::Lock(bool isLock) {
    for (const Handle<ScrollItemIcon>& icon : GetItemInstAll()) {
        if (const auto cell = icon.As<GachaInfoBannerScrollItem>()) {
            cell->Lock(isLock);
        }
    }
    if (m_ScrollRectEx) {
        m_ScrollRectEx->SetEnabled(!isLock);
    }
}

bool GachaInfoBannerScrollView::IsDrag() const {
    return m_ScrollRectEx && m_ScrollRectEx->IsDrag();
}

void GachaInfoBannerScrollView::SetOnBeginDragCallback(Callback<Handle<Node>, bool&> callback) {
    if (m_ScrollRectEx) {
        m_ScrollRectEx->SetOnBeginDragCallback(std::move(callback));
    }
}

void GachaInfoBannerScrollView::SetOnEndDragCallback(Callback<Handle<Node>> callback) {
    if (m_ScrollRectEx) {
        m_ScrollRectEx->SetOnEndDragCallback(std::move(callback));
    }
}

void GachaInfoBannerScrollView::OnClickIconCallBack(const Handle<ScrollItemIcon>& icon) {
    if (const auto cell = icon.As<GachaInfoBannerScrollItem>()) {
        cell->OnClickBanner();
    }
}
