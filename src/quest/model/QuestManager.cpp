/*
 * Answers questions about the player's quests from lists held in memory: clear state, offers, lent
 * characters, enemy elements, drops and stamina reductions. Lookups by quest id go through
 * GetQuestData, and its empty result becomes false, null or nullopt for the caller. The element
 * and drop queries share ListPossibleEnemies, which expands a quest's waves from the master
 * tables. The stamina queries read flags that UpdateStaminaReductionAvailableFlg sets from the
 * server's time, so that refresh has to run before them.
 */
#include "quest/model/QuestManager.h"

#include "battle/logic/LogicBattle.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserSupportData.h"
#include "growth/EditUtility.h"
#include "net/wire/Quests.h"
#include "quest/tables/QuestEnemyListDB.h"
#include "quest/tables/QuestWaveDropsDB.h"
#include "quest/tables/QuestWaveListDB.h"
#include "quest/tables/QuestWaveRandomListDB.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

/// One enemy that may stand in a slot, and its drop table.
struct PossibleEnemy {
    int enemyID;
    int dropID;
};

// An index past the end reads as -1, the same value that marks an empty entry, so callers need one
// test for both and the tables' lists may be shorter than the slot count.
int IdAt(const std::vector<int>& ids, int index) {
    return HasIndex(ids, index) ? ids[index] : -1;
}

// Lists candidates, not the enemies of one battle, and keeps repeats. A wave with a draw of 3 in
// its first slot, a fixed enemy in the second and nothing elsewhere gives 4 entries.
std::vector<PossibleEnemy> ListPossibleEnemies(const QuestListDB_Param& quest) {
    const DatabaseManager& db = DatabaseManager::Current();
    std::vector<PossibleEnemy> enemies;
    for (const int waveID : quest.m_WaveIDs) {
        if (waveID == -1) {
            continue;
        }
        const QuestWaveListDB_Param& wave = QuestWaveListDB_Ext::GetParam(db.GetQuestWaveListDB(), waveID);
        for (int slot = 0; slot < CommonLogic::LogicBattle::DROP_TARGET_NUM; ++slot) {
            // A random draw wins over a fixed enemy: when the slot has both, the fixed one is not
            // listed.
            if (const int randomID = IdAt(wave.m_QuestRandomIDs, slot); randomID != -1) {
                const auto& draw = QuestWaveRandomListDB_Ext::GetParam(db.GetQuestWaveRandomListDB(), randomID);
                // Adds m_Num entries even where the draw's lists are shorter, so an enemy or drop
                // id can be -1 here and callers must test it.
                for (int i = 0; i < draw.m_Num; ++i) {
                    enemies.push_back({IdAt(draw.m_QuestEnemyIDs, i), IdAt(draw.m_DropIDs, i)});
                }
            } else if (const int enemyID = IdAt(wave.m_QuestEnemyIDs, slot); enemyID != -1) {
                enemies.push_back({enemyID, IdAt(wave.m_DropIDs, slot)});
            }
        }
    }
    return enemies;
}

Ref<UserSupportData> ToSupportData(const WWWTypes::QuestNpc& npc) {
    const auto support = MakeRef<UserSupportData>();
    support->SetCharaID(npc.characterId);
    support->SetLv(npc.characterLevel);
    support->SetLimitBreak(npc.characterLimitBreak);
    support->SetMaxLv(EditUtility::CalcMaxLvFromLimitBreak(npc.characterId, npc.characterLimitBreak));
    support->SetUniqueSkillLv(npc.characterSkillLevel);
    // The wire record carries a single character skill level, which serves the unique skill and
    // both class skills.
    support->SetClassSkillLvs({npc.characterSkillLevel, npc.characterSkillLevel});
    support->SetFriendShip(1);
    support->SetWeaponID(npc.weaponId);
    support->SetWeaponLv(npc.weaponLevel);
    support->SetWeaponSkillLv(npc.weaponSkillLevel);
    support->SetCost(EditUtility::CalcCharaCost(npc.characterId, 0));
    return support;
}

} // namespace

void QuestManager::ForceResetOnReturnTitle() {
    ResetOnQuestLogSet();
    m_SelectQuest.Reset();
    m_PointEventDatas.clear();
    ClearLastOpenDifficulty();
    // Forgets who was waiting on these requests, so that a screen left behind by the return to the
    // title is not called through them.
    m_OnResponse_QuestGetAll = {};
    m_OnResponse_QuestChapterGetAll = {};
    m_OnResponse_Read = {};
    m_OnResponse_PointEventGet = {};
    m_OnResponse_PointEventReward = {};
    m_OnResponse_QuestLogAdd = {};
    m_OnResponse_QuestLogSet = {};
}

