/*
 * Answers the questions about a slot's character from the player's own record. The getters read
 * the record's parameters on each call and keep no copies, so a change to the record shows at
 * once. Friendship is the exception: it belongs to the character's named type and comes from a
 * separate record. The event drop bonus is worked out here for every kind of source, from the
 * quest selected at that moment.
 */
#include "party/view/CharacterDataWrapper.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "system/GameSystem.h"

// The default for a source; one whose bonus counts differently overrides this, and the table
// lookup below follows it.
eEventQuestDropExtPlusType CharacterDataWrapperBase::GetCharaEventQuestDropExtPlusType() const {
    return eEventQuestDropExtPlusType::Self;
}

std::optional<DropExtTable> CharacterDataWrapperBase::GetCharaEventQuestDropExtTable() const {
    const SelectQuest& selection = GameSystem::Inst()->QuestMng()->GetSelectQuest();
    // Outside event quests there is no event type to look up, so the answer is no table at all.
    if (selection.Category() != QuestDefine::eUICategory::Event) {
        return std::nullopt;
    }
    return EventQuestDropExtDB_Ext::GetPlusNum(DatabaseManager::Current().GetEventQuestDropExtDB(),
                                               selection.EventType(), GetCharaId(),
                                               GetCharaEventQuestDropExtPlusType());
}

int64_t UserCharacterDataWrapperBase::GetMngId() const {
    return data->MngID();
}

int UserCharacterDataWrapperBase::GetCharaId() const {
    return data->Param()->CharaID();
}

eCharaNamedType UserCharacterDataWrapperBase::GetCharaNamedType() const {
    return data->Param()->NamedType();
}

eClassType UserCharacterDataWrapperBase::GetClassType() const {
    return data->Param()->ClassType();
}

eElementType UserCharacterDataWrapperBase::GetElementType() const {
    return data->Param()->ElementType();
}

eRare UserCharacterDataWrapperBase::GetRarity() const {
    return data->Param()->RareType();
}

int UserCharacterDataWrapperBase::GetCost() const {
    return data->Param()->Cost();
}

int UserCharacterDataWrapperBase::GetLv() const {
    return data->Param()->Lv();
}

int UserCharacterDataWrapperBase::GetMaxLv() const {
    return data->Param()->MaxLv();
}

int64_t UserCharacterDataWrapperBase::GetExp() const {
    return data->Param()->Exp();
}

int UserCharacterDataWrapperBase::GetLimitBreak() const {
    return data->Param()->LimitBreak();
}

int UserCharacterDataWrapperBase::GetArousal() const {
    return data->Param()->ArousalLv();
}

int UserCharacterDataWrapperBase::GetAroualLevel() const {
    return data->Param()->ArousalLv();
}

int UserCharacterDataWrapperBase::GetDuplicatedCount() const {
    return data->Param()->DuplicatedCount();
}

Ref<UserNamedData> UserCharacterDataWrapperBase::GetUserNamedData() const {
    return UserDataManager::Current().GetUserNamedData(GetCharaNamedType());
}

int UserCharacterDataWrapperBase::GetFriendship() const {
    const Ref<UserNamedData> friendship = GetUserNamedData();
    // Without a friendship record the level is 1, not 0 or -1.
    return friendship ? friendship->FriendShip() : 1;
}
