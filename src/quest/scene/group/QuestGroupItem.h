#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class CustomButton;
class Image;
class QuestGroupIcon;
class Sprite;
class Text;
struct EventQuestPeriodGroup;
struct StaminaReduction;

/// The banner of one event group: open, still locked, or over.
class QuestGroupItem : public ScrollItemIcon {
    COMPONENT(QuestGroupItem, ScrollItemIcon);

public:
    enum class eState { Available, Locked, Finished };

    void ApplyData() override;
    void Destroy() override;

private:
    void ApplyLocked(const class QuestGroupItemData& data);
    void ApplyAvailable(const QuestGroupItemData& data);

    Handle<CustomButton> m_CustomButton;
    Handle<QuestGroupIcon> m_QuestGroupIcon;
    Handle<Image> m_ClearIcon;
    Ref<Sprite> m_ClearIconSprite;
    Ref<Sprite> m_ClearIconCompleteSprite;
    Handle<Node> m_SpanObj;
    Handle<Text> m_SpanText;
    Handle<Node> m_StaminaReductionObj;
    Handle<Node> m_StartTimeObj;
    Handle<Text> m_StartTimeText;
    Handle<Node> m_LockObj;
    Handle<Text> m_LockText;
    Handle<Node> m_NewIconObj;
};

/// One entry of the event group list.
class QuestGroupItemData : public ScrollItemData {
public:
    QuestGroupItemData(int idx, int groupID, QuestGroupItem::eState state, Ref<StaminaReduction> staminaReduction,
                       Ref<EventQuestPeriodGroup> period)
        : m_Idx(idx), m_GroupID(groupID), m_State(state), m_StaminaReduction(std::move(staminaReduction)),
          m_Period(std::move(period)) {}

    void OnClickItemCallBack() override {
        ScrollItemData::OnClickItemCallBack();
        OnClick(m_GroupID);
    }

    /// Its place in the list that it was taken from.
    int m_Idx;
    int m_GroupID;
    QuestGroupItem::eState m_State;
    /// Empty when none runs.
    Ref<StaminaReduction> m_StaminaReduction;
    /// Empty when the group has none.
    Ref<EventQuestPeriodGroup> m_Period;
    Callback<int> OnClick;
    /// For a drops button, which no group cell has.
    Callback<int> OnClickDropItem;
};
