/*
 * Works out what may be played, what comes next and what to show, from the quest manager's lists,
 * the master tables and the player's data. It keeps no state of its own, so calls read the current
 * data again. The functions that choose a quest write the result into the caller's SelectQuest,
 * and NextSelectQuest hands the work to the one for the selection's category. When nothing
 * follows, the chosen quest stays as it was.
 */
#include "quest/model/QuestUtility.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterQuestListDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/eTitleTypeConverter.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "growth/CharaQuestUnlock.h"
#include "growth/EditUtility.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/EventGroupsDB.h"
#include "quest/tables/EventsDB.h"
#include "quest/tables/QuestADVTriggerDB.h"
#include "system/GameSystem.h"

namespace QuestUtility {
namespace {

using QuestDefine::eQuestLogAddResult;

const QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

eTitleType TitleOf(eCharaNamedType person) {
    return NamedListDB_Ext::GetTitleType(DatabaseManager::Current().GetNamedListDB(), person);
}

// A missing set of flags allows every kind. Once a set is present, a kind outside its range is
// refused rather than read past the end.
template <class Flags, class Kind>
bool IsAllowed(const std::optional<Flags>& allowed, Kind kind) {
    return !allowed || (HasIndex(*allowed, kind) && (*allowed)[ToInt(kind)]);
}

// The conditions add up: an event that sets both a title and a rarity admits only members that
// match both. A condition left at None, or a missing set of flags, lets everyone through.
bool MayEnter(const EventData& event, const CharacterParam& member) {
    return (event.m_ExTitleType == eTitleType::None || event.m_ExTitleType == TitleOf(member.NamedType())) &&
           (event.m_ExNamedType == eCharaNamedType::None || event.m_ExNamedType == member.NamedType()) &&
           (event.m_ExRare == eRare::None || event.m_ExRare == member.RareType()) &&
           IsAllowed(event.m_ExElements, member.ElementType()) && IsAllowed(event.m_ExClasses, member.ClassType());
}

void Select(SelectQuest& selection, const EventGroupData& group, const EventData& event) {
    selection.SetupEvent(group.m_GroupID, event.m_EventID, event.m_QuestID, group.m_EventType);
}

/// The group's running events that clearing `eventID` helps to unlock.
std::vector<Ref<EventData>> EventsAfter(const EventGroupData& group, int eventID) {
    // A copy of the list, so the erasing below leaves the group's own events in place. The entries
    // still point to the shared records.
    auto events = group.m_EventDatas;
    std::erase_if(events,
                  [&](const auto& event) { return event->m_IsOutOfPeriod || !event->ContainCondition(eventID); });
    return events;
}

/// Of the groups that have such an event, the one with the lowest id.
Ref<EventGroupData> GroupAfter(int eventID) {
    Ref<EventGroupData> lowest;
    for (int i = 0; i < Quests().GetEventGroupDataNum(); ++i) {
        const Ref<EventGroupData> group = Quests().GetEventGroupDataAt(i);
        // Groups 30, 12 and 20 that all qualify give 12, whatever their order in the manager. Null
        // comes back when no group has a running event that waits for this one.
        if (!EventsAfter(*group, eventID).empty() && (!lowest || group->m_GroupID < lowest->m_GroupID)) {
            lowest = group;
        }
    }
    return lowest;
}

// Events whose quest is missing from the player's quest list are left out, so the result can be
// shorter than the group, or empty.
std::vector<Ref<QuestData>> ListedQuests(const EventGroupData& group) {
    std::vector<Ref<QuestData>> quests;
    for (const auto& event : group.m_EventDatas) {
        if (Ref<QuestData> quest = Quests().GetQuestData(event->m_QuestID)) {
            quests.push_back(std::move(quest));
        }
    }
    return quests;
}

bool IsNew(const Ref<QuestData>& quest) {
    return quest && quest->m_IsNew;
}

const CharacterQuestListDB_Param* CharaQuestRow(int questID) {
    return CharacterQuestListDB_Ext::GetParamByQuestID(DatabaseManager::Current().CharaQuestListDB(), questID);
}

bool IsUncleared(const Ref<CharaQuestData>& quest) {
    return !Quests().IsClearQuest(quest->m_QuestID);
}

// A quest without a table row has no unlock condition to test and counts as unlocked here, so
// being uncleared is enough.
bool IsWaitingToBePlayed(const Ref<CharaQuestData>& quest) {
    const CharacterQuestListDB_Param* row = CharaQuestRow(quest->m_QuestID);
    return (!row || CharaQuestUnlock::CheckUnlockedCharaQuest(*row)) && IsUncleared(quest);
}

// Null for an event type without a row; the callers below test for that and fall back to -1 or an
// empty string.
const EventsDB_Param* EventRow(int eventType) {
    return EventsDB_Ext::GetParam(DatabaseManager::Current().GetEventsDB(), eventType);
}

} // namespace

// The order of the tests decides which refusal the player sees: someone short of both stamina and
// the key item hears about stamina. Having exactly the amount needed passes, so 10 stamina covers
// a cost of 10. A null quest gives AnyExConditionError.
eQuestLogAddResult CheckQuestLogAdd(const Ref<QuestData>& questData, const Ref<EventData>& eventData,
                                    int64_t opt_partyMngID, const Ref<StaminaReduction>& staminaReduction) {
    if (!questData) {
        return eQuestLogAddResult::AnyExConditionError;
    }
    const UserDataManager& player = UserDataManager::Current();
    const QuestListDB_Param& quest = questData->m_Param;
    const bool isReduced = staminaReduction && staminaReduction->m_IsAvailable;
    // Cost in QuestOrderProcess.cpp picks the amount to send in the same way. Change both
    // together, or an order is checked against one price and sent with another.
    if (player.GetUserData()->Stamina().GetValue() <
        (isReduced ? CalcReducedStamina(quest.m_Stamina) : quest.m_Stamina)) {
        return eQuestLogAddResult::StaminaIsShort;
    }
    if (quest.m_KeyItemID != -1 && player.GetItemNum(quest.m_KeyItemID) < quest.m_KeyItemNum) {
        return eQuestLogAddResult::KeyItemIsShort;
    }
    // The party conditions belong to events and need a party, so a check with -1 can succeed for
    // an event that later refuses the chosen party.
    if (eventData && opt_partyMngID != -1 && !CheckExCondition(eventData, opt_partyMngID)) {
        return eQuestLogAddResult::AnyExConditionError;
    }
    return eQuestLogAddResult::Success;
}

// A null event or an unknown party fails. The cost limit is inclusive: with m_ExCost 40, a party
// of 40 passes and one of 41 fails. Then each available member must pass MayEnter by itself, and
// one misfit refuses the party.
bool CheckExCondition(const Ref<EventData>& eventData, int64_t partyMngID) {
    const UserDataManager& player = UserDataManager::Current();
    const Ref<UserBattlePartyData> party = player.GetUserBattlePartyData(partyMngID);
    if (!eventData || !party) {
        return false;
    }
    if (eventData->m_ExCost > 0 && EditUtility::CalcPartyTotalCost(party) > eventData->m_ExCost) {
        return false;
    }
    return std::ranges::all_of(player.GetUserCharaDatas(party->GetAvailableMemberMngIDs()),
                               [&](const auto& member) { return MayEnter(*eventData, *member->Param()); });
}

SelectQuest& NextSelectQuest(SelectQuest& selectQuest) {
    switch (selectQuest.Category()) {
    case QuestDefine::eUICategory::Chapter: return CalcNextQuestChapter(selectQuest);
    case QuestDefine::eUICategory::Event: return CalcNextQuestEvent(selectQuest);
    case QuestDefine::eUICategory::Chara: return CalcNextQuestChara(selectQuest);
    default: return selectQuest;
    }
}

// The path runs through the chapter's list, then the trial quest, then the collect quest. With the
// list 101, 102, 103, trial 110 and collect 111, 101 leads to 102, 103 to 110 and 110 to 111,
// while 111 stays. Without a trial quest, 103 stays as well.
SelectQuest& CalcNextQuestChapter(SelectQuest& selectQuest) {
    const int questID = selectQuest.QuestID();
    const Ref<ChapterData> chapter = Quests().GetChapterDataFromQuestID(questID);
    if (!chapter) {
        return selectQuest;
    }
    if (const int index = IndexOf(chapter->m_QuestIDs, questID); index >= 0) {
        const int afterLast = chapter->m_TrialQuestID != -1 ? chapter->m_TrialQuestID : questID;
        selectQuest.SetupChapter(chapter->m_ChapterID,
                                 HasIndex(chapter->m_QuestIDs, index + 1) ? chapter->m_QuestIDs[index + 1] : afterLast);
    } else if (questID == chapter->m_TrialQuestID && chapter->m_CollectQuestID != -1) {
        selectQuest.SetupChapter(chapter->m_ChapterID, chapter->m_CollectQuestID);
    }
    return selectQuest;
}

// Looks for a running event that this one helps to unlock, first in the same group, then in the
// other groups. The same group wins even if another has a lower ID. Within it the lowest event ID
// is taken: 25 and 21 give 21.
SelectQuest& CalcNextQuestEvent(SelectQuest& selectQuest) {
    const int eventID = selectQuest.EventID();
    const Ref<EventGroupData> group = Quests().GetEventGroupDataFromEventID(eventID);
    if (const auto events = group ? EventsAfter(*group, eventID) : std::vector<Ref<EventData>>(); !events.empty()) {
        Select(selectQuest, *group, *std::ranges::min(events, {}, [](const auto& event) { return event->m_EventID; }));
        return selectQuest;
    }
    // GroupAfter returned this group because one of its events names eventID as a condition, so
    // the search in it finds an event and the result can be dereferenced.
    if (const Ref<EventGroupData> next = GroupAfter(eventID)) {
        Select(selectQuest, *next,
               *FindFirst(next->m_EventDatas, [&](const auto& event) { return event->ContainCondition(eventID); }));
        return selectQuest;
    }
    // What follows is still locked: show where it is.
    if (const auto period = group ? Quests().GetQuestPeriodGroup(group->m_GroupID) : nullptr) {
        // The period data lists locked quests too, which the running events searched above do not
        // cover. Only the scroll position is set, so the selection does not move to a quest that
        // cannot be played yet.
        if (const auto locked = FindFirst(period->m_EventQuestPeriodGroupQuests,
                                          [&](const auto& quest) { return quest->IsExistCond(eventID); })) {
            selectQuest.SetQuestIDForScrollPosition(locked->m_QuestID);
        }
    }
    return selectQuest;
}

SelectQuest& CalcNextQuestChara(SelectQuest& selectQuest) {
    const CharaQuests quests = GetCharaQuestDatasByCharaID(selectQuest.CharaID());
    const int index = FindIndex(quests, [&](const auto& quest) { return quest->m_QuestID == selectQuest.QuestID(); });
    // The test for a negative index matters: a quest not found gives -1, and -1 + 1 would select
    // the character's first quest. The last quest has no successor and stays.
    if (index >= 0 && HasIndex(quests, index + 1)) {
        selectQuest.SetQuestID(quests[index + 1]->m_QuestID);
    }
    return selectQuest;
}

// The first match wins, in the order chapter, event, character, offer. A quest outside the
// player's list, or one that none of the four knows, leaves the selection untouched.
void SetupSelectQuestFromQuestID(SelectQuest& selectQuest, int questID) {
    if (!Quests().GetQuestData(questID)) {
        return;
    }
    if (const auto chapter = Quests().GetChapterDataFromQuestID(questID)) {
        selectQuest.SetupChapter(chapter->m_ChapterID, questID);
    } else if (const auto group = Quests().GetEventGroupDataFromQuestID(questID)) {
        Select(selectQuest, *group, *group->FindEventOfQuest(questID));
    } else if (const CharacterQuestListDB_Param* row = CharaQuestRow(questID)) {
        selectQuest.SetupCharacter(row->m_EvolutionAfterCharaID, questID);
    } else if (const auto offer = Quests().GetOfferQuestData(questID)) {
        selectQuest.SetupOffer(offer->m_TitleType, questID);
    }
}

// Prefers the quest that the manager names for the first view. If that belongs to no chapter, the
// last chapter of the part is used with its last quest; if there is none either, the selection is
// unchanged.
void SetupSelectQuestChapterFirstView(SelectQuest& selectQuest, int part) {
    const int questID = Quests().GetFirstViewChapterQuestID(part);
    if (const auto chapter = Quests().GetChapterDataFromQuestID(questID)) {
        selectQuest.SetupChapter(chapter->m_ChapterID, questID);
    } else if (const auto reached = Quests().GetLastChapterData(part)) {
        selectQuest.SetupChapter(reached->m_ChapterID, Quests().GetLastChapterQuestId(part));
    }
}

// One uncleared quest settles the answer as None. Otherwise a single rank below StarMax lowers the
// group from Complete to Clear. A group with no listed quests has nothing to lower it and gives
// Complete. The comparison relies on eClearRank being declared in rising order.
QuestDefine::eGroupClearRank GetClearGroupRank(const EventGroupData& groupData) {
    auto rank = QuestDefine::eGroupClearRank::Complete;
    for (const auto& quest : ListedQuests(groupData)) {
        if (!quest->IsCleared()) {
            return QuestDefine::eGroupClearRank::None;
        }
        if (quest->m_ClearRank < QuestDefine::eClearRank::StarMax) {
            rank = QuestDefine::eGroupClearRank::Clear;
        }
    }
    return rank;
}

// False for an unknown group, but true for a known group without listed quests, because all_of
// holds on an empty list.
bool IsAllNewQuest(int groupID) {
    const Ref<EventGroupData> group = Quests().GetEventGroupData(groupID);
    return group && std::ranges::all_of(ListedQuests(*group), IsNew);
}

bool IsExistNewQuest(int groupID) {
    const Ref<EventGroupData> group = Quests().GetEventGroupData(groupID);
    return group && std::ranges::any_of(ListedQuests(*group), IsNew);
}

bool IsExistNewCharaQuest(const CharaQuests& charaQuests) {
    return std::ranges::any_of(charaQuests,
                               [](const auto& quest) { return IsNew(Quests().GetQuestData(quest->m_QuestID)); });
}

// Filters a copy, so the caller's list keeps its locked quests. A quest without a table row is
// dropped.
CharaQuests GetUnlockedCharaQuestDatas(const CharaQuests& charaQuests) {
    CharaQuests unlocked = charaQuests;
    std::erase_if(unlocked, [](const auto& quest) {
        const CharacterQuestListDB_Param* row = CharaQuestRow(quest->m_QuestID);
        return !row || !CharaQuestUnlock::CheckUnlockedCharaQuest(*row);
    });
    return unlocked;
}

OrderedMap<eTitleType, CharaQuests> GetCharaQuestDatasPerTitle() {
    const CharacterListDB& cards = DatabaseManager::Current().CharaListDB();
    OrderedMap<eTitleType, CharaQuests> perTitle;
    for (const auto& quest : Quests().GetCharaQuestDatas()) {
        // The title is found in two steps: the card gives the person, and the person gives the
        // title. Quests keep the manager's order within their title.
        perTitle[TitleOf(CharacterListDB_Ext::GetParam(cards, quest->m_EvolutionAfterCharaID).m_NamedType)].push_back(
            quest);
    }
    return perTitle;
}

OrderedMap<int, CharaQuests> GetCharaQuestDatasPerCharaID() {
    OrderedMap<int, CharaQuests> perCharaID;
    for (const auto& quest : Quests().GetCharaQuestDatas()) {
        perCharaID[quest->m_EvolutionAfterCharaID].push_back(quest);
    }
    return perCharaID;
}

// Builds the whole grouping again on each call; to go through many characters, call
// GetCharaQuestDatasPerCharaID once instead.
CharaQuests GetCharaQuestDatasByCharaID(int charaID) {
    return GetCharaQuestDatasPerCharaID().ValueOr(charaID);
}

// Titles with a quest waiting to be played come first. The partition must be stable to keep the
// sorted order within both halves: if A, B, C come out of the sort and only C has one waiting, the
// result is C, A, B.
std::vector<eTitleType> GetCharaQuestSortedKey(const OrderedMap<eTitleType, CharaQuests>& perTitle) {
    std::vector<eTitleType> titles = eTitleTypeConverter::Sort(perTitle.Keys(), false);
    std::ranges::stable_partition(
        titles, [&](eTitleType title) { return std::ranges::any_of(perTitle.At(title), IsWaitingToBePlayed); });
    return titles;
}

// Characters with an uncleared quest come first, locked or not, and each half runs by rising ID.
// From 7, 3 and 5, with only 5 uncleared, the result is 5, 3, 7.
std::vector<int> GetCharaQuestSortedKey(const OrderedMap<int, CharaQuests>& perCharaID) {
    std::vector<int> charaIDs = perCharaID.Keys();
    std::ranges::sort(charaIDs);
    std::ranges::stable_partition(
        charaIDs, [&](int charaID) { return std::ranges::any_of(perCharaID.At(charaID), IsUncleared); });
    return charaIDs;
}

int64_t GetPointEventID(int eventType) {
    const EventsDB_Param* event = EventRow(eventType);
    return event ? event->m_PointEventID : -1;
}

std::string GetHelpURL(int eventType) {
    const EventsDB_Param* event = EventRow(eventType);
    return event ? event->m_Url : "";
}

std::string GetHelpURLFromGroupID(int groupID) {
    const auto* group = EventGroupsDB_Ext::GetParam(DatabaseManager::Current().GetEventGroupsDB(), groupID);
    return group ? group->m_Url : "";
}

// Gives the page only until the local save has the event type as occurred. Asking does not mark
// it, so repeated calls give the same page until the save changes.
std::string GetHelpURLIfNotOccurred(int eventType) {
    return LocalSaveData::Inst()->IsOccurredEventType(eventType) ? "" : GetHelpURL(eventType);
}

std::string GetHelpURLFromGroupIDIfNotOccurred(int eventGroup) {
    return LocalSaveData::Inst()->IsOccurredEventGroup(eventGroup) ? "" : GetHelpURLFromGroupID(eventGroup);
}

// The story's ID while the player's record does not have it as occurred, then -1. Nothing is
// recorded here.
int CheckQuestADVTrigger(eQuestADVTriggerType triggerType, int triggerID) {
    const int advID =
        QuestADVTriggerDB_Ext::FindAdvID(DatabaseManager::Current().GetQuestADVTriggerDB(), triggerType, triggerID);
    return UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(advID) ? -1 : advID;
}

// The trigger ID is used as an event type. An unknown type, or one already in the list of played
// openings, gives an empty string.
std::string CheckQuestOPTrigger(int triggerID) {
    const EventsDB_Param* event = EventRow(triggerID);
    return event && !Contains(LocalSaveData::Inst()->playedEventOpList(), triggerID) ? event->m_MovieName : "";
}

// Negative once the event has ended: an end at 12:00 seen at 12:30 gives minus 30 minutes.
TimeSpan CalcTimeSpan(const EventData& eventData) {
    return eventData.m_EndAt - GameSystem::Inst()->ServerTime();
}

} // namespace QuestUtility
