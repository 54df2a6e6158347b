/*
 * Loads the quest and chapter lists from the server and rebuilds the manager's data from the
 * answers. The helpers at the top each convert one kind of wire record, and the Create methods
 * call them to fill lists that replace the old ones. In the quest answer the order matters: event
 * groups and periods must both be stored before UpdateOutOfPeriod compares them. The stored
 * callback runs last, so it sees the finished lists.
 */
#include "quest/model/QuestManager.h"

#include "net/APIUtility.h"
#include "net/endpoints/QuestEndpoints.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "quest/model/QuestUtility.h"
#include "system/GameSystem.h"

namespace {

QuestListDB_Param ToRow(const WWWTypes::Quest& quest) {
    // Designated initializers must follow the order in which QuestListDB_Param declares its
    // fields, so a new field has to be inserted at its proper place. Flags compared with 1 are
    // true for exactly that value; a 2 would read as false.
    return {.m_ID = quest.id,
            .m_Category = static_cast<eQuestCategory>(quest.category),
            .m_QuestName = quest.name,
            .m_BgID = quest.bgId,
            .m_BGMCueName = quest.bgmCue,
            .m_LastWaveBGMCueName = quest.lastBgmCue,
            .m_IsWarning = quest.warn == 1,
            .m_Section = quest.section,
            .m_TypeIconID = quest.typeIconId,
            .m_IsHideElement = quest.isHideElement == 1,
            .m_Stamina = quest.stamina,
            .m_KeyItemID = quest.exId2,
            .m_KeyItemNum = quest.ex2Amount,
            .m_RewardMoney = quest.rewardMoney,
            .m_RewardUserExp = quest.rewardUserExp,
            .m_RewardCharaExp = quest.rewardCharacterExp,
            .m_RewardFriendshipExp = quest.rewardFriendshipExp,
            .m_IsRetryLimit = quest.retryLimit == 1,
            .m_IsLoserBattle = quest.loserBattle == 1,
            .m_WaveIDs = {quest.waveId1, quest.waveId2, quest.waveId3, quest.waveId4, quest.waveId5},
            .m_IsMain = quest.mainFlg == 1,
            .m_IsAdvOnly = quest.advOnly == 1,
            .m_AdvID_Prev = quest.advId1,
            .m_AdvID_After = quest.advId2,
            .m_AdvID_AfterBranch = quest.advId3,
            .m_StoreReview = quest.storeReview,
            .m_IsNpcOnly = quest.isNpcOnly};
}

// The event id stays -1 for quests that do not come from an event. For event quests it links the
// quest to its EventData.
Ref<QuestData> ToQuestData(const WWWTypes::Quest& quest, int clearRank, bool isNew, int eventID = -1) {
    return MakeRef<QuestData>(ToRow(quest), WWWTypes::Present(quest.questNpcs),
                              static_cast<QuestDefine::eClearRank>(clearRank), isNew, eventID);
}

/// No condition at all when none is set.
template <size_t N>
std::optional<std::array<bool, N>> ToAllowed(const int (&flags)[N]) {
    // The position in the array carries the meaning, so it follows the order of the arguments.
    // Here any value but 0 counts as set: {0, 1, 0} gives {false, true, false}, while {0, 0, 0}
    // gives nullopt.
    std::array<bool, N> allowed{};
    std::ranges::transform(flags, allowed.begin(), [](int flag) { return flag != 0; });
    return Contains(allowed, true) ? std::optional(allowed) : std::nullopt;
}

Ref<EventData> ToEventData(const WWWTypes::PlayerEventQuest& src) {
    // Both the event and its quest are dereferenced without a test; CreateQuestDatas has already
    // skipped records that lack either one. The order of the elements and classes listed below
    // fixes their index in the resulting arrays, so changing it changes which one a condition
    // applies to.
    const WWWTypes::EventQuest& event = *src.eventQuest;
    return MakeRef<EventData>(EventData{.m_EventID = event.id,
                                        .m_QuestID = event.quest->id,
                                        .m_FreqType = static_cast<eEventQuestFreqType>(event.freq),
                                        .m_StartAt = event.startAt,
                                        .m_EndAt = event.endAt,
                                        .m_OrderTotal = src.orderTotal,
                                        .m_OrderDaily = src.orderDaily,
                                        .m_CondEventQuestIDs = event.condEventQuestIds.Items(),
                                        .m_ExTitleType = static_cast<eTitleType>(event.exTitle),
                                        .m_ExNamedType = static_cast<eCharaNamedType>(event.exName),
                                        .m_ExRare = static_cast<eRare>(event.exRarity),
                                        .m_ExCost = event.exCost,
                                        .m_ExElements = ToAllowed({event.exFire, event.exWater, event.exEarth,
                                                                   event.exWind, event.exMoon, event.exSun}),
                                        .m_ExClasses = ToAllowed({event.exFighter, event.exMagician, event.exPriest,
                                                                  event.exKnight, event.exAlchemist})});
}

// Takes the shared properties from the first event seen with this group id; later events of the
// group do not change them. The event list and the chest cost are filled in by AddToEventGroup.
Ref<EventGroupData> ToEmptyGroup(const WWWTypes::EventQuest& event) {
    const auto group = MakeRef<EventGroupData>();
    group->m_EventType = event.eventType;
    group->m_TradeGroupID = event.tradeGroupId;
    group->m_ChestID = event.chestId;
    group->m_IsMap = event.mapFlg == 1;
    group->m_GroupID = event.groupId;
    // The same name is kept in two forms. "Summer \nFair" becomes "Summer Fair" for a single line,
    // and "Summer\nFair" for several lines, where the blank before the break is dropped.
    group->m_GroupName = Strings::Replace(event.groupName, "\n", "");
    group->m_MultilineGroupName = Strings::Replace(event.groupName, " \n", "\n");
    group->m_IsGroupSkip = event.groupSkip == 1;
    return group;
}

/// Converts every record that is present.
template <class Wire, class Convert>
auto ConvertAll(const WWWTypes::Records<Wire>& records, Convert convert) {
    // The element type follows from what the converter returns, so one template serves plain ids
    // as well as Ref objects. The order of the records is kept.
    std::vector<std::invoke_result_t<Convert, const Wire&>> converted;
    for (const Ref<Wire>& record : WWWTypes::Present(records)) {
        converted.push_back(convert(*record));
    }
    return converted;
}

Ref<EventQuestPeriodGroupQuest> ToPeriodQuest(const WWWTypes::EventQuestPeriodGroupQuest& quest) {
    return MakeRef<EventQuestPeriodGroupQuest>(quest.eventQuestId, quest.questId, quest.condEventQuestIds.Items(),
                                               quest.startAt, quest.endAt, quest.unlocked);
}

Ref<EventQuestPeriodGroup> ToPeriodGroup(const WWWTypes::EventQuestPeriodGroup& group) {
    return MakeRef<EventQuestPeriodGroup>(group.groupId, group.startAt, group.endAt, group.unlocked,
                                          ConvertAll(group.eventQuestPeriodGroupQuests, ToPeriodQuest));
}

// The conversion is nested: a period converts its groups, and ToPeriodGroup converts the quests of
// each group. Missing records are dropped at both levels.
Ref<EventQuestPeriod> ToPeriod(const WWWTypes::EventQuestPeriod& period) {
    return MakeRef<EventQuestPeriod>(period.eventType, period.startAt, period.endAt, period.lossTimeEndAt,
                                     ConvertAll(period.eventQuestPeriodGroups, ToPeriodGroup));
}

Ref<StaminaReduction> ToReduction(const WWWTypes::QuestStaminaReduction& src) {
    return MakeRef<StaminaReduction>(
        StaminaReduction{.m_QuestCategory = static_cast<eQuestCategory>(src.questCategory),
                         .m_TargetID = src.targetId,
                         .m_Difficulty = static_cast<QuestDefine::eDifficulty>(src.difficulty),
                         .m_StartAt = src.startAt,
                         .m_EndAt = src.endAt});
}

Ref<ChapterData> ToChapterData(const WWWTypes::QuestChapterArray& src) {
    // The id list is padded with -1, and the quests end at the first of them. {11, 12, -1, -1}
    // gives the quests 11 and 12. {-1, -1} gives no quests and marks the chapter as coming soon,
    // as does an empty list, where both counts are 0.
    const std::vector<int>& ids = src.questIds.Items();
    return MakeRef<ChapterData>(ChapterData{.m_ChapterID = src.id,
                                            .m_Difficulty = static_cast<QuestDefine::eDifficulty>(src.difficulty),
                                            .m_Part = src.part,
                                            .m_ChapterName = src.name,
                                            .m_QuestIDs = {ids.begin(), std::ranges::find(ids, -1)},
                                            .m_IsComingSoon = std::ranges::count(ids, -1) == Count(ids),
                                            .m_TrialQuestID = src.trialQuestId,
                                            .m_CollectQuestID = src.collectQuestId});
}

} // namespace

