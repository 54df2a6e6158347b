#pragma once

#include "quest/QuestDefine.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class CanvasGroup;
class QuestEventTypeIcon;
class SwitchFade;
class Text;

/// A cell of the quest categories: the main story, or one event type.
class QuestCategoryItem : public ScrollItemIcon {
    COMPONENT(QuestCategoryItem, ScrollItemIcon);

public:
    enum class eSpanDispType { None, Span, LossTime };

    void ApplyData() override;
    void Destroy() override;

private:
    Handle<QuestEventTypeIcon> m_Icon;
    Handle<Node> m_SpanObj;
    Handle<Text> m_SpanText;
    Handle<SwitchFade> m_SwitchFade;
    Handle<CanvasGroup> m_NewIcon;
    Handle<CanvasGroup> m_StaminaReduction;
    Handle<CanvasGroup> m_NewChapter;
    /// Shown by the layout while the icon loads.
    Handle<Node> m_Loading;
};

/// One entry of the category list.
class QuestCategoryItemData : public ScrollItemData {
public:
    using OnClickCallback = Callback<QuestDefine::eUICategory, int>;

    QuestCategoryItemData(QuestDefine::eUICategory category, int eventType,
                          QuestCategoryItem::eSpanDispType spanDispType, TimeSpan span, bool isExistStaminaReduction,
                          bool isNew, bool isNewChapter, OnClickCallback onClick)
        : m_QuestUICategory(category), m_EventType(eventType), m_SpanDispType(spanDispType), m_Span(span),
          m_IsExistStaminaReduction(isExistStaminaReduction), m_IsNew(isNew), m_IsNewChapter(isNewChapter),
          OnClick(std::move(onClick)) {}

    void OnClickItemCallBack() override { OnClick(m_QuestUICategory, m_EventType); }

    /// `Chapter` or `Event`.
    QuestDefine::eUICategory m_QuestUICategory;
    /// -1 for the main story.
    int m_EventType;
    QuestCategoryItem::eSpanDispType m_SpanDispType;
    /// Until the event ends.
    TimeSpan m_Span;
    bool m_IsExistStaminaReduction;
    bool m_IsNew;
    bool m_IsNewChapter;
    OnClickCallback OnClick;
};
