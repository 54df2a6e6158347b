/*
 * Fills the cells of the character list from their row data and passes presses on to the callbacks
 * kept in that data. The mark of the current choice lives in the rows, not in the cells, so a cell
 * redrawn from its row shows the right cursor. SetCurrentCursor therefore updates the rows first
 * and then refreshes the cells that exist.
 */
#include "gacha/selection/GachaSelectionScrollView.h"

#include "ui/framework/UIDefine.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(GachaSelectionScrollItem, m_IconCloner, m_ColorGroup, m_PossessionObj, m_CurrentCursor);
REQUIRED(GachaSelectionScrollItem, m_IconCloner, m_CurrentCursor);
METHODS(GachaSelectionScrollItem, OnClick, OnHold);
FIELDS(GachaSelectionScrollView);

void GachaSelectionScrollItem::ApplyData() {
    const auto data = m_Data.As<GachaSelectionScrollItemData>();
    if (!data) {
        return;
    }
    m_IconCloner->GetInst<CharaIconWithFrame>()->ApplyCharaID(data->m_CharaID);
    if (m_PossessionObj && m_PossessionObj->IsActiveSelf() != data->m_Possession) {
        m_PossessionObj->SetActive(data->m_Possession);
    }
    RefreshCurrent();
    ScrollItemIcon::ApplyData();
}

void GachaSelectionScrollItem::RefreshCurrent() {
    const auto data = m_Data.As<GachaSelectionScrollItemData>();
    if (!data) {
        return;
    }
    m_CurrentCursor->SetActive(data->IsCurrent());
    if (!m_ColorGroup) {
        return;
    }
    // An owned character is dimmed, unless it is the choice.
    if (data->m_Possession && !data->IsCurrent()) {
        m_ColorGroup->ChangeColor(UIDefine::CANT_COLOR, ColorGroup::eColorBlendMode::Mul, 1.0f);
    } else {
        // A cell is refreshed again when the choice moves, so a tint from an earlier call has to
        // be taken back, as when an owned character becomes the choice.
        m_ColorGroup->RevertColor();
    }
}

void GachaSelectionScrollItem::OnClick() {
    if (const auto data = m_Data.As<GachaSelectionScrollItemData>()) {
        data->m_OnClick(data->m_CharaID);
    }
}

void GachaSelectionScrollItem::OnHold() {
    if (const auto data = m_Data.As<GachaSelectionScrollItemData>()) {
        data->m_OnHold(data->m_CharaID);
    }
}

void GachaSelectionScrollView::SetCurrentCursor(int charaId) {
    // Rows must be GachaSelectionScrollItemData, since the cast result is used directly. An ID
    // that no row has, such as -1, clears the cursor everywhere.
    for (const Ref<ScrollItemData>& row : m_ItemDataList) {
        const auto data = row.As<GachaSelectionScrollItemData>();
        data->SetCurrent(data->m_CharaID == charaId);
    }
    for (const Handle<ScrollItemIcon>& icon : GetItemInstAll()) {
        if (const auto cell = icon.As<GachaSelectionScrollItem>()) {
            cell->RefreshCurrent();
        }
    }
}