bool QuestManager::Request_QuestGetAll(Callback<> onResponse, bool isOpenConnectingIcon) {
    // Stored before the request goes out, because the answer may come at once and
    // OnResponse_QuestGetAll calls this member.
    m_OnResponse_QuestGetAll = std::move(onResponse);
    APIUtility::Request(PlayerRequest::Questgetall({}, Bind(this, &QuestManager::OnResponse_QuestGetAll)),
                        isOpenConnectingIcon);
    return true;
}

// Tells whether the hour in which the quests were last loaded has passed, by server time. At the
// full hour itself the answer is still false.
bool QuestManager::IsOverGetAllNextTime() const {
    return GameSystem::Inst()->ServerTime() > m_GetAllNextTime;
}

void QuestManager::OnResponse_QuestGetAll(const Ref<CorvelwwwParam>& request) {
    const auto list = PlayerResponse::Questgetall(request);
    // Nothing has been changed up to here, so after a failure the old lists and the callback
    // remain for the retry.
    if (!APIUtility::IsSuccessElseRetry(request, list)) {
        return;
    }
    const DateTime now = GameSystem::Inst()->ServerTime();
    // The next full hour: a list received at 14:25 is due again at 15:00. At 23:40 the sum is 24
    // hours, which leads to midnight of the following day.
    m_GetAllNextTime = now.Date().AddHours(now.Hour() + 1);

    CreateQuestDatas(*list);
    // The server's list replaces the local one, including the ids that OnResponse_Read has added
    // since the last load.
    m_ReadGroupIDs = ConvertAll(list->readGroups, [](const WWWTypes::PlayerReadGroup& group) { return group.groupId; });
    m_EventQuestPeriods = ConvertAll(list->eventQuestPeriods, ToPeriod);
    m_StaminaReductions = ConvertAll(list->questStaminaReductions, ToReduction);
    UpdateStaminaReductionAvailableFlg();
    // Needs the new event groups and the new periods, so it must stay after both have been
    // assigned.
    UpdateOutOfPeriod();
    // This list and the next are indexed by part. Parts beyond their end read as -1 in the chapter
    // methods.
    m_LastPlayedChapterQuestIds = list->lastPlayedChapterQuestIds.Items();
    m_PlayedOpenChapterIds = list->playedOpenChapterIds.Items();
    std::exchange(m_OnResponse_QuestGetAll, {})();
}

