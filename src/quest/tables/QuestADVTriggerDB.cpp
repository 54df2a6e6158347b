/*
 * Finds the story that a trigger starts, by searching for a row in which both the trigger type and
 * the trigger ID match.
 */
#include "quest/tables/QuestADVTriggerDB.h"

ENUM(eQuestADVTriggerType, EventQuestType);
FIELDS(QuestADVTriggerDB_Param, m_TriggerType, m_TriggerID, m_AdvID);
FIELDS(QuestADVTriggerDB, m_Params);

namespace QuestADVTriggerDB_Ext {

int FindAdvID(const QuestADVTriggerDB& db, eQuestADVTriggerType triggerType, int triggerID) {
    const QuestADVTriggerDB_Param* trigger = db.FindIf([&](const QuestADVTriggerDB_Param& row) {
        return row.m_TriggerType == triggerType && row.m_TriggerID == triggerID;
    });
    // A row that itself holds -1 looks the same to the caller as no row.
    return trigger ? trigger->m_AdvID : -1;
}

} // namespace QuestADVTriggerDB_Ext
