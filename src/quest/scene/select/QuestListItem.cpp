/*
 * Draws one row of the quest list from its QuestListItemData and keeps the stamina cost current
 * while the row is in use. ApplyData looks up the quest, hands an open one to ApplyQuest, hides
 * the body for a locked or unknown one, then has ApplyLimit lay out the event's party conditions.
 * Update compares the player's stamina with m_CheckedStamina, which UpdateStaminaText stores, and
 * redraws the cost when they differ. Badges and separators are made from templates on first need,
 * then hidden and reused by later entries. Clicks go back through the callbacks that the entry
 * carries.
 */
#include "quest/scene/select/QuestListItem.h"

#include "data/player/UserDataManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/scene/select/QuestLimit.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/pictures/BannerPictures.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(QuestListItem, m_CustomButton, m_BaseImage, m_BaseSprite, m_Number, m_TypeIcon, m_TitleText, m_QuestObj,
       m_ADVOnly, m_CostStamina, m_CostItem, m_ItemIcon, m_CostValue, m_ElementObj, m_ElementIcons, m_ElementRandomObj,
       m_DropButton, m_ClearIcon, m_ClearIconSprites, m_SpanObj, m_SpanText, m_LockText, m_ValidObj, m_LimitParentObj,
       m_SeparateLimitTemplate, m_ClassLimitTemplate, m_ElementLimitTemplate, m_NamedLimitTemplate, m_RareLimitTemplate,
       m_CostLimitTemplate, m_ContentLimitTemplate);
// The lists m_BaseSprite, m_ElementIcons and m_ClearIconSprites are absent here. Short or empty
// ones are handled: SpriteAt checks the index, and the element loop runs to the list's own count.
REQUIRED(QuestListItem, m_CustomButton, m_BaseImage, m_Number, m_TypeIcon, m_TitleText, m_QuestObj, m_ADVOnly,
         m_CostStamina, m_CostItem, m_ItemIcon, m_CostValue, m_ElementObj, m_ElementRandomObj, m_DropButton,
         m_ClearIcon, m_SpanObj, m_SpanText, m_LockText, m_ValidObj, m_LimitParentObj, m_SeparateLimitTemplate,
         m_ClassLimitTemplate, m_ElementLimitTemplate, m_NamedLimitTemplate, m_RareLimitTemplate, m_CostLimitTemplate,
         m_ContentLimitTemplate);
METHODS(QuestListItem, OnClickDropItemButtonCallBack);

namespace {

/// An event's time left shows below this many days.
constexpr int MOST_SPAN_DAYS = 1000;

const QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

int64_t CurrentStamina() {
    return UserDataManager::Current().GetUserData()->Stamina().GetValue();
}

/// "x", then the number in three places, coloured when a colour is given.
std::string CostText(int cost, std::string_view color) {
    // Pads with spaces on the left: 5 gives two spaces and the digit. A cost of 1000 is not cut
    // and takes four places.
    const std::string number = fmt::format("{:>3}", cost);
    return color.empty() ? "x" + number : fmt::format("x<color={}>{}</color>", color, number);
}

template <class T>
void SetShown(const Handle<T>& part, bool isShown) {
    Node& node = *part->GetNode();
    if (node.IsActiveSelf() != isShown) {
        node.SetActive(isShown);
    }
}

template <class Sprites, class Index>
Ref<Sprite> SpriteAt(const Sprites& sprites, Index index) {
    return HasIndex(sprites, ToInt(index)) ? sprites[ToInt(index)] : nullptr;
}

} // namespace

QuestListItemData::QuestListItemData(int section, int questID, QuestDefine::eDifficulty difficulty,
                                     Ref<EventData> eventData, std::string lockText, bool isStaminaReduction,
                                     bool existDropItem)
    : m_Section(section), m_QuestID(questID), m_Difficulty(difficulty), m_EventData(std::move(eventData)),
      m_LockText(std::move(lockText)), m_IsStaminaReduction(isStaminaReduction), m_ExistDropItem(existDropItem) {
    // The parameter was moved from above, so the member is read here. Without an event m_TimeSpan
    // stays at its default, and ApplyQuest does not show it.
    if (m_EventData) {
        m_TimeSpan = QuestUtility::CalcTimeSpan(*m_EventData);
    }
}