Ref<QuestData> QuestManager::GetQuestData(int questID) const {
    return FindFirst(m_QuestList, [&](const auto& quest) { return quest->m_Param.m_ID == questID; });
}

bool QuestManager::IsClearQuest(int questID) const {
    const Ref<QuestData> quest = GetQuestData(questID);
    return quest && quest->IsCleared();
}

// Not the opposite of IsClearQuest: for a quest that is not listed, both are false.
bool QuestManager::IsOpenQuest(int questID) const {
    const Ref<QuestData> quest = GetQuestData(questID);
    return quest && !quest->IsCleared();
}

Ref<OfferQuestData> QuestManager::GetOfferQuestData(int questId) const {
    return FindFirst(m_OfferQuestDatas, [&](const auto& offer) { return offer->m_QuestID == questId; });
}

std::vector<Ref<OfferQuestData>> QuestManager::GetAvailableOfferQuestDatas(eTitleType title) const {
    // Erasing works on a copy of the list, so the manager's own list keeps all its offers.
    auto offers = m_OfferQuestDatas;
    std::erase_if(offers, [&](const auto& offer) { return offer->m_TitleType != title || !offer->m_IsOrder; });
    return offers;
}

bool QuestManager::ExistNewOfferQuest(const std::vector<Ref<OfferQuestData>>& offerQuests) const {
    return std::ranges::any_of(offerQuests,
                               [&](const auto& offer) { return offer->m_IsOrder && IsOpenQuest(offer->m_QuestID); });
}

// Clear state plays no part here, unlike in ExistNewOfferQuest: an accepted MainRepeat offer is
// enough.
bool QuestManager::ExistRepeatOfferQuest(const std::vector<Ref<OfferQuestData>>& offerQuests) const {
    return std::ranges::any_of(offerQuests, [](const auto& offer) {
        return offer->m_IsOrder && offer->m_Category == OfferDefine::eCategory::MainRepeat;
    });
}

// Makes new support objects on each call, so a change to a returned one is not seen by the next
// caller.
std::optional<QuestManager::NpcSupportDatas> QuestManager::GetNpcSupportDatas(int questID) const {
    const Ref<QuestData> quest = GetQuestData(questID);
    if (!quest || quest->m_QuestNpcs.empty()) {
        return std::nullopt;
    }
    NpcSupportDatas supports;
    for (const auto& npc : quest->m_QuestNpcs) {
        supports.Add(npc->id, ToSupportData(*npc));
    }
    return supports;
}

// Converts every lent character to pick out one; a caller that needs several does better with one
// call of GetNpcSupportDatas.
Ref<UserSupportData> QuestManager::GetNpcSupportData(int questID, int64_t npcID) const {
    const auto supports = GetNpcSupportDatas(questID);
    return supports ? supports->ValueOr(npcID) : nullptr;
}

std::optional<QuestManager::ElementFlags> QuestManager::GetEnemyTypes(int questID) const {
    const Ref<QuestData> quest = GetQuestData(questID);
    if (!quest || quest->m_Param.m_IsHideElement) {
        return std::nullopt;
    }
    // All flags start false. A result without a true flag means that no known enemy element was
    // found, while nullopt means an unlisted quest or hidden elements.
    ElementFlags elements{};
    for (const auto [enemyID, dropID] : ListPossibleEnemies(quest->m_Param)) {
        const auto& enemy = QuestEnemyListDB_Ext::GetParam(DatabaseManager::Current().GetQuestEnemyListDB(), enemyID);
        // The row that stands in for an unknown enemy would read as fire.
        if (enemy.m_ID == enemyID && HasIndex(elements, enemy.m_Element)) {
            elements[ToInt(enemy.m_Element)] = true;
        }
    }
    return elements;
}

std::optional<std::vector<int>> QuestManager::GetDropItemIDs(int questID) const {
    const Ref<QuestData> quest = GetQuestData(questID);
    if (!quest) {
        return std::nullopt;
    }
    std::vector<int> itemIDs;
    for (const auto [enemyID, dropID] : ListPossibleEnemies(quest->m_Param)) {
        if (dropID == -1) {
            continue;
        }
        // Several rows can share a drop id, so the table is read to its end for each enemy. Items
        // keep the order in which they are first met: rows giving 7, 9 and 7 add 7 and 9.
        for (const auto& drop : DatabaseManager::Current().GetQuestWaveDropsDB().m_Params) {
            if (drop.m_DropID == dropID && drop.m_DropItemID != -1 && !Contains(itemIDs, drop.m_DropItemID)) {
                itemIDs.push_back(drop.m_DropItemID);
            }
        }
    }
    return itemIDs;
}

