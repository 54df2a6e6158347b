/*
 * Looks up event groups, events, their periods and the player's point event standings, and sends
 * the requests that mark groups as read or fetch point event results. The lookups scan the lists
 * in order and return the first match, or null. A request stores its callback and the ids it
 * concerns before it is sent, and the response method uses them once the answer is a success. On
 * failure the response method returns early and leaves both in place for the retry.
 */
#include "quest/model/QuestManager.h"

#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "quest/model/QuestUtility.h"
#include "system/GameSystem.h"

std::vector<int> QuestManager::GetAvailableEventTypes() const {
    std::vector<int> types;
    for (const auto& group : m_EventGroupDatas) {
        // A group without events does not make its type available, and a type shared by several
        // groups is listed once.
        if (!group->m_EventDatas.empty() && !Contains(types, group->m_EventType)) {
            types.push_back(group->m_EventType);
        }
    }
    return types;
}

// The index is a position in the list, not a group id; GetEventGroupData takes the id.
Ref<EventGroupData> QuestManager::GetEventGroupDataAt(int index) const {
    return HasIndex(m_EventGroupDatas, index) ? m_EventGroupDatas[index] : nullptr;
}

Ref<EventGroupData> QuestManager::GetEventGroupData(int groupID) const {
    return FindFirst(m_EventGroupDatas, [&](const auto& group) { return group->m_GroupID == groupID; });
}

Ref<EventGroupData> QuestManager::GetEventGroupDataFromEventID(int eventID) const {
    return FindFirst(m_EventGroupDatas, [&](const auto& group) { return group->FindEvent(eventID); });
}

Ref<EventGroupData> QuestManager::GetEventGroupDataFromQuestID(int questID) const {
    return FindFirst(m_EventGroupDatas, [&](const auto& group) { return group->FindEventOfQuest(questID); });
}

// Erases from a copy of the list, so the manager's own list is untouched.
std::vector<Ref<EventGroupData>> QuestManager::GetEventGroupDatasFromEventType(int eventType) const {
    auto groups = m_EventGroupDatas;
    std::erase_if(groups, [&](const auto& group) { return group->m_EventType != eventType; });
    return groups;
}

Ref<EventGroupData> QuestManager::GetFirstEventGroupDataFromEventType(int eventType) const {
    return FindFirst(m_EventGroupDatas, [&](const auto& group) { return group->m_EventType == eventType; });
}

int QuestManager::GetEventGroupDataNumFromEventType(int eventType) const {
    return Count(GetEventGroupDatasFromEventType(eventType));
}

// The first group of the type speaks for the whole type; without any group the answer is false.
bool QuestManager::IsQuestMap(int eventType) const {
    const Ref<EventGroupData> group = GetFirstEventGroupDataFromEventType(eventType);
    return group && group->m_IsMap;
}

// The group is found first and then asked for the event, since events are stored only inside their
// groups.
Ref<EventData> QuestManager::GetEventData(int eventID) const {
    const Ref<EventGroupData> group = GetEventGroupDataFromEventID(eventID);
    return group ? group->FindEvent(eventID) : nullptr;
}

Ref<EventQuestPeriod> QuestManager::GetEventQuestPeriod(int eventType) const {
    return FindFirst(m_EventQuestPeriods, [&](const auto& period) { return period->m_EventType == eventType; });
}

std::vector<Ref<EventQuestPeriodGroup>> QuestManager::GetPeriodGroups(int eventType, bool isUnlocked) const {
    const Ref<EventQuestPeriod> period = GetEventQuestPeriod(eventType);
    if (!period) {
        return {};
    }
    auto groups = period->m_EventQuestPeriodGroups;
    // A group counts as unlocked when it is present among the event groups; the unlocked flag sent
    // with the period is not consulted. If a period lists groups 10 and 11 and only 10 is in
    // m_EventGroupDatas, the unlocked list is {10} and the locked one {11}.
    std::erase_if(groups, [&](const auto& group) { return bool(GetEventGroupData(group->m_GroupID)) != isUnlocked; });
    return groups;
}

std::vector<Ref<EventQuestPeriodGroup>> QuestManager::GetUnlockedEventQuestPeriodGroups(int eventType) const {
    return GetPeriodGroups(eventType, true);
}

std::vector<Ref<EventQuestPeriodGroup>> QuestManager::GetLockedEventQuestPeriodGroups(int eventType) const {
    return GetPeriodGroups(eventType, false);
}

// Searches the periods of all event types, because a group id alone does not tell the type.
Ref<EventQuestPeriodGroup> QuestManager::GetQuestPeriodGroup(int groupID) const {
    for (const auto& period : m_EventQuestPeriods) {
        for (const auto& group : period->m_EventQuestPeriodGroups) {
            if (group->m_GroupID == groupID) {
                return group;
            }
        }
    }
    return nullptr;
}

bool QuestManager::IsExistNotSaveReadGroup(int eventType) const {
    return std::ranges::any_of(m_EventGroupDatas, [&](const auto& group) {
        return group->m_EventType == eventType && !IsExistReadGroupID(group->m_GroupID);
    });
}

bool QuestManager::Request_Read(const std::vector<int>& eventTypes, const std::vector<int>& groupIDs,
                                Callback<> onResponse) {
    m_OnResponse_Read = std::move(onResponse);
    // The ids are remembered here because OnResponse_Read takes them from this member, not from
    // the answer.
    m_WorkReadGroupIDs = groupIDs;
    std::vector<Ref<WWWTypes::PlayerReadGroup>> groups;
    // Types and ids are paired by position, and the loop ends with the shorter list: three types
    // and two ids make two records.
    for (size_t i = 0; i < std::min(eventTypes.size(), groupIDs.size()); ++i) {
        groups.push_back(MakeRef<WWWTypes::PlayerReadGroup>(groupIDs[i], eventTypes[i]));
    }
    APIUtility::RequestWithIndicator(
        PlayerRequest::Questread({.readGroups = groups}, Bind(this, &QuestManager::OnResponse_Read)));
    return true;
}