void QuestListItemData::OnClickItemCallBack() {
    ScrollItemData::OnClickItemCallBack();
    OnClick(m_QuestID, m_EventData ? m_EventData->m_EventID : -1);
}

std::string QuestListItem::StaminaCostText(int rawStamina, int64_t stamina, bool isStaminaReduction) {
    // The reduction is applied before the comparison, so a player short of the raw cost but not of
    // the reduced one sees no red. Stamina equal to the cost is enough: a raw cost of 20 without
    // reduction is red at 19 and plain at 20.
    const int cost = isStaminaReduction ? QuestUtility::CalcReducedStamina(rawStamina) : rawStamina;
    const std::string_view color = stamina < cost ? "red" : isStaminaReduction ? UIDefine::STAMINA_REDUCTION : "";
    return CostText(cost, color);
}

const QuestListItemData& QuestListItem::Entry() const {
    return *m_Data.As<QuestListItemData>();
}

void QuestListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const QuestListItemData& data = Entry();
    const Ref<QuestData> quest = data.IsLocked() ? nullptr : Quests().GetQuestData(data.m_QuestID);
    if (quest) {
        ApplyQuest(*quest, data);
    } else {
        m_ValidObj->SetActive(false);
        // Picture 0 is the one for not cleared; without this line the row would keep the rank of
        // the entry it drew before.
        m_ClearIcon->SetSprite(SpriteAt(m_ClearIconSprites, 0));
    }
    m_BaseImage->SetSprite(SpriteAt(m_BaseSprite, data.m_Difficulty));
    m_LockText->SetText(data.m_LockText);
    m_LockText->GetNode()->SetActive(!data.m_LockText.empty());
    const bool isInteractable = !data.IsLocked() && quest;
    m_CustomButton->SetInteractable(isInteractable);
    // Two conditions rule the drops button: input needs an open, known quest, while the
    // interactable state depends on whether the entry has drops.
    m_DropButton->SetIsEnableInput(isInteractable);
    m_DropButton->SetInteractable(data.m_ExistDropItem);
    ApplyLimit();
}

void QuestListItem::ApplyQuest(const QuestData& quest, const QuestListItemData& data) {
    const QuestListDB_Param& row = quest.m_Param;
    m_ValidObj->SetActive(true);
    m_ADVOnly->SetActive(row.m_IsAdvOnly != 0);
    m_QuestObj->SetActive(row.m_IsAdvOnly == 0);
    // A type icon takes the place of the number, so m_Section is drawn just for quests with -1
    // here.
    if (row.m_TypeIconID == -1) {
        SetShown(m_TypeIcon, false);
        SetShown(m_Number, true);
        m_Number->SetValue(data.m_Section);
    } else {
        SetShown(m_TypeIcon, true);
        m_TypeIcon->Apply(row.m_TypeIconID);
        SetShown(m_Number, false);
    }
    // The quest's name, as the server's quest lists give it.
    m_TitleText->SetServedText(row.m_QuestName);

    if (row.m_KeyItemID == -1) {
        m_CostStamina->SetActive(true);
        m_CostItem->SetActive(false);
        m_CheckedStamina = -1;
        UpdateStaminaText();
    } else {
        m_CostStamina->SetActive(false);
        m_CostItem->SetActive(true);
        m_ItemIcon->GetNode()->SetActive(true);
        m_ItemIcon->Apply(row.m_KeyItemID);
        const bool isShort = UserDataManager::Current().GetItemNum(row.m_KeyItemID) < row.m_KeyItemNum;
        m_CostValue->SetText(CostText(row.m_KeyItemNum, isShort ? "red" : ""));
    }

    // No value is not the same as a list with no flag set: it swaps the element icons for
    // m_ElementRandomObj. Icons past the end of the list are hidden.
    const auto elements = Quests().GetEnemyTypes(row.m_ID);
    for (int i = 0; i < Count(m_ElementIcons); ++i) {
        m_ElementIcons[i]->SetActive(elements && HasIndex(*elements, i) && (*elements)[i]);
    }
    m_ElementObj->SetActive(elements.has_value());
    m_ElementRandomObj->SetActive(!elements);

    // A rank that the server sends out of range shows as not cleared, rather than a picture of another rank.
    const int rank = ToInt(quest.m_ClearRank);
    m_ClearIcon->SetSprite(SpriteAt(m_ClearIconSprites, HasIndex(m_ClearIconSprites, rank) ? rank : 0));

    // The limit is exclusive: 999 days left are shown and 1000 are not. The time was taken when
    // the entry was made, so it does not count down while the row stays up.
    const bool showsSpan = data.m_EventData && data.m_EventData->m_FreqType != eEventQuestFreqType::EveryDay &&
                           data.m_TimeSpan.Days() < MOST_SPAN_DAYS;
    m_SpanObj->SetActive(showsSpan);
    if (showsSpan) {
        m_SpanText->SetText(UIUtility::GetSpanString(data.m_TimeSpan));
    }
}

