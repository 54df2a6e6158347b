/*
 * Fills a category cell with its icon, its time label and its marks. ApplyData sets each mark and
 * the label both ways, on or off, so a cell that is given other data keeps none of the former
 * ones.
 */
#include "quest/scene/category/QuestCategoryItem.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/effects/SwitchFade.h"
#include "ui/widgets/pictures/BannerPictures.h"

FIELDS(QuestCategoryItem, m_Icon, m_SpanObj, m_SpanText, m_SwitchFade, m_NewIcon, m_StaminaReduction, m_NewChapter,
       m_Loading);
REQUIRED(QuestCategoryItem, m_Icon, m_SpanObj, m_SpanText, m_SwitchFade, m_NewIcon, m_StaminaReduction, m_NewChapter);
ENUM(QuestCategoryItem::eSpanDispType, None, Span, LossTime);

void QuestCategoryItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    // The data must be a QuestCategoryItemData, as the result of the cast is used without a check.
    const auto& data = *m_Data.As<QuestCategoryItemData>();
    m_Icon->GetNode()->SetActive(true);
    m_Icon->Apply(data.m_EventType);

    std::string span;
    switch (data.m_SpanDispType) {
    case eSpanDispType::Span: span = UIUtility::GetSpanString(data.m_Span); break;
    case eSpanDispType::LossTime: span = DatabaseManager::Current().GetTextCommon(eText_CommonDB::QuestLossTime); break;
    case eSpanDispType::None: break;
    }
    m_SpanText->SetText(span);
    // An empty text hides the whole label, which is how None shows nothing.
    m_SpanObj->SetActive(!span.empty());

    std::vector<Handle<CanvasGroup>> marks;
    for (const auto& [isSet, mark] : {std::pair(data.m_IsNew, m_NewIcon),
                                      {data.m_IsExistStaminaReduction, m_StaminaReduction},
                                      {data.m_IsNewChapter, m_NewChapter}}) {
        mark->GetNode()->SetActive(isSet);
        if (isSet) {
            marks.push_back(mark);
        }
    }
    // Only the marks that are set take part: a cell with new and stamina reduction hands over two,
    // in that order.
    m_SwitchFade->SetTarget(std::move(marks));
}

void QuestCategoryItem::Destroy() {
    m_Icon->Destroy();
}
