/*
 * Turns a choice of chapter, event, character or offer into one consistent selection and finds the
 * look that goes with it. The Setup methods run Begin first, which wipes what another kind of
 * quest left behind, and then fill in their own fields. The lookups afterwards go by the category
 * to decide which key, if any, leads to a row of the settings table.
 */
#include "quest/model/SelectQuest.h"

#include "data/master/DatabaseManager.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "quest/tables/EventQuestUISettingDB.h"

using QuestDefine::eUICategory;

bool SelectQuest::IsInvalid() const {
    // The chapter, group, event and character ids are not tested, so a leftover chapter alone does
    // not make a selection valid.
    return Category() == eUICategory::None && EventType() == QuestDefine::NOT_EVENT_TYPE && QuestID() == -1;
}

// Has to run before the caller sets its own ids, since it would erase them again.
void SelectQuest::Begin(eUICategory category, int questID) {
    SetCategory(category);
    SetQuestID(questID);
    SetEventType(QuestDefine::NOT_EVENT_TYPE);
    SetCharaID(-1);
    SetOfferTitleType(eTitleType::None);
    SetQuestIDForScrollPosition(-1);
    if (category != eUICategory::Chapter) {
        SetGroupID(-1);
        SetEventID(-1);
    }
}

void SelectQuest::SetupChapter(int chapterID, int questID) {
    Begin(eUICategory::Chapter, questID);
    SetChapterID(chapterID);
}

void SelectQuest::SetupEvent(int groupID, int eventID, int questID, int eventType) {
    Begin(eUICategory::Event, questID);
    SetEventType(eventType);
    SetGroupID(groupID);
    SetEventID(eventID);
}

void SelectQuest::SetupCharacter(int charaID, int questID) {
    Begin(eUICategory::Chara, questID);
    SetCharaID(charaID);
}

void SelectQuest::SetupOffer(eTitleType titleType, int questID) {
    Begin(eUICategory::Offer, questID);
    SetOfferTitleType(titleType);
}

bool SelectQuest::IsExistDropExt() const {
    return Category() == eUICategory::Event && GroupID() != -1 &&
           EventQuestDropExtDB_Ext::GetPlusCharaNum(DatabaseManager::Current().GetEventQuestDropExtDB(), EventType()) >
               0;
}

bool SelectQuest::IsExistUISetting() const {
    return (Category() == eUICategory::Chara || Category() == eUICategory::Event) && GetUISetting(true);
}

const EventQuestUISettingDB_Param* SelectQuest::GetUISetting(bool useGroup) const {
    if (Category() == eUICategory::Chapter || Category() == eUICategory::Offer) {
        return nullptr;
    }
    const EventQuestUISettingDB& table = DatabaseManager::Current().GetEventQuestUISettingDB();
    if (Category() == eUICategory::Chara) {
        return EventQuestUISettingDB_Ext::GetParamByCharaID(table, CharaID());
    }
    // The group's row wins. With useGroup false, or no row for the group, the event type's row is
    // the answer, which may be null as well.
    const auto* ofGroup = useGroup ? EventQuestUISettingDB_Ext::GetParamByGroupID(table, GroupID()) : nullptr;
    return ofGroup ? ofGroup : EventQuestUISettingDB_Ext::GetParamByEventType(table, EventType());
}
