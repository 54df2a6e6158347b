/*
 * Answers questions about quest records that need a category rule, a search of a group's events or
 * the server's clock.
 */
#include "quest/model/QuestRecords.h"

#include "quest/model/QuestUtility.h"
#include "system/GameSystem.h"

bool QuestData::IsChapterQuest() const {
    return QuestUtility::IsAnyChapterCategory(m_Param.m_Category);
}

Ref<EventData> EventGroupData::FindEvent(int eventID) const {
    return FindFirst(m_EventDatas, [&](const auto& event) { return event->m_EventID == eventID; });
}

Ref<EventData> EventGroupData::FindEventOfQuest(int questID) const {
    return FindFirst(m_EventDatas, [&](const auto& event) { return event->m_QuestID == questID; });
}

// False without a grace period, and also at the exact moment of m_EndAt, since only a later time
// counts.
bool EventQuestPeriod::IsLossTime() const {
    return m_LossTimeAt && GameSystem::Inst()->ServerTime() > m_EndAt;
}

bool StaminaReduction::IsChapterQuest() const {
    return QuestUtility::IsAnyChapterCategory(m_QuestCategory);
}
