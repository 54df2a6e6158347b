/*
 * Works out which extra item drops a character brings to an event, and counts an event type's
 * bonus rows.
 */
#include "quest/tables/EventQuestDropExtDB.h"

#include "data/master/DatabaseManager.h"
#include "growth/tables/CharacterEvolutionListDB.h"

ENUM(eEventQuestDropExtPlusType, Self, Friend, Guest, Npc);
FIELDS(EventQuestDropExtDB_Param, m_EventType, m_CharaID, m_ItemIDs, m_Pluses);
FIELDS(EventQuestDropExtDB, m_Params);

namespace EventQuestDropExtDB_Ext {

OrderedMap<int, int> GetPlusNum(const EventQuestDropExtDB& db, int eventType, int charaID,
                                eEventQuestDropExtPlusType plusType) {
    if (plusType < eEventQuestDropExtPlusType::Self || plusType > eEventQuestDropExtPlusType::Npc) {
        return {};
    }
    const auto* evolution =
        CharacterEvolutionListDB_Ext::GetParamByDestCharaID(DatabaseManager::Current().CharaEvolutionListDB(), charaID);
    // Goes back one evolution: if card 20 evolved from card 10, the row of card 10 is used.
    const int baseID = evolution ? evolution->m_SrcCharaID : charaID;
    const EventQuestDropExtDB_Param& bonus = db.OrZero(db.FindIf(
        [&](const EventQuestDropExtDB_Param& row) { return row.m_EventType == eventType && row.m_CharaID == baseID; }));

    OrderedMap<int, int> amounts;
    // Items without a matching amount are ignored, and -1 marks an unused slot. If an item is
    // listed twice, the later amount replaces the earlier one.
    for (size_t i = 0; i < std::min(bonus.m_ItemIDs.size(), bonus.m_Pluses.size()); ++i) {
        if (bonus.m_ItemIDs[i] != -1) {
            amounts[bonus.m_ItemIDs[i]] = bonus.m_Pluses[i];
        }
    }
    return amounts;
}

// Counts rows, so a character listed twice for the event type counts twice.
int GetPlusCharaNum(const EventQuestDropExtDB& db, int eventType) {
    return static_cast<int>(std::ranges::count(db.m_Params, eventType, &EventQuestDropExtDB_Param::m_EventType));
}

} // namespace EventQuestDropExtDB_Ext
