/*
 * Fills a list cell with a bonus item's framed icon and its count, and opens the item's detail
 * window when the cell is clicked.
 */
#include "gacha/bonus/GachaBonusScrollItem.h"

#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"

FIELDS(GachaBonusScrollItem, m_ItemIconWithFrameCloner, m_Text);
REQUIRED(GachaBonusScrollItem, m_ItemIconWithFrameCloner);

void GachaBonusScrollItemData::OnClickItemCallBack() {
    ScrollItemData::OnClickItemCallBack();
    GameSystem::Inst()->GetItemDetailWindow()->OpenItem(m_ItemID);
}

void GachaBonusScrollItem::ApplyData() {
    const auto data = m_Data.As<GachaBonusScrollItemData>();
    if (!data) {
        return;
    }
    m_ItemIconWithFrameCloner->GetInst<ItemIconWithFrame>()->Apply(data->m_ItemID, false, true);
    // The count label is optional, while the icon cloner is required. A count below 1 hides the
    // label, so 0 leaves a bare icon and 3 puts an x before the number.
    if (m_Text) {
        m_Text->GetNode()->SetActive(data->m_Num >= 1);
        if (data->m_Num >= 1) {
            m_Text->SetText("x" + UIUtility::ItemHaveNumToString(data->m_Num, false));
        }
    }
    ScrollItemIcon::ApplyData();
}

void GachaBonusScrollItem::Destroy() {
    m_ItemIconWithFrameCloner->GetInst<ItemIconWithFrame>()->Destroy();
}