void QuestManager::CreateQuestDatas(const PlayerResponseTypes::Questgetall& list) {
    // These lists are filled by appending, so without clearing them a second load would double
    // their entries.
    m_QuestList.clear();
    m_EventGroupDatas.clear();
    m_CharaQuestDatas.clear();
    m_OfferQuestDatas.clear();
    // The server splits the ordinary quests into two lists, which are joined here in this order.
    // They are never marked as new.
    for (const auto* part : {&list.quests, &list.questPart2s}) {
        for (const auto& src : *part) {
            if (src && src->quest) {
                m_QuestList.push_back(ToQuestData(*src->quest, src->clearRank, false));
            }
        }
    }
    // The groups by id as they are made, so that an answer of thousands of events does not search them for each.
    std::unordered_map<int, Ref<EventGroupData>> groups;
    for (const auto& src : list.eventQuests) {
        // Incomplete records are skipped whole, so a quest does not enter the quest list without
        // its event entering a group.
        if (src && src->eventQuest && src->eventQuest->quest) {
            m_QuestList.push_back(
                ToQuestData(*src->eventQuest->quest, src->clearRank, !src->isRead, src->eventQuest->id));
            AddToEventGroup(*src, groups);
        }
    }
    for (const auto& src : list.characterQuests) {
        if (src && src->quest) {
            m_QuestList.push_back(ToQuestData(*src->quest, src->clearRank, !src->isRead));
            // The quest itself sits in the common list; this record ties its id to the character.
            // Offer quests below are split in the same way.
            m_CharaQuestDatas.push_back(MakeRef<CharaQuestData>(src->quest->id, src->characterId));
        }
    }
    for (const auto& src : list.playerOfferQuests) {
        if (src && src->quest) {
            m_QuestList.push_back(ToQuestData(*src->quest, src->clearRank, !src->isRead));
            m_OfferQuestDatas.push_back(
                MakeRef<OfferQuestData>(src->quest->id, static_cast<eTitleType>(src->titleType), src->offerId,
                                        static_cast<OfferDefine::eCategory>(src->category), src->isOrder != 0));
        }
    }
}

