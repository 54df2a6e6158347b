#pragma once

#include "quest/QuestDefine.h"
#include "quest/QuestEnums.h"

class SelectQuest;
struct CharaQuestData;
struct EventData;
struct EventGroupData;
struct QuestData;
struct StaminaReduction;
enum class eQuestADVTriggerType;
enum class eTitleType;

/// Rules and lookups over the quest model.
namespace QuestUtility {

constexpr bool IsAnyChapterCategory(eQuestCategory category) {
    return category == eQuestCategory::Chapter1 || category == eQuestCategory::Chapter2;
}
constexpr bool IsAvailableEventType(int eventType) {
    return eventType >= 0;
}
constexpr bool IsDisableEventType(int eventType) {
    return eventType < 0;
}
/// One of the two standing events.
constexpr bool IsDefineEventType(int eventType) {
    return eventType == QuestDefine::DAYOFWEEK_EVENT_TYPE || eventType == QuestDefine::CHALLENGE_EVENT_TYPE;
}
/// Half, rounded up.
constexpr int CalcReducedStamina(int rawStamina) {
    return (rawStamina + 1) / 2;
}

/// Whether the quest may be ordered. Any record may be empty; without a party (-1) the event's conditions are not
/// tested.
QuestDefine::eQuestLogAddResult CheckQuestLogAdd(const Ref<QuestData>& questData, const Ref<EventData>& eventData,
                                                 int64_t opt_partyMngID, const Ref<StaminaReduction>& staminaReduction);
bool CheckExCondition(const Ref<EventData>& eventData, int64_t partyMngID);

// Each moves the selection to the quest that follows its own, when there is one, and returns it.
SelectQuest& NextSelectQuest(SelectQuest& selectQuest);
SelectQuest& CalcNextQuestChapter(SelectQuest& selectQuest);
SelectQuest& CalcNextQuestEvent(SelectQuest& selectQuest);
SelectQuest& CalcNextQuestChara(SelectQuest& selectQuest);

void SetupSelectQuestFromQuestID(SelectQuest& selectQuest, int questID);
void SetupSelectQuestChapterFirstView(SelectQuest& selectQuest, int part);

// These pass over quests that are not listed.
QuestDefine::eGroupClearRank GetClearGroupRank(const EventGroupData& groupData);
bool IsAllNewQuest(int groupID);
bool IsExistNewQuest(int groupID);

using CharaQuests = std::vector<Ref<CharaQuestData>>;

bool IsExistNewCharaQuest(const CharaQuests& charaQuests);
CharaQuests GetUnlockedCharaQuestDatas(const CharaQuests& charaQuests);
OrderedMap<eTitleType, CharaQuests> GetCharaQuestDatasPerTitle();
OrderedMap<int, CharaQuests> GetCharaQuestDatasPerCharaID();
CharaQuests GetCharaQuestDatasByCharaID(int charaID);
/// In display order, those with a quest to play first.
std::vector<eTitleType> GetCharaQuestSortedKey(const OrderedMap<eTitleType, CharaQuests>& perTitle);
/// Ascending, those with an uncleared quest first.
std::vector<int> GetCharaQuestSortedKey(const OrderedMap<int, CharaQuests>& perCharaID);

/// -1 for none.
int64_t GetPointEventID(int eventType);

// The address of a help page; empty for none.
std::string GetHelpURL(int eventType);
std::string GetHelpURLFromGroupID(int groupID);
std::string GetHelpURLIfNotOccurred(int eventType);
std::string GetHelpURLFromGroupIDIfNotOccurred(int eventGroup);

/// The unread story that the trigger starts, or -1.
int CheckQuestADVTrigger(eQuestADVTriggerType triggerType, int triggerID);
/// The event type's opening movie; empty when it has none or it has been played.
std::string CheckQuestOPTrigger(int triggerID);

/// The time left.
TimeSpan CalcTimeSpan(const EventData& eventData);

} // namespace QuestUtility
