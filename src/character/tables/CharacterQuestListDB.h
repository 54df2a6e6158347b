/*
 * Describes the quests tied to cards: which card a quest belongs to, where it stands in the list
 * and under what condition it opens. Rows are indexed by quest id, while one card may have several
 * quests.
 */
#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct CharacterQuestListDB_Param {
    RECORD(CharacterQuestListDB_Param);

    int m_QuestID = 0;
    int m_EvolutionAfterCharaID = 0;
    int m_OrderID = 0;
    eCharaQuestOpenCondition m_OpenCondition{};
    int m_OpenConditionValue = 0;
};

class CharacterQuestListDB : public IndexedTable<CharacterQuestListDB_Param, &CharacterQuestListDB_Param::m_QuestID> {
    RECORD(CharacterQuestListDB, Asset);
};

namespace CharacterQuestListDB_Ext {

// Null for an unknown quest.
const CharacterQuestListDB_Param* GetParamByQuestID(const CharacterQuestListDB& db, int questID);
/// In display order.
std::vector<CharacterQuestListDB_Param> GetParamsByCharaID(const CharacterQuestListDB& db, int evolutionAfterCharaID);
// Negative when `a` goes before `b`.
int CompareCharacterQuest(const CharacterQuestListDB_Param& a, const CharacterQuestListDB_Param& b);

} // namespace CharacterQuestListDB_Ext
