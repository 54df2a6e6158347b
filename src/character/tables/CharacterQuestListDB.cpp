/*
 * Finds character quests, either one by its own id or those tied to a card, sorted by their order
 * value.
 */
#include "character/tables/CharacterQuestListDB.h"

FIELDS(CharacterQuestListDB_Param, m_QuestID, m_EvolutionAfterCharaID, m_OrderID, m_OpenCondition,
       m_OpenConditionValue);
FIELDS(CharacterQuestListDB, m_Params);

namespace CharacterQuestListDB_Ext {

const CharacterQuestListDB_Param* GetParamByQuestID(const CharacterQuestListDB& db, int questID) {
    return db.Find(questID);
}

std::vector<CharacterQuestListDB_Param> GetParamsByCharaID(const CharacterQuestListDB& db, int evolutionAfterCharaID) {
    auto quests = db.SelectBy(&CharacterQuestListDB_Param::m_EvolutionAfterCharaID, evolutionAfterCharaID);
    // The selected rows are copies, so sorting leaves the table alone. The sort is stable and
    // keeps quests with equal order values as they were selected.
    std::ranges::stable_sort(quests, [](const CharacterQuestListDB_Param& a, const CharacterQuestListDB_Param& b) {
        return CompareCharacterQuest(a, b) < 0;
    });
    return quests;
}

// Negative when `a` comes first, which is what the sort above tests for.
int CompareCharacterQuest(const CharacterQuestListDB_Param& a, const CharacterQuestListDB_Param& b) {
    return CompareOrder(a.m_OrderID, b.m_OrderID);
}

} // namespace CharacterQuestListDB_Ext
