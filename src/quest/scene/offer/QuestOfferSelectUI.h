#pragma once

#include "quest/scene/QuestScreen.h"
#include "quest/scene/offer/QuestOfferTitleItem.h"

class ScrollViewBase;

/// The works that have offer quests: those with something new or repeatable first, locked ones last.
class QuestOfferSelectUI : public QuestScreen {
    COMPONENT(QuestOfferSelectUI, QuestScreen);

public:
    enum class eButton { None = -1, Title };
    using QuestOfferTitleItemData = QuestOfferTitleItem::QuestOfferTitleItemData;

    void Setup(eTitleType scrollValueTitle);
    /// Whether l comes before r: by rank (new or repeatable, plain, locked), then by the works' order.
    static bool SortComp(const QuestOfferTitleItemData& l, const QuestOfferTitleItemData& r);
    void PlayIn() override;
    void PlayOut() override;
    void Destroy() override;

    eButton SelectButton() const { return m_SelectButton; }
    eTitleType SelectedTitle() const { return m_SelectedTitle; }
    Event<>& OnClickButton() { return m_OnClickButton; }

    void OnClickTitleCallBack(eTitleType title);

private:
    void Update() override { UpdateSteps(); }

    Handle<ScrollViewBase> m_TitleScroll;
    eButton m_SelectButton = eButton::None;
    eTitleType m_SelectedTitle = eTitleType::None;
    Event<> m_OnClickButton;
};
