#pragma once

#include "character/CharacterEnums.h"
#include "goals/OfferData.h"
#include "quest/QuestDefine.h"
#include "quest/tables/QuestListDB.h"

// The player's quests as the server reported them. A new list makes new records, so one that a screen keeps is a
// snapshot. Times are on the server's clock.

namespace WWWTypes {
struct QuestNpc;
}

/// One quest that the player can see.
struct QuestData {
    QuestListDB_Param m_Param;
    /// The support characters that the quest lends.
    std::vector<Ref<WWWTypes::QuestNpc>> m_QuestNpcs;
    QuestDefine::eClearRank m_ClearRank = QuestDefine::eClearRank::None;
    /// Not read yet. A chapter quest is never new.
    bool m_IsNew = false;
    int m_EventID = -1;

    bool IsCleared() const { return m_ClearRank != QuestDefine::eClearRank::None; }
    bool IsChapterQuest() const;
    bool IsEventQuest() const { return m_Param.m_Category == eQuestCategory::Event; }
};

/// One chapter at one difficulty.
struct ChapterData {
    int m_ChapterID = -1;
    QuestDefine::eDifficulty m_Difficulty = QuestDefine::eDifficulty::Normal;
    int m_Part = QuestDefine::PART_1;
    std::string m_ChapterName;
    /// In play order, without the two below.
    std::vector<int> m_QuestIDs;
    bool m_IsComingSoon = false;
    int m_TrialQuestID = -1;
    int m_CollectQuestID = -1;

    bool IsTrialOrCollect(int questID) const {
        return questID != -1 && (questID == m_TrialQuestID || questID == m_CollectQuestID);
    }
};

/// One chapter by difficulty. A difficulty that the server does not list is empty.
using ChapterSlots = std::array<Ref<ChapterData>, QuestDefine::DIFFICULTY_NUM>;

/// One event quest.
struct EventData {
    int m_EventID = -1;
    int m_QuestID = -1;
    eEventQuestFreqType m_FreqType = eEventQuestFreqType::None;
    DateTime m_StartAt;
    DateTime m_EndAt;
    int m_OrderTotal = 0;
    int m_OrderDaily = 0;
    /// The events that unlock this one.
    std::vector<int> m_CondEventQuestIDs;

    // What every member of the party must be.
    eTitleType m_ExTitleType = eTitleType::None;
    eCharaNamedType m_ExNamedType = eCharaNamedType::None;
    eRare m_ExRare = eRare::None;
    /// The most that the whole party may cost; 0 or less is no limit.
    int m_ExCost = 0;
    std::optional<std::array<bool, ToInt(eElementType::Num)>> m_ExElements;
    std::optional<std::array<bool, ToInt(eClassType::Num)>> m_ExClasses;

    bool m_IsOutOfPeriod = false;

    bool ContainCondition(int eventID) const { return Contains(m_CondEventQuestIDs, eventID); }
};

/// Event quests that are shown together.
struct EventGroupData {
    int m_EventType = QuestDefine::NOT_EVENT_TYPE;
    int m_TradeGroupID = -1;
    int m_ChestID = -1;
    int m_ChestCostItemID = -1;
    int m_ChestCostAmount = 0;
    /// Its quests are chosen on the quest map.
    bool m_IsMap = false;
    int m_GroupID = -1;
    /// On one line.
    std::string m_GroupName;
    std::string m_MultilineGroupName;
    bool m_IsGroupSkip = false;
    std::vector<Ref<EventData>> m_EventDatas;
    /// All its events are.
    bool m_IsOutOfPeriod = false;

    Ref<EventData> FindEvent(int eventID) const;
    Ref<EventData> FindEventOfQuest(int questID) const;
};

struct EventQuestPeriodGroupQuest {
    int m_EventQuestID = -1;
    int m_QuestID = -1;
    std::vector<int> m_CondEventQuestIds;
    DateTime m_StartAt;
    DateTime m_EndAt;
    bool m_Unlocked = false;

    bool IsExistCond(int eventQuestID) const { return Contains(m_CondEventQuestIds, eventQuestID); }
};

struct EventQuestPeriodGroup {
    int m_GroupID = -1;
    DateTime m_StartAt;
    DateTime m_EndAt;
    bool m_Unlocked = false;
    std::vector<Ref<EventQuestPeriodGroupQuest>> m_EventQuestPeriodGroupQuests;
};

/// The period of one event type, with those of its groups, locked ones included.
struct EventQuestPeriod {
    int m_EventType = QuestDefine::NOT_EVENT_TYPE;
    DateTime m_StartAt;
    DateTime m_EndAt;
    /// The end of the grace that follows the period, for an event that has one.
    std::optional<DateTime> m_LossTimeAt;
    std::vector<Ref<EventQuestPeriodGroup>> m_EventQuestPeriodGroups;

    /// Stays true after the grace has ended.
    bool IsLossTime() const;
};

struct CharaQuestData {
    int m_QuestID = -1;
    int m_EvolutionAfterCharaID = -1;
};

struct OfferQuestData {
    int m_QuestID = -1;
    eTitleType m_TitleType = eTitleType::None;
    int m_OfferID = -1;
    OfferDefine::eCategory m_Category = OfferDefine::eCategory::None;
    /// The offer is accepted, so the quest can be played.
    bool m_IsOrder = false;
};

/// The standing of one point event.
struct PointEventData {
    explicit PointEventData(int64_t pointEventID) : m_PointEventID(pointEventID) {}

    int64_t m_PointEventID;
    /// Of all players.
    int64_t m_TotalPoint = 0;
    int64_t m_PlayerTotalPoint = 0;
    int64_t m_NextRewardNeedTotalPoint = 0;
    bool m_IsExistNextReward = false;
    bool m_CanReceiveTotalReward = false;
    /// When this is past or absent, the screens fetch the standing again.
    std::optional<DateTime> m_ExpiredAt;
    /// What the last receipt brought.
    std::optional<std::vector<RewardSet>> m_GainTotalRewardSets;
};

/// A period in which the quests of a chapter or of an event group cost half the stamina.
struct StaminaReduction {
    eQuestCategory m_QuestCategory = eQuestCategory::None;
    /// The chapter, or the event group.
    int m_TargetID = -1;
    QuestDefine::eDifficulty m_Difficulty = QuestDefine::eDifficulty::Normal;
    /// As of the last refresh, not as the clock runs.
    bool m_IsAvailable = false;
    DateTime m_StartAt;
    DateTime m_EndAt;

    bool IsChapterQuest() const;
    bool IsEventQuest() const { return m_QuestCategory == eQuestCategory::Event; }
    void SetQuestCategory(eQuestCategory category) { m_QuestCategory = category; }
};
