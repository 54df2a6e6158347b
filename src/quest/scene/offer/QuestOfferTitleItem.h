#pragma once

#include "character/CharacterEnums.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class CanvasGroup;
class ContentTitleLogo;
class SwitchFade;

/// The logo of a work that has offer quests, with its new and repeatable marks in turn, or covered when locked.
class QuestOfferTitleItem : public ScrollItemIcon {
    COMPONENT(QuestOfferTitleItem, ScrollItemIcon);

public:
    /// One entry of the list of works.
    class QuestOfferTitleItemData : public ScrollItemData {
    public:
        QuestOfferTitleItemData(eTitleType titleType, Callback<eTitleType> onClick)
            : m_TitleType(titleType), m_OnClick(std::move(onClick)) {}

        void OnClickItemCallBack() override {
            ScrollItemData::OnClickItemCallBack();
            m_OnClick(m_TitleType);
        }

        eTitleType m_TitleType;
        /// No offer quest of the work can be played now.
        bool m_IsLocked = false;
        /// One of its playable offer quests is not cleared.
        bool m_IsNew = false;
        /// One of its playable offer quests can be played again and again.
        bool m_IsExistRepeat = false;
        Callback<eTitleType> m_OnClick;
    };

    void ApplyData() override;
    void Destroy() override;

private:
    Handle<SwitchFade> m_SwitchFade;
    Handle<ContentTitleLogo> m_TitleLogo;
    Handle<CanvasGroup> m_NewIcon;
    Handle<CanvasGroup> m_ExistRepeat;
    Handle<Node> m_LockedObj;
};
