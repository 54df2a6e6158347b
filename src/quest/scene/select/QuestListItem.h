#pragma once

#include "quest/QuestDefine.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class CustomButton;
class ImageNumbers;
class Image;
class ItemIcon;
class QuestLimit;
class QuestTypeIcon;
class Sprite;
class Text;
struct EventData;
struct QuestData;

/// One entry of the quest list.
class QuestListItemData : public ScrollItemData {
public:
    QuestListItemData() = default;
    /// With an event, the time left is taken now.
    QuestListItemData(int section, int questID, QuestDefine::eDifficulty difficulty, Ref<EventData> eventData,
                      std::string lockText, bool isStaminaReduction, bool existDropItem);

    bool IsLocked() const { return !m_LockText.empty(); }
    void OnClickItemCallBack() override;

    /// Shown by a quest without a type icon; -1 until numbered.
    int m_Section = -1;
    int m_QuestID = -1;
    /// Chooses the background.
    QuestDefine::eDifficulty m_Difficulty = QuestDefine::eDifficulty::Normal;
    /// Empty for a quest that is not of an event, and for an event's quest not yet open.
    Ref<EventData> m_EventData;
    /// Why the quest is not open; empty when it is.
    std::string m_LockText;
    /// Until the event ends, as of when the entry was made.
    TimeSpan m_TimeSpan;
    bool m_IsStaminaReduction = false;
    bool m_ExistDropItem = false;
    /// With the quest and its event, -1 without one.
    Callback<int, int> OnClick;
    Callback<int> OnClickDropItem;
};

/// A row of the quest list: number or type, name, cost, enemy elements, best rank, time left, lock, the party
/// conditions of an event, and the drops button.
class QuestListItem : public ScrollItemIcon {
    COMPONENT(QuestListItem, ScrollItemIcon);

public:
    /// "x" and the cost in three places: red when the stamina is short, else blue when it is reduced.
    static std::string StaminaCostText(int rawStamina, int64_t stamina, bool isStaminaReduction);

    void ApplyData() override;
    void UpdateStaminaText();
    void ApplyLimit();
    Handle<Node> ScoopSeparate(const Handle<Node>& parent);
    void OnClickDropItemButtonCallBack();

private:
    void Update() override;
    void ApplyQuest(const QuestData& quest, const QuestListItemData& data);
    /// The single badge of a kind, made on first need and put first in the row.
    Handle<QuestLimit> PlaceSingle(Handle<QuestLimit>& badge, const Handle<QuestLimit>& badgeTemplate);
    Handle<QuestLimit> PlaceFromList(std::vector<Handle<QuestLimit>>& badges, int index,
                                     const Handle<QuestLimit>& badgeTemplate);
    const QuestListItemData& Entry() const;

    Handle<CustomButton> m_CustomButton;
    Handle<Image> m_BaseImage;
    /// By difficulty.
    std::vector<Ref<Sprite>> m_BaseSprite;
    Handle<ImageNumbers> m_Number;
    Handle<QuestTypeIcon> m_TypeIcon;
    Handle<Text> m_TitleText;
    Handle<Node> m_QuestObj;
    Handle<Node> m_ADVOnly;
    Handle<Node> m_CostStamina;
    Handle<Node> m_CostItem;
    Handle<ItemIcon> m_ItemIcon;
    Handle<Text> m_CostValue;
    Handle<Node> m_ElementObj;
    /// By element.
    std::vector<Handle<Node>> m_ElementIcons;
    Handle<Node> m_ElementRandomObj;
    Handle<CustomButton> m_DropButton;
    Handle<Image> m_ClearIcon;
    /// By clear rank.
    std::vector<Ref<Sprite>> m_ClearIconSprites;
    Handle<Node> m_SpanObj;
    Handle<Text> m_SpanText;
    Handle<Text> m_LockText;
    Handle<Node> m_ValidObj;
    Handle<Node> m_LimitParentObj;
    Handle<Node> m_SeparateLimitTemplate;
    std::vector<Handle<Node>> m_EmptySeparateList;
    std::vector<Handle<Node>> m_ActiveSeparateList;
    Handle<QuestLimit> m_ClassLimitTemplate;
    std::vector<Handle<QuestLimit>> m_ClassLimitList;
    Handle<QuestLimit> m_ElementLimitTemplate;
    std::vector<Handle<QuestLimit>> m_ElementLimitList;
    Handle<QuestLimit> m_NamedLimitTemplate;
    Handle<QuestLimit> m_NamedLimit;
    Handle<QuestLimit> m_RareLimitTemplate;
    Handle<QuestLimit> m_RareLimit;
    Handle<QuestLimit> m_CostLimitTemplate;
    Handle<QuestLimit> m_CostLimit;
    Handle<QuestLimit> m_ContentLimitTemplate;
    Handle<QuestLimit> m_ContentLimit;
    /// The stamina that the cost was drawn for; -1 before.
    int64_t m_CheckedStamina = -1;
};