void QuestManager::OnResponse_Read(const Ref<CorvelwwwParam>& request) {
    if (!APIUtility::IsSuccessElseRetry(request, PlayerResponse::Questread(request))) {
        return;
    }
    // Groups become read locally only after the server has accepted them. The exchange also
    // empties the working list, so the same ids are not added again later.
    std::ranges::copy(std::exchange(m_WorkReadGroupIDs, {}), std::back_inserter(m_ReadGroupIDs));
    // The callback is taken out of the member before it runs, so it may itself start a new read
    // request without its own callback being overwritten or cleared.
    std::exchange(m_OnResponse_Read, {})();
}

Ref<PointEventData> QuestManager::GetPointEventData(int64_t pointEventID) const {
    return FindFirst(m_PointEventDatas, [&](const auto& standing) { return standing->m_PointEventID == pointEventID; });
}

// Goes from the quest to its group and from the group's event type to the point event. Null covers
// a quest outside the events, a type without a point event and a standing not yet created.
Ref<PointEventData> QuestManager::GetPointEventDataFromQuestID(int questID) const {
    const Ref<EventGroupData> group = GetEventGroupDataFromQuestID(questID);
    const int64_t pointEventID = group ? QuestUtility::GetPointEventID(group->m_EventType) : -1;
    return pointEventID != -1 ? GetPointEventData(pointEventID) : nullptr;
}

bool QuestManager::IsExpiredPointEventData(int64_t pointEventID) const {
    // -1 stands for no point event, and what does not exist cannot have expired.
    if (pointEventID == -1) {
        return false;
    }
    const Ref<PointEventData> standing = GetPointEventData(pointEventID);
    // An unknown standing or one without an end date is treated as expired. At the exact end time
    // it is still valid, since the comparison is strict.
    return !standing || !standing->m_ExpiredAt || *standing->m_ExpiredAt < GameSystem::Inst()->ServerTime();
}

/// Before the request is queued, because the answer may come at once.
void QuestManager::BeginPointEventRequest(int64_t pointEventId) {
    m_WorkPointEventID = pointEventId;
    // The response methods only fill a record that exists, so one is created for a new id. An
    // existing record is kept with its values until the answer arrives.
    if (!GetPointEventData(pointEventId)) {
        m_PointEventDatas.push_back(MakeRef<PointEventData>(pointEventId));
    }
}

bool QuestManager::Request_PointEventGet(int64_t pointEventId, Callback<> onResponse) {
    m_OnResponse_PointEventGet = std::move(onResponse);
    BeginPointEventRequest(pointEventId);
    APIUtility::RequestWithIndicator(
        PlayerRequest::Pointeventget(pointEventId, Bind(this, &QuestManager::OnResponse_PointEventGet)));
    return true;
}

void QuestManager::OnResponse_PointEventGet(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Pointeventget(request);
    if (!APIUtility::IsSuccessElseRetry(request, response)) {
        return;
    }
    // The record is found through the id stored by BeginPointEventRequest.
    if (const Ref<PointEventData> standing = GetPointEventData(m_WorkPointEventID)) {
        standing->m_TotalPoint = response->totalPoint;
        standing->m_PlayerTotalPoint = response->playerTotalPoint;
        standing->m_NextRewardNeedTotalPoint = response->nextRewardNeedTotalPoint;
        // A needed total of 0 is how the answer says that no further reward is left.
        standing->m_IsExistNextReward = response->nextRewardNeedTotalPoint != 0;
        standing->m_CanReceiveTotalReward = response->canReceiveTotalReward;
        // Rewards gained earlier are dropped, so a fresh standing does not show them again.
        standing->m_GainTotalRewardSets.reset();
        standing->m_ExpiredAt = response->expiredAt;
    }
    std::exchange(m_OnResponse_PointEventGet, {})();
}

bool QuestManager::Request_PointEventReward(int64_t pointEventId, Callback<> onResponse) {
    m_OnResponse_PointEventReward = std::move(onResponse);
    BeginPointEventRequest(pointEventId);
    APIUtility::RequestWithIndicator(PlayerRequest::Pointeventreceivetotalreward(
        pointEventId, Bind(this, &QuestManager::OnResponse_PointEventReward)));
    return true;
}

void QuestManager::OnResponse_PointEventReward(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Pointeventreceivetotalreward(request);
    if (!APIUtility::IsSuccessElseRetry(request, response)) {
        return;
    }
    if (const Ref<PointEventData> standing = GetPointEventData(m_WorkPointEventID)) {
        // Replaces any earlier rewards with an empty list. After a success the optional is
        // therefore set even if nothing was received, unlike after OnResponse_PointEventGet, which
        // resets it.
        std::vector<RewardSet>& rewards = standing->m_GainTotalRewardSets.emplace();
        for (const auto& reward : WWWTypes::Present(response->receivedTotalRewards)) {
            rewards.push_back(
                {static_cast<ePresentType>(reward->contentType), reward->contentId, reward->contentAmount});
        }
        // Counts the presents, not their amounts: two rewards of 50 pieces each raise the number
        // by 2.
        UserDataManager::Current().NoticePresentCount() += Count(rewards);
    }
    std::exchange(m_OnResponse_PointEventReward, {})();
}
