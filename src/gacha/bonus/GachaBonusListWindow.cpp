/*
 * Lists the bonus items of each step of a step-up lottery and opens scrolled near the player's
 * current step. `Open` rebuilds the rows from nothing: a title, then each step's number followed
 * by its bonuses, then two notes and an empty row. Each row is a copy of one template that can
 * show any kind, and `Show` picks which of its parts is visible. `Update` then hides the rows that
 * lie outside the mask. Most layout parts are optional, and a missing one is skipped.
 */
#include "gacha/bonus/GachaBonusListWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserInventory.h"
#include "gacha/GachaData.h"
#include "gacha/GachaLayoutParts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"

FIELDS(GachaBonusListItem::GachaBonusListItemTitle, textTitle);
FIELDS(GachaBonusListItem::GachaBonusListItemStepNum, goNumbers, goBalloon, trfNum10, trfBase);
FIELDS(GachaBonusListItem::GachaBonusListItemItemDetail, icon, textName, textNum);
FIELDS(GachaBonusListItem::GachaBonusListItemMessage, textMessage);
FIELDS(GachaBonusListItem, m_goTitle, m_goStepNum, m_goItemDetail, m_goItemMessage, m_Alpha, m_title, m_stepNum,
       m_itemDetail, m_Message);
FIELDS(GachaBonusListWindow, m_ListParent, m_ItemTemplate, m_rtfListMask, m_rtfScrollRect, m_rtfContents,
       m_glgContents);
METHODS(GachaBonusListWindow, OnClickCloseButton);

namespace {

using GachaLayoutParts::SetActive;
using GachaLayoutParts::SetText;

/// The largest step number that has one digit.
constexpr int ONE_DIGIT_MAX = 9;

} // namespace

// --- A row ---

void GachaBonusListItem::Show(eKind kind) {
    // Exactly one part matches the kind, so switching a row to a new kind also turns off the part
    // it showed before.
    SetActive(m_goTitle, kind == eKind::Title);
    SetActive(m_goStepNum, kind == eKind::StepNum);
    SetActive(m_goItemDetail, kind == eKind::ItemDetail);
    SetActive(m_goItemMessage, kind == eKind::Message);
}

void GachaBonusListItem::SetTitle(const std::string& text) {
    Show(eKind::Title);
    // The draw's name, as the server's list of draws gives it.
    if (m_title.textTitle) {
        m_title.textTitle->SetServedText(text);
    }
}

void GachaBonusListItem::SetStepNum(int step, bool isCurrent) {
    Show(eKind::StepNum);
    if (m_stepNum.goNumbers) {
        m_stepNum.goNumbers->SetValue(step);
    }
    SetActive(m_stepNum.goBalloon, isCurrent);
    const Handle<Node>& base = m_stepNum.trfBase;
    if (!base) {
        return;
    }
    // The starting position is remembered once, so that a second call shifts from the original
    // place and not from an already shifted one.
    if (!m_BasePosition) {
        m_BasePosition = base->AnchoredPosition();
    }
    // One digit sits where the units of two would.
    const float shift = step <= ONE_DIGIT_MAX && m_stepNum.trfNum10 ? m_stepNum.trfNum10->Size().x : 0.0f;
    // With a tens part 30 wide, step 7 moves the base 30 to the left and step 12 puts it back at
    // its starting position.
    base->SetAnchoredPosition(*m_BasePosition - Vector2(shift, 0));
}

void GachaBonusListItem::SetItemDetail(int itemID, int num) {
    Show(eKind::ItemDetail);
    if (m_itemDetail.icon) {
        m_itemDetail.icon->ApplyItem(itemID, false, true);
    }
    SetText(m_itemDetail.textName, ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), itemID).m_Name);
    SetText(m_itemDetail.textNum, "×" + std::to_string(num));
}

void GachaBonusListItem::SetMessage(const std::string& text) {
    Show(eKind::Message);
    SetText(m_Message.textMessage, text);
}

bool GachaBonusListItem::Hidden() const {
    // A row without a canvas group cannot be faded, so it reports itself as visible.
    return m_Alpha && m_Alpha->Alpha() == 0;
}

void GachaBonusListItem::SetHidden(bool hidden) {
    if (m_Alpha) {
        m_Alpha->SetAlpha(hidden ? 0.0f : 1.0f);
    }
}

// --- The window ---

