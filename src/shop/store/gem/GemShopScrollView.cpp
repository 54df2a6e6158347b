/*
 * Picks the cell that the product list copies for a category and measures it, so the list can work
 * out how many fit.
 */
#include "shop/store/gem/GemShopScrollView.h"

#include "ui/widgets/list/ScrollItemIcon.h"

FIELDS(GemShopScrollView::ScrollItemIconArray, m_Array);
FIELDS(GemShopScrollView, m_ItemIconTemplateList);

void GemShopScrollView::SetCurrentTemplate(GemShopCommon::eCategory category, int index) {
    if (!HasIndex(m_ItemIconTemplateList, category) || m_ItemIconTemplateList[ToInt(category)].m_Array.empty()) {
        return;
    }
    const auto& looks = m_ItemIconTemplateList[ToInt(category)].m_Array;
    // With three looks, index 5 gives the last and -1 the first.
    m_ItemIconTemplate = looks[Clamp(index, 0, Count(looks) - 1)];
    const Vector2 size = m_ItemIconTemplate->GetNode()->Size();
    m_ItemWidth = size.x;
    m_ItemHeight = size.y;
    CalcViewItemMax();
}
