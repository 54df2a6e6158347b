/*
 * Fills one cell of the offer title list from its entry: the logo, the lock cover and the marks
 * that the fade is given.
 */
#include "quest/scene/offer/QuestOfferTitleItem.h"

#include "platform/ui/CanvasGroup.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/effects/SwitchFade.h"
#include "ui/widgets/pictures/BannerPictures.h"

FIELDS(QuestOfferTitleItem, m_SwitchFade, m_TitleLogo, m_NewIcon, m_ExistRepeat, m_LockedObj);
REQUIRED(QuestOfferTitleItem, m_SwitchFade, m_TitleLogo, m_NewIcon, m_ExistRepeat, m_LockedObj);

void QuestOfferTitleItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& data = *m_Data.As<QuestOfferTitleItemData>();
    // The cell's own button: a locked work takes no tap.
    m_Button->SetInteractable(!data.m_IsLocked);
    m_LockedObj->SetActive(data.m_IsLocked);
    m_TitleLogo->Apply(data.m_TitleType);
    // The fade gets only the marks that are shown: two when both flags are set, one when a single
    // flag is, and an empty list when neither is.
    std::vector<Handle<CanvasGroup>> marks;
    for (const auto& [mark, isShown] : {std::pair{m_NewIcon, data.m_IsNew}, {m_ExistRepeat, data.m_IsExistRepeat}}) {
        // The active state is set either way, so filling the cell again leaves no mark over from
        // earlier data.
        mark->GetNode()->SetActive(isShown);
        if (isShown) {
            marks.push_back(mark);
        }
    }
    m_SwitchFade->SetTarget(std::move(marks));
}

void QuestOfferTitleItem::Destroy() {
    m_TitleLogo->Destroy();
}