void QuestManager::AddToEventGroup(const WWWTypes::PlayerEventQuest& src,
                                   std::unordered_map<int, Ref<EventGroupData>>& groups) {
    // operator[] inserts an empty Ref for an unknown group id. Because group is a reference into
    // the map, the assignment below also registers the new group for later events.
    Ref<EventGroupData>& group = groups[src.eventQuest->groupId];
    if (!group) {
        // The map and m_EventGroupDatas refer to the same object, so events added through the map
        // appear in the manager's list. Groups are listed in the order of their first event.
        group = m_EventGroupDatas.emplace_back(ToEmptyGroup(*src.eventQuest));
    }
    // The cost arrives with each event but is kept once per group, so the last event of the group
    // decides it.
    group->m_ChestCostItemID = src.chestCostItemId;
    group->m_ChestCostAmount = src.chestCostItemAmount;
    group->m_EventDatas.push_back(ToEventData(src));
}

/// Only an event with a grace period stays listed after its end.
void QuestManager::UpdateOutOfPeriod() {
    const DateTime now = GameSystem::Inst()->ServerTime();
    // The first period of each kind of event, as GetEventQuestPeriod finds it, taken once for all the groups.
    std::unordered_map<int, Ref<EventQuestPeriod>> periods;
    for (const auto& period : m_EventQuestPeriods) {
        // emplace leaves an existing key alone, which is what keeps the first period of a type.
        periods.emplace(period->m_EventType, period);
    }
    for (const auto& group : m_EventGroupDatas) {
        const auto found = periods.find(group->m_EventType);
        const Ref<EventQuestPeriod> period = found == periods.end() ? nullptr : found->second;
        // Starts as true so that a single event still in its period turns it false. Groups get an
        // event as soon as they are created, so this value is not left standing for an empty
        // group.
        group->m_IsOutOfPeriod = true;
        for (const auto& event : group->m_EventDatas) {
            // Without a period or a grace time the flag stays false, even after the end. With
            // them, for events ending on the 10th and the 20th, the 15th marks just the first, and
            // the group follows once the second has ended too.
            event->m_IsOutOfPeriod = period && period->m_LossTimeAt && event->m_EndAt < now;
            group->m_IsOutOfPeriod &= event->m_IsOutOfPeriod;
        }
    }
}

bool QuestManager::Request_QuestChapterGetAll(Callback<> onResponse, bool isOpenConnectingIcon) {
    m_OnResponse_QuestChapterGetAll = std::move(onResponse);
    APIUtility::Request(QuestChapterRequest::GetAll({}, Bind(this, &QuestManager::OnResponse_QuestChapterGetAll)),
                        isOpenConnectingIcon);
    return true;
}

void QuestManager::OnResponse_QuestChapterGetAll(const Ref<CorvelwwwParam>& request) {
    const auto list = QuestChapterResponse::GetAll(request);
    if (!APIUtility::IsSuccessElseRetry(request, list)) {
        return;
    }
    // The moment of the end still counts as new. Without an end date the chapter display is not
    // new.
    m_IsNewDispChapter = list->newDispEndAt && GameSystem::Inst()->ServerTime() <= *list->newDispEndAt;
    CreateChapterDatas(WWWTypes::Present(list->chapters));
    // A valid selection survives a reload; otherwise the selection starts afresh in the first
    // part, after the new chapters are in place.
    if (m_SelectQuest.IsInvalid()) {
        m_SelectQuest.Reset();
        QuestUtility::SetupSelectQuestChapterFirstView(m_SelectQuest, QuestDefine::PART_1);
    }
    std::exchange(m_OnResponse_QuestChapterGetAll, {})();
}

void QuestManager::CreateChapterDatas(const std::vector<Ref<WWWTypes::QuestChapterArray>>& chapters) {
    OrderedMap<int, ChapterSlots> byID;
    for (const auto& src : chapters) {
        // The empty ChapterSlots serves only to test the range. The check must come before the
        // difficulty is used as an index below, and a bad record costs just that difficulty, not
        // the whole chapter.
        if (!HasIndex(ChapterSlots{}, src->difficulty)) {
            Log::Warning("chapter {} is listed at the unknown difficulty {}", src->id, src->difficulty);
            continue;
        }
        // The server sends one record per chapter and difficulty, and those with the same id are
        // gathered in one entry: chapter 5 at difficulties 0 and 1 fills two slots and leaves the
        // others empty. If a pair is sent twice, the later record wins.
        byID[src->id][src->difficulty] = ToChapterData(*src);
    }
    // The map's order becomes the order of the chapters, on which GetNextChapterID and
    // GetLastChapterData depend.
    m_ChapterDatas = byID.Values();
}
