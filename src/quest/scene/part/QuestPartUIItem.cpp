/*
 * Fills a part's cell from its entry and passes a tap on to the entry's callback with the part's
 * number.
 */
#include "quest/scene/part/QuestPartUIItem.h"

#include "ui/widgets/pictures/BannerPictures.h"

FIELDS(QuestPartUIItem, m_Image, m_NewIcon, m_StaminaIcon);
REQUIRED(QuestPartUIItem, m_Image, m_NewIcon, m_StaminaIcon);
METHODS(QuestPartUIItem, OnClickItemCallBack);

void QuestPartUIItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& data = *m_Data.As<QuestPartUIItemData>();
    m_Image->Apply(data.m_PartType);
    m_NewIcon->SetActive(data.m_IsNew);
    m_StaminaIcon->SetActive(data.m_IsStaminaReduction);
}

void QuestPartUIItem::Destroy() {
    ScrollItemIcon::Destroy();
    m_Image->Destroy();
}

void QuestPartUIItem::OnClickItemCallBack() {
    // A tap on a cell without an entry does nothing, whereas ApplyData needs the entry to be
    // there.
    if (const auto data = m_Data.As<QuestPartUIItemData>()) {
        data->m_OnClick(data->m_PartType);
    }
}