// The flags are a snapshot: a reduction that starts or ends later keeps its old flag until the
// next call.
void QuestManager::UpdateStaminaReductionAvailableFlg() {
    for (const auto& reduction : m_StaminaReductions) {
        reduction->m_IsAvailable = GameSystem::Inst()->IsInRangeServerTime(reduction->m_StartAt, reduction->m_EndAt);
    }
}

// The difficulty must match as well as the chapter, so a reduction for one difficulty is not found
// for another. Event groups are matched by id alone.
Ref<StaminaReduction> QuestManager::GetStaminaReductionChapter(int chapterID, eDifficulty difficulty) const {
    return FindFirst(m_StaminaReductions, [&](const auto& reduction) {
        return reduction->m_IsAvailable && reduction->IsChapterQuest() && reduction->m_TargetID == chapterID &&
               reduction->m_Difficulty == difficulty;
    });
}

Ref<StaminaReduction> QuestManager::GetStaminaReductionEventGroup(int groupID) const {
    return FindFirst(m_StaminaReductions, [&](const auto& reduction) {
        return reduction->m_IsAvailable && reduction->IsEventQuest() && reduction->m_TargetID == groupID;
    });
}

// The kind of quest decides where to look: the chapter holding it, with that chapter's difficulty,
// or its event group. An unlisted quest or one of another kind has no reduction.
Ref<StaminaReduction> QuestManager::GetStaminaReductionFromQuestID(int questID) const {
    const Ref<QuestData> quest = GetQuestData(questID);
    if (quest && quest->IsChapterQuest()) {
        const Ref<ChapterData> chapter = GetChapterDataFromQuestID(questID);
        return chapter ? GetStaminaReductionChapter(chapter->m_ChapterID, chapter->m_Difficulty) : nullptr;
    }
    if (quest && quest->IsEventQuest()) {
        const Ref<EventGroupData> group = GetEventGroupDataFromQuestID(questID);
        return group ? GetStaminaReductionEventGroup(group->m_GroupID) : nullptr;
    }
    return nullptr;
}

bool QuestManager::CheckExistChapterStaminaReduction(std::optional<int> part) const {
    return std::ranges::any_of(m_StaminaReductions, [&](const auto& reduction) {
        if (!reduction->m_IsAvailable || !reduction->IsChapterQuest()) {
            return false;
        }
        const Ref<ChapterData> chapter = GetChapterData(reduction->m_TargetID, reduction->m_Difficulty);
        // A chapter counts as one the player can enter when its first quest is listed. The test
        // for an empty list must stay ahead of front(), which is undefined on an empty vector.
        return chapter && (!part || chapter->m_Part == *part) && !chapter->m_QuestIDs.empty() &&
               GetQuestData(chapter->m_QuestIDs.front());
    });
}

bool QuestManager::CheckExistEventGroupStaminaReduction(std::optional<int> eventType) const {
    return std::ranges::any_of(m_StaminaReductions, [&](const auto& reduction) {
        if (!reduction->m_IsAvailable || !reduction->IsEventQuest()) {
            return false;
        }
        const Ref<EventGroupData> group = GetEventGroupData(reduction->m_TargetID);
        // The type is compared only when one was given; otherwise it is enough that the group is
        // listed.
        return group && (!eventType || group->m_EventType == *eventType);
    });
}

bool QuestManager::CheckExistStaminaReduction() const {
    return CheckExistChapterStaminaReduction() || CheckExistEventGroupStaminaReduction();
}

bool QuestManager::OpenNoticeMessage(Callback<> onClose) {
    // Taking the notice out before it is shown makes a second call find none, even while the
    // window is still open.
    const std::optional<NoticeData> notice = std::exchange(m_NoticeData, std::nullopt);
    if (!notice) {
        onClose();
        return false;
    }
    // The lambda holds its own copy of onClose, because the window may call it after this method
    // has returned. The button's number is ignored, as an OK window offers no choice.
    GameSystem::Inst()->CmnMsgWindow()->OpenServed(CommonMessageWindow::eType::OK, notice->m_Title, notice->m_Message,
                                                   Unowned([onClose](int) { onClose(); }));
    return true;
}
