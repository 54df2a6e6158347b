#pragma once

#include "quest/QuestDefine.h"
#include "quest/scene/QuestScreen.h"

class CustomButton;
class HorizontalScrollView;
class LapQuestCategory;

/// The quest scene's top screen: a row of the main story and the events, and three fixed category buttons.
class QuestCategorySelectUI : public QuestScreen {
    COMPONENT(QuestCategorySelectUI, QuestScreen);

public:
    /// The fixed categories, in the order of their bubbles.
    enum class eQuestType { None = -1, DayOfWeek, OfferQuest, CharaQuest };

    void PlayIn() override;
    void PlayOut() override;
    void Destroy() override;

    /// -1 leaves the row where it starts.
    void Setup(float normalizePosition);
    bool IsSelectQuestUICategory() const { return m_SelectQuestUICategory != QuestDefine::eUICategory::None; }
    QuestDefine::eUICategory SelectQuestUICategory() const { return m_SelectQuestUICategory; }
    int SelectEventType() const { return m_SelectEventType; }
    float ScrollNormalizedPosition() const;
    Event<>& OnClickQuestUICategory() { return m_OnClickQuestUICategory; }

    void OnClickQuestCategoryButtonCallBack(QuestDefine::eUICategory category, int eventType);
    void OnClickDayOfWeekQuestButtonCallBack();
    void OnClickCraftQuestButtonCallBack();
    void OnClickMemorialQuestButtonCallBack();

private:
    void Update() override;
    void SetupList();
    void AddEventItem(int eventType);
    void SetupLaps();
    void Choose(QuestDefine::eUICategory category, int eventType);

    Handle<HorizontalScrollView> m_HorizontalScroll;
    /// By eQuestType.
    std::vector<Handle<LapQuestCategory>> m_LapQuestCategories;
    std::vector<Handle<CustomButton>> m_CategoryButtons;
    QuestDefine::eUICategory m_SelectQuestUICategory = QuestDefine::eUICategory::None;
    int m_SelectEventType = -1;
    Event<> m_OnClickQuestUICategory;
};