Handle<GachaBonusListItem> GachaBonusListWindow::AddEntry() {
    // Without a parent or a template no row is made, which is why each caller tests the result.
    if (!m_ListParent || !m_ItemTemplate) {
        return nullptr;
    }
    const Handle<GachaBonusListItem> entry = Instantiate(m_ItemTemplate, m_ListParent);
    const Handle<Node> node = entry->GetNode();
    // Scale and position are reset after parenting, and the copy is switched on in case the
    // template is kept inactive.
    node->SetLocalScale(Vector3::One());
    node->SetLocalPosition(Vector3());
    node->SetActive(true);
    // Kept in display order, because `Open` uses the count as a row index.
    m_dicListItem.emplace_back(entry, node);
    return entry;
}

float GachaBonusListWindow::CalcScrollOffset(int startIndex, int entryCount, float rowHeight, float viewHeight) {
    // With rows 100 high, 12 entries and a view of 500, start index 4 gives 400. Index 9 would
    // give 900 but is held to 1200 - 500 = 700, so the list does not scroll past its end.
    if (startIndex < 1) {
        return 0.0f;
    }
    // A list shorter than its view would come out below zero, and start below its top.
    return std::max(
        std::min(rowHeight * static_cast<float>(startIndex), rowHeight * static_cast<float>(entryCount) - viewHeight),
        0.0f);
}

void GachaBonusListWindow::Open(const GachaData& gacha) {
    // Old rows are removed from the parent and from the list together, so that the indexes counted
    // below start at 0 again.
    if (m_ListParent) {
        for (const Handle<Node>& child : m_ListParent->Children()) {
            child->Destroy();
        }
    }
    m_dicListItem.clear();
    const DatabaseManager& db = DatabaseManager::Current();
    if (const auto title = AddEntry()) {
        title->SetTitle(gacha.m_Name + db.GetTextCommon(eText_CommonDB::GachaBonusListTitle));
    }
    for (const GachaStepData& step : gacha.m_Steps) {
        const bool isCurrent = step.m_Step == gacha.m_StepCurrent;
        if (isCurrent) {
            // Taken before the step's own row is added, so it points at the row above it. If step
            // 1 has 3 bonuses, the title is 0, the step 1, its bonuses 2 to 4, and step 2 starts
            // the view at 4.
            m_listStartIndex = Count(m_dicListItem) - 1;
        }
        if (const auto entry = AddEntry()) {
            entry->SetStepNum(step.m_Step, isCurrent);
        }
        for (const Ref<UserItemData>& bonus : step.m_BonusList) {
            if (const auto entry = AddEntry()) {
                entry->SetItemDetail(bonus->ItemID(), bonus->ItemNum());
            }
        }
    }
    for (const eText_MessageDB note :
         {eText_MessageDB::GachaBonusListFurtherNote1, eText_MessageDB::GachaBonusListFurtherNote2}) {
        if (const auto entry = AddEntry()) {
            entry->SetMessage(db.GetTextMessage(note));
        }
    }
    if (const auto empty = AddEntry()) {
        empty->SetEmpty();
    }
    if (m_ListParent) {
        const float rowHeight = m_glgContents ? m_glgContents->CellSize().y : 0.0f;
        const float viewHeight = m_rtfScrollRect ? m_rtfScrollRect->Size().y : 0.0f;
        // Must follow the last `AddEntry`, since the scroll limit depends on the full number of
        // rows, notes and empty row included.
        const float offset = CalcScrollOffset(m_listStartIndex, Count(m_dicListItem), rowHeight, viewHeight);
        const Vector2 position = m_ListParent->AnchoredPosition();
        m_ListParent->SetAnchoredPosition(Vector2(position.x, offset));
    }
    // The group opens last, when the rows and the scroll position are already set.
    UIGroup::Open();
}

void GachaBonusListWindow::Update() {
    UIGroup::Update();
    if (!m_ListParent || !m_rtfListMask) {
        return;
    }
    const float mask = m_rtfListMask->SizeDelta().y;
    const float rect = m_rtfListMask->Size().y;
    for (const auto& [entry, node] : m_dicListItem) {
        if (!entry || !node) {
            continue;
        }
        // The row's position plus the list's scroll, so the result changes as the player scrolls.
        const float y = m_ListParent->AnchoredPosition().y + node->AnchoredPosition().y;
        const float half = node->Size().y / 2;
        // Half a row of margin keeps a partly visible row shown. With `mask` 0, `rect` 600 and
        // rows 100 high, a row is hidden above 50 and below -650.
        entry->SetHidden(y > mask + half || mask - rect - half - y > 0);
    }
}

void GachaBonusListWindow::OnDestroy() {
    UIGroup::OnDestroy();
    // After this `AddEntry` makes no more rows.
    m_ItemTemplate = nullptr;
}