void QuestListItem::UpdateStaminaText() {
    if (!m_Data) {
        return;
    }
    const QuestListItemData& data = Entry();
    const Ref<QuestData> quest = data.IsLocked() ? nullptr : Quests().GetQuestData(data.m_QuestID);
    if (!quest) {
        return;
    }
    const int64_t stamina = CurrentStamina();
    if (quest->m_Param.m_KeyItemID == -1) {
        m_CostValue->SetText(StaminaCostText(quest->m_Param.m_Stamina, stamina, data.m_IsStaminaReduction));
    }
    // Stored for a quest paid with an item too, though its text is left alone; otherwise Update
    // would come back here each frame.
    m_CheckedStamina = stamina;
}

void QuestListItem::Update() {
    if (m_Data && CurrentStamina() != m_CheckedStamina) {
        UpdateStaminaText();
    }
}

Handle<Node> QuestListItem::ScoopSeparate(const Handle<Node>& parent) {
    Handle<Node> separator;
    // Takes a hidden separator before making a new one. Each one handed out is noted as active,
    // which is how ApplyLimit finds it again to hide it.
    if (!m_EmptySeparateList.empty()) {
        separator = m_EmptySeparateList.front();
        m_EmptySeparateList.erase(m_EmptySeparateList.begin());
    } else {
        separator = Instantiate(m_SeparateLimitTemplate, parent);
    }
    m_ActiveSeparateList.push_back(separator);
    separator->SetActive(true);
    separator->SetParent(parent, Keep::Local);
    separator->SetAsFirstSibling();
    return separator;
}

Handle<QuestLimit> QuestListItem::PlaceFromList(std::vector<Handle<QuestLimit>>& badges, int index,
                                                const Handle<QuestLimit>& badgeTemplate) {
    // Adds at most one badge, so index may be no larger than the count; ApplyLimit meets this by
    // counting up from 0.
    if (index >= Count(badges)) {
        badges.push_back(Instantiate(badgeTemplate, m_LimitParentObj));
    }
    const Handle<QuestLimit>& badge = badges[index];
    badge->GetNode()->SetActive(true);
    badge->GetNode()->SetAsFirstSibling();
    return badge;
}

Handle<QuestLimit> QuestListItem::PlaceSingle(Handle<QuestLimit>& badge, const Handle<QuestLimit>& badgeTemplate) {
    // The badge is a reference to the row's own member, so the one made here is kept and found
    // again by the next entry.
    if (!badge) {
        badge = Instantiate(badgeTemplate, m_LimitParentObj);
    }
    badge->GetNode()->SetActive(true);
    badge->GetNode()->SetAsFirstSibling();
    return badge;
}

// Each part goes in as first sibling, so the siblings stand in the reverse order of placing. With
// classes 1 and 3 and a cost limit they end up as cost, separator, class 3, class 1. A separator
// therefore has to be placed before the badge it sets apart from the earlier ones.
void QuestListItem::ApplyLimit() {
    const Ref<EventData>& event = Entry().m_EventData;
    if (!event) {
        m_LimitParentObj->SetActive(false);
        return;
    }
    m_LimitParentObj->SetActive(true);
    // The exchange empties the active list first, so the old separators can go back for reuse
    // while ScoopSeparate fills a new list. The single badges are not hidden in these loops; the
    // lambda below does that for a condition that is not set.
    for (const Handle<Node>& separator : std::exchange(m_ActiveSeparateList, {})) {
        separator->SetActive(false);
        m_EmptySeparateList.push_back(separator);
    }
    for (const auto& badge : m_ClassLimitList) {
        badge->GetNode()->SetActive(false);
    }
    for (const auto& badge : m_ElementLimitList) {
        badge->GetNode()->SetActive(false);
    }

    bool isAnyShown = false;
    int shown = 0;
    if (event->m_ExClasses) {
        for (int i = 0; i < Count(*event->m_ExClasses); ++i) {
            if ((*event->m_ExClasses)[i]) {
                // The place in the badge list is counted apart from the class: flags at 1 and 3
                // use badges 0 and 1.
                PlaceFromList(m_ClassLimitList, shown++, m_ClassLimitTemplate)
                    ->SetupClassLimit(static_cast<eClassType>(i));
            }
        }
    }
    isAnyShown = shown > 0;
    shown = 0;
    if (event->m_ExElements) {
        for (int i = 0; i < Count(*event->m_ExElements); ++i) {
            if (!(*event->m_ExElements)[i]) {
                continue;
            }
            // One separator serves the whole element group, ahead of its first badge, and none is
            // placed when no class badge came before.
            if (shown == 0 && isAnyShown) {
                ScoopSeparate(m_LimitParentObj);
            }
            PlaceFromList(m_ElementLimitList, shown++, m_ElementLimitTemplate)
                ->SetupElementLimit(static_cast<eElementType>(i));
        }
    }
    isAnyShown = isAnyShown || shown > 0;

    const auto single = [&](bool isSet, Handle<QuestLimit>& badge, const Handle<QuestLimit>& badgeTemplate,
                            const auto& setup) {
        if (!isSet) {
            if (badge) {
                badge->GetNode()->SetActive(false);
            }
            return;
        }
        if (isAnyShown) {
            ScoopSeparate(m_LimitParentObj);
        }
        setup(*PlaceSingle(badge, badgeTemplate));
        isAnyShown = true;
    };
    // The order of these calls fixes the order of the badges: of the four, title is placed first
    // and cost last, so cost stands in front.
    single(event->m_ExTitleType != eTitleType::None, m_ContentLimit, m_ContentLimitTemplate,
           [&](QuestLimit& badge) { badge.SetupTitleLimit(event->m_ExTitleType); });
    single(event->m_ExNamedType != eCharaNamedType::None, m_NamedLimit, m_NamedLimitTemplate,
           [&](QuestLimit& badge) { badge.SetupNamedLimit(event->m_ExNamedType); });
    single(event->m_ExRare != eRare::None, m_RareLimit, m_RareLimitTemplate,
           [&](QuestLimit& badge) { badge.SetupRareLimit(event->m_ExRare); });
    // A limit below 1 is no limit (the order rules test none), so no badge offers a cost of -1 or less.
    single(event->m_ExCost >= 1, m_CostLimit, m_CostLimitTemplate,
           [&](QuestLimit& badge) { badge.SetupCostLimit(event->m_ExCost); });
    m_LimitParentObj->SetActive(isAnyShown);
}

void QuestListItem::OnClickDropItemButtonCallBack() {
    const QuestListItemData& data = Entry();
    data.OnClickDropItem(data.m_QuestID);
}
